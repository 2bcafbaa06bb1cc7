// The shape panel, the clay on the wheel and the kiln.

#include "steps/step07/pot_making.h"

namespace nolie {
namespace {

constexpr float kSlideSeconds = 0.3F;
// btnReset and btnClose wait at this y. pot_painting.cpp holds the same value and takes a smaller
// y to mean that a button is in view, so the two constants must agree.
constexpr float kOutOfView = 550;
/// The pot stands on the wheel, and is fired further back in the kiln's mouth.
constexpr Point kOnWheel{400.4F, 272.95F};
constexpr Point kInKiln{665, 297};
constexpr float kInKilnScale = 0.55F;

struct ListOfPhase {
    std::string_view phase;
    const char* symbol;
    float firstStart;
    float firstRest;
};

// A list opens lower and glides up the first time in a play of the step; afterwards it settles briskly.
constexpr ListOfPhase kLists[]{{"pot", "step07/ScrollMC_Pot_Step7", 48, 145},
                               {"design", "step07/ScrollMC_Design_Step7", 35, 150},
                               {"color", "step07/ScrollMC_Color_Step7", 45, 135}};

// The pot list, for example, starts at 48 and rests at 145 on its first glide; later it starts at
// 150 and rests at 125, as the other lists do.
ListLayout layoutOf(const ListOfPhase& list, bool firstTime) {
    return {.symbol = list.symbol,
            .itemPrefix = std::string(list.phase),
            .name = std::string(list.phase) + "List",
            .mask = "HUD",
            .panel = "shapePannel",
            .panelShownX = 730,
            .window = {Axis::Y, 125, 345},
            .hidden = {1000, firstTime ? list.firstStart : 150},
            .shownAcross = 678,
            .pannedTo = firstTime ? list.firstRest : 125,
            .panSeconds = 0.5F,
            .quickPanSeconds = kSlideSeconds,
            .picksWhileSliding = true,
            .movesOfAScroll = 5};
}

}  // namespace

Step7_B::Step7_B(StepRunner& runner, Step7& state)
    : StepScene(runner, "Step7_B", {.firstBeat = Frames{6}}),
      step(state),
      glow(glowBlink(GlowLook::green(Frames{30}, 0.35F, {"glow"}))) {
    setScreen();
    tellClay();
    tellKiln();
    tellOptions();
    scope.on(PointerAction::Release, view(), [this](const PointerEvent& release) { pickFromList(release); });
}

void Step7_B::setScreen() {
    blank(fireMC, burnMC, pot, wheelHint, paintBrush);
    wheelHint.ignoreTouch();
    pot11.setVisible(false);
    pot.ignoreTouch();
    pot11.ignoreTouch();
    btnFire.ignoreTouch();  // it slides in only once the pot is formed
    child("HUD").ignoreTouch();
    shapePannel.ignoreTouch();
    for (Clip* button : {&btnReset, &btnClose}) button->setY(kOutOfView);
}

void Step7_B::decideFirstAction() { openList("pot"); }

// The result refers to the step's own flag, so openList can hand on the flag itself and not a
// copy. A phase other than design or color counts as pot.
bool& Step7_B::firstGlideOf(std::string_view phase) {
    if (phase == "design") return step.SHOW_AUTOPAN_H_DESIGN;
    if (phase == "color") return step.SHOW_AUTOPAN_H_COLOR;
    return step.SHOW_AUTOPAN_H_POT;
}

void Step7_B::openList(std::string phase) {
    if (list) return;
    // The phase must be one of the three in kLists, because the result is used as found;
    // appearPannel checks its option before it calls. One list is open at a time, so closeList has
    // to come before the next.
    const ListOfPhase& shown = *std::ranges::find(kLists, phase, &ListOfPhase::phase);
    bool& first = firstGlideOf(phase);
    // The value is kept apart from the flag, so the layout and listSettled both go by how things
    // stood at the opening, whatever happens to the flag meanwhile.
    const bool firstTime = first;
    nextActionH = std::move(phase);
    pickedWhileArriving = false;
    shapePannel.setPosition({1000, 280.45F});
    playEffects("pannelAppear");
    list.emplace(
        scope, view(), layoutOf(shown, firstTime), first, [this] { return closing; },
        [this, firstTime] { listSettled(firstTime); });
    child("HUD").raise();
    child("HUD").setVisible(true);
}

// Once it has settled the record hears of its first glide at once, and its items blink until one is picked.
void Step7_B::listSettled(bool firstTime) {
    if (firstTime) {
        runner().updateSharedObject();
        story().save();
    }
    if (pickedWhileArriving) return;
    std::vector<std::string> names;
    for (const Clip* item : list->items()) names.push_back(item->name());
    blinkAll(names);
}

void Step7_B::blinkAll(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Node>> glowing;
    for (const std::string& name : names) {
        // A name can belong to an item of the open list or to a child of the scene, such as
        // designMC; the list is asked first.
        Node* found = list ? list->item(name) : nullptr;
        glowing.push_back(share(found ? *found : child(name)));
    }
    glow.start(std::move(glowing));
}

// The list leaves, and the panel slides out after it.
void Step7_B::closeList() {
    if (!list) return;
    playEffects("pannelAppear");
    list->remove();
    // While a list is held openList returns at once, so it must be let go here before another can
    // open.
    list.reset();
    scope.tween(shapePannel, kSlideSeconds).x(1000);
}

void Step7_B::pickFromList(const PointerEvent& release) {
    if (!list || closing) return;
    Clip* item = list->take(release);
    if (!item) return;
    list->giveBack(*item);  // every item can be chosen again
    pickedWhileArriving = true;
    if (glow.blinking()) glow.stop();
    const std::string& name = item->name();
    if (nextActionH == "pot" && name.starts_with("pot")) pickShape(name);
    if (nextActionH == "design" && name.starts_with("design")) pickDesign(name);
    if (nextActionH == "color" && name.starts_with("color")) pickColour(name);
}

void Step7_B::pickShape(const std::string& shape) {
    reveal(wheelHint, 2);
    wheelHint.play();
    // The shape's name does more than label the pot: it also begins the label of the clay's
    // conversion and the name of the outline that masks the painting.
    selectedPot = shape;
    step.currentPot = shape;
    reveal(pot, shape);
    pot.setAlpha(0.3F);
}

// Rubbing turns the clay, and eight turns in all shape it into the pot.
void Step7_B::tellClay() {
    script("Symbol50copy_536").at(1, stop).at(4, [this](Clip& rubbing) {
        if (++loopCnt < 8) return;
        rubbing.stop();
        // The kiln counts its flame passes in the same field, so the count has to start again from
        // 0.
        loopCnt = 0;
        potMakingDone = true;  // the forming plays by itself from here
        stopWheel();
        clay.show("pot");
    });
    script("Symbol49copy_538").at(20, stop, [this] { clay.show(selectedPot + "Conversion"); });
    for (const auto& [conversion, end] :
         {std::pair{"Symbol49copy2_a_539", 18}, {"Symbol49copy2_b_541", 13}}) {
        script(conversion).at(end, stop, cue("sparkle"), &Step7_B::showShadow);
    }
    onMove([this](const PointerEvent& move) { rub(move); });
    scope.on(PointerAction::Release, view(), [this](const PointerEvent&) {
        if (!potMakingDone && !selectedPot.empty() && clay.find("clay")) stopWheel();
    });
}

void Step7_B::rub(const PointerEvent& move) {
    if (potMakingDone || selectedPot.empty()) return;
    Node* area = clay.find("hitPlaceConversion");
    Clip* rubbing = clay.find("clay") ? &clay.clip("clay") : nullptr;
    if (!rubbing) return;
    // Leaving the clay or lifting the finger only halts the turning. loopCnt is kept, so three
    // turns now and five later still make eight.
    if (!move.held || !area || !area->bounds().contains(move.at)) return stopWheel();
    // The first rub closes the list, which fixes the shape from here on.
    if (!std::exchange(rubbingBegun, true)) {
        closeList();
        glow.stop();
    }
    pot.show("blank");
    pot.setAlpha(1);
    if (!rubbing->playing()) rubbing->play();
    if (!wheel.clip("wheel").playing()) wheel.clip("wheel").play();
}

void Step7_B::stopWheel() {
    if (Node* rubbing = clay.find("clay")) static_cast<Clip*>(rubbing)->stop();
    wheel.clip("wheel").stop();
    playEffects("stop_wheel_moving");
}

void Step7_B::showShadow() {
    reveal(pot, selectedPot);
    pot.setAlpha(1);
    // pot11 takes the same shape, so that the design later laid on it fits the pot beneath.
    reveal(pot11, selectedPot);
    playEffects("pannelAppear");
    scope.tween(btnFire, kSlideSeconds).x(720).then([this] { fireButtonCame(); });
    clay.show("blank");
    blank(wheelHint);
}

void Step7_B::fireButtonCame() {
    btnFire.touchAsWhole();
    glow.start({share(btnFire)});
}

// The kiln fires the pot in three passes of the flame; the pot glows, then dries.
void Step7_B::tellKiln() {
    // burnMC is blank until the flame first reaches frame 6, and potMakingDone holds from the
    // eighth turn, so a pot goes in once it is formed and not while it burns.
    onTap("btnFire", showing(burnMC, "blank") && Condition([this] { return potMakingDone; }), [this] {
        btnReset.setVisible(false);
        glow.stop();
        btnFire.ignoreTouch();
        btnFire.setX(900);
        playEffects("fire");
        reveal(fireMC, 1);
        fireMC.play();
        movePot(kInKiln, kInKilnScale);
    });
    script("_207_09_036_flamecomp_549")
        .at(6,
            [this] {
                if (burnMC.shows("blank")) reveal(burnMC, "appearFire");
            })
        .at(44,
            [this](Clip& flame) {
                ++loopCnt;
                // Passes 1 and 2 send the flame back to ani1, and pass 2 also dries the pot. Pass
                // 3 lets it run on to frame 56, where potDryingDone follows.
                if (loopCnt == 2) {
                    pot.clip("pot").show("dry");
                    pot11.clip("pot").show("dry");
                }
                if (loopCnt < 3) flame.playFrom("ani1");
            })
        .at(56, stop, &Step7_B::potDryingDone);
    script("Symbol97_551").at(7, stop, &Step7_B::fireStarted);
}

void Step7_B::fireStarted() {
    burnMC.show("fire");
    pot.clip("pot").show("burn");
}

void Step7_B::potDryingDone() {
    btnReset.setVisible(true);
    playEffects("stopFire");
    for (Clip* fire : {&fireMC, &burnMC}) {
        blank(*fire);
        fire->remove();
    }
    // The option buttons come in while the pot glides back; tellOptions has set what a tap on them
    // does.
    designMC.playFrom(2);
    colorMC.playFrom(2);
    movePot(kOnWheel, 1);
}

void Step7_B::movePot(Point to, float scale) {
    // Both clips get the same tween, or the design would drift off the pot.
    for (Clip* shown : {&pot, &pot11}) scope.tween(*shown, kSlideSeconds).position(to).scale(scale);
}

}  // namespace nolie

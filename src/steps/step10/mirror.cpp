// At her mirror: the box opens, a kind of make-up brings in its five colours, and Close, Reset and Done
// act on them. The colour itself goes on in mirror_painting.cpp.

#include "steps/step10/mirror.h"

#include "stage/colour_filter.h"

namespace nolie {
namespace {

// Moves the child round a loop: the box offers the kinds, chooseKind swaps it for the tray of
// colours, and closing the tray leads back to the box. The selected kind says which entry of the
// shared step state is read and changed, while applying, set as long as a colour is on the finger,
// holds up Close, Reset and Done. The clips' frame scripts join the stages, so a method often only
// starts an animation and the next one runs at its end.
constexpr float kDoneHiddenX = -83.5F;
constexpr float kDoneShownX = 47.9F;
std::string colourOf(int option) { return "color" + std::to_string(option); }

}  // namespace

// The hint channel is built from currentBaby, which the class declares before it and which already
// points at nolie1; keep that order.
Step10_B::Step10_B(StepRunner& runner, Step10& state)
    : StepScene(runner, "Step10_B"),
      step(state),
      heroine(channel("bubbleH", currentBaby, princessWaits())),
      shake(
          10, [this] { return anyBoxItem(); }, [this] { playEffects("stopShake"); }) {
    setScreen();

    onTap("makeupBox", heroine.asks("fr_makeupBox") && showing(makeupBox, 1), &Step10_B::openBox);
    script("mc_makeupbox_493").at(2, cue("multipleIcons1")).at(15, stop, &Step10_B::stuffsAppeared);
    for (const MakeupKind& kind : kMakeupKinds) {
        // The kind may be captured by reference because it lives in the global table; the option
        // number further down is a loop variable and is captured by value.
        onTap(
            std::string(kind.name), [this] { return !allDone && makeupBox.shows("end"); },
            [this, &kind] { chooseKind(kind); });
    }

    // One timeline serves both ways: it comes in and stops at frame 14 with the buttons, and
    // "goback" sends it on to frame 26, where changeExp decides how the box returns.
    script("Allobjectanime_466")
        .at(1, [this] { options.ignoreTouch(); })
        .at(2, cue("multipleIcons1"), &Step10_B::callMakeupItem)
        .at(14, stop,
            [this] {
                options.setChildrenTouchable(true);
                btnClose.setVisible(true);
                btnClose.touchAsWhole();
                btnReset.setVisible(true);
                btnReset.touchAsWhole();
                callMakeupItem();
            })
        .at(16, [this] { options.setChildrenTouchable(false); })
        .at(17, cue("multipleIcons2"))
        .at(26, stop, &Step10_B::changeExp);
    for (int option = 1; option <= 5; ++option) {
        onTap(
            "opt" + std::to_string(option), [this] { return !allDone && options.shows("pick"); },
            [this, option] { pickColour(option); });
    }
    onTap("btnClose", always, &Step10_B::closeOptions);
    onTap("btnReset", always, &Step10_B::resetMakeup);
    // Done waits for a running twinkle to end. Once pressed, allDone shuts out the kinds, the
    // colours and Done itself.
    onTap(
        "btnDone", [this] { return !allDone && !nolie1.shows("twinkle"); }, &Step10_B::pressDone);
    script("nol_liravelFronttwinkle_461").at(3, say("lvSurprised")).at(35, stop, &Step10_B::twinkleDone);

    onMove([this](const PointerEvent& move) { rub(move); });
}

void Step10_B::setScreen() {
    options.show("blank");
    for (Node* button : {&btnClose, &btnReset}) {
        button->setVisible(false);
        button->ignoreTouch();
    }
    for (const MakeupKind& kind : kMakeupKinds) child(kind.copy).setVisible(false);
    progressBar.setVisible(false);
    progressBar.ignoreTouch();
    makeupBox.ignoreTouch();
    btnDone.setX(kDoneHiddenX);
    nolie1.show("normal");
}

void Step10_B::decideFirstAction() {
    heroine.request("fr_makeupBox", {630, 212});  // beside her, clear of the top edge and the buttons
    makeupBox.touchAsWhole();
}

void Step10_B::onEnter() {
    const bool everyKindOn =
        std::ranges::all_of(kMakeupKinds, [this](const MakeupKind& kind) { return done[kind.name]; });
    if (everyKindOn && btnDone.x() <= kDoneHiddenX) {
        // One unit off the hidden place is enough to fail the test above, so a further call does
        // not start the slide again. Reset puts the button back at -83.5, and it can then slide in
        // anew.
        btnDone.setX(kDoneHiddenX + 1);  // on its way
        scope.tween(btnDone, 0.3F).x(kDoneShownX);
    }
    shake.onEnter();
    // Sets the opacities and the bar again from the counts, if a colour is being put on.
    showProgress();
}

// The box

void Step10_B::openBox() {
    makeupBox.ignoreTouch();
    // openMakeupbox does nothing until this is set.
    onceOpened = true;
    makeupBox.playFrom(2);
    nolie1.show("normal");
    resetHint(heroine);
    heroine.bubble().setVisible(false);
}

void Step10_B::stuffsAppeared() {
    makeupBox.setChildrenTouchable(true);
    for (const MakeupKind& kind : kMakeupKinds) {
        makeupBox.child(kind.name).touchAsWhole();
        Node& mark = makeupBox.child(std::string(kind.name) + "T");
        // The marks are shut off after the children as a whole are made touchable, so that a tick
        // does not take the tap meant for its kind.
        mark.ignoreTouch();
        mark.setVisible(done[kind.name]);
    }
    shake.arm();
}

// Null means that there is nothing to shake. The sound is played here, so calling this has an
// effect beyond the choice.
Node* Step10_B::anyBoxItem() {
    if (applying || !makeupBox.shows("end")) return nullptr;
    const MakeupKind& kind = random().pick(kMakeupKinds);
    playEffects("shake");
    return &makeupBox.child(kind.name);
}

void Step10_B::chooseKind(const MakeupKind& kind) {
    makeupBox.show("blank");
    selected = &kind;
    // The kind must be set and the tray no longer blank before callMakeupItem, which otherwise
    // returns at once.
    options.playFrom("stop2");
    callMakeupItem();
}

// The colours

void Step10_B::callMakeupItem() {
    if (!selected || options.shows("blank")) return;
    for (int option = 1; option <= 5; ++option) {
        Clip& choice = options.clip("opt" + std::to_string(option));
        choice.show(selected->name);
        choice.touchAsWhole();
        choice.clip("box").show(colourOf(option));
        choice.clip("stick").show(colourOf(option));
    }
    shake.arm();
    // Has no effect until the tray shows "pick", which is one reason to fill the choices again
    // when it stops.
    makeObjDisable();
}

void Step10_B::makeObjDisable() {
    if (!selected || !options.shows("pick")) return;
    const std::string& worn = (step.*selected->colour).current;
    for (int option = 1; option <= 5; ++option) {
        Node& choice = options.child("opt" + std::to_string(option));
        // With "color3" worn, option 3 turns grey and the others lose their filter; pickColour
        // refuses the worn colour too.
        choice.setFilter(colourOf(option) == worn ? std::optional(colourFilter({.saturation = -100}))
                                                  : std::nullopt);
    }
}

void Step10_B::closeOptions() {
    if (applying) return;
    playEffects({"click", "stopShake"});
    shake.stop();
    btnClose.setVisible(false);
    btnClose.ignoreTouch();
    btnReset.setVisible(false);
    btnReset.ignoreTouch();
    options.playFrom("goback");
}

void Step10_B::changeExp() {
    if (selected && (selected->name == "eyeliner" || selected->name == "mascara")) {
        // twinkleDone opens the box then, as closeOptions has already hidden btnClose.
        nolie1.show("twinkle");  // the box opens again at its end
    } else {
        openMakeupbox();
    }
}

void Step10_B::openMakeupbox() {
    // Frame 25 and later means that the tray has gone out, so the box does not open over colours
    // still on show.
    if (onceOpened && options.frame() >= 25) makeupBox.show("end");
}

void Step10_B::resetMakeup() {
    if (applying) return;
    // A slide still running would carry the button back into view after it is hidden.
    btnDone.killTweens();
    btnDone.setX(kDoneHiddenX);
    if (options.shows("pick")) {
        for (int option = 1; option <= 5; ++option)
            options.child("opt" + std::to_string(option)).setFilter({});
    }
    if (!selected) return;
    MakeupColour& colour = step.*selected->colour;
    if (colour.current == "default") return;
    done[selected->name] = false;
    playEffects("click");
    // Clears the previous colour along with the current one, so the next colour does not fade in
    // over the one wiped off.
    colour = {};
    wear(*selected, "default");
}

void Step10_B::pressDone() {
    if (applying) return;
    playEffects({"click", "stopShake"});
    shake.stop();
    // Set before the twinkle ends, since twinkleDone reads it to leave the mirror instead of
    // opening the box.
    allDone = true;
    nolie1.show("twinkle");
    showWornMakeup();
}

void Step10_B::twinkleDone() {
    if (allDone) return switchTo(4);
    const bool eyes = selected && selected->closesEyes;
    // A twinkle after finished eyeliner finds btnClose visible and leaves the tray open; after
    // Close the button is hidden and the box comes back.
    if (!eyes || !btnClose.visible()) openMakeupbox();
    nolie1.show("normal");
}

}  // namespace nolie

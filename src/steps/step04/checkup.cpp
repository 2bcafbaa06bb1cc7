// How the check-up room is laid out; the knock, the arrival and the bath; and the tray of tools, which
// blink while the maid wonders which of them to use next.

#include "steps/step04/checkup.h"

namespace nolie {
namespace {

// Takes the check-up from the knock through the bath to the bed, and then runs the tray to which
// the tools keep returning. Frames, taps and drops lead from one step to the next, with a fresh
// pair of queen and maid clips at the door, the bathroom and the bed. From startCheckUp on, taking
// a tool locks the tray and finishing with it calls trayReturn, while onEnter keeps the bubble's
// picture changing and looks for used tools. The done flags and hintArray are shared with the
// tools' code and have to agree.
constexpr HandFrame kOnTheDoor{2};
constexpr Point kMaidBubbleByTheDoor{546, 214};
constexpr Point kMaidBubbleByTheBed{232.25F, 206.8F};
constexpr Point kQueenBubbleByTheBath{198, 212};
/// The picture in the maid's bubble changes this often while she waits for a tool.
constexpr int kRandomHintFrames = 20;

}  // namespace

Step4_C::Step4_C(StepRunner& runner, Step4& state) : StepScene(runner, "Step4_C"), step(state) {
    setScreen();
    tellArrival();
    tellBath();
    tellSyrup();
    tellLotion();
    tellThermometer();
    tellHeartbeat();
    tellPressure();
    tellGelAndScan();
    tellMusic();
    // These keys are both the labels of the bubble's picture and what is erased when a tool is
    // finished, so the spelling must match in both uses.
    hintArray = {"fr_syrup", "fr_lotion", "fr_thermometer", "fr_aala", "fr_bpMachineMC", "fr_cream"};
}

void Step4_C::setScreen() {
    blank(queen1, queen2, queen3, maid1, maid2, maid3, ipod, heartMC, feverMeter, bpMachine, queenShadow);
    knockMC.ignoreTouch();
    knockMC.setVisible(false);
    for (Clip* prop : {&queenShadow, &screenMC, &gel, &headphone}) prop->ignoreTouch();
    for (Clip* tool : objArray) tool->ignoreTouch();
    spoonMC.ignoreTouch();
    musicMC.ignoreTouch();
    ultraMachineMC.touchAsWhole();
    doorMC.touchAsWhole();
    blanket.setVisible(false);  // it is the bed queen's, and she is not there yet
    blanket.show(step.blanketPos);
    gel.show("blank");
    headphone.show("blank");
}

void Step4_C::decideFirstAction() {
    knockMC.setVisible(true);
    knockMC.playFrom(2);
}

void Step4_C::onEnter() {
    countReturnOfHand();
    if (isRandomHint && maidHint.nextAction() == "fr_random") {
        // The count restarts at 0 and is raised in the same call, so pictures change every 20
        // calls. trayReturn sets it to 45, already past the limit, which brings a new picture at
        // once.
        if (hintCntr >= kRandomHintFrames) {
            hintCntr = 0;
            showRandomTool();
        }
        ++hintCntr;
        // A new bubble starts on its first picture, which may be a tool already used.
        const auto* tools = dynamic_cast<const Clip*>(maidHint.bubble().find("hint.mc"));
        if (tools && !std::ranges::count(hintArray, tools->label())) showRandomTool();
    }
    // isGlow1 keeps this check off while a tool is in use, and allDone keeps the request for music
    // from being repeated.
    if (!allDone && isGlow1) checkTools();
}

void Step4_C::tellArrival() {
    // The hand appears at frame 16, and the door's tap requires it, so the door cannot be opened
    // before the first knock. Frame 46 goes back to 2, past the stop on frame 1, and the knocking
    // repeats until the door is opened.
    script("knockStep4C_277").at(1, stop).at(16, cue("knock"), hand.shows(kOnTheDoor)).at(46, playFrom(2));
    onTap("doorMC", showing(doorMC, "close") && hand.at(kOnTheDoor), [this] {
        doorMC.show("open");
        hand.hide();
        playEffects({"doorOpen", "stopKnock"});
        blank(knockMC);
        knockMC.remove();
        currentQueen = &queen1;
        currentMaid = &maid1;
        reveal(queen1, "comeIn");
        reveal(maid1, "comeIn");
    });
    script("momcome_281").at(7, stop, turns(queen1, "normal"));
    script("Comedasicopy_291").at(7, stop, &Step4_C::bothCame);

    onAnyTap({"queen1", "maid1"}, maidHint.asks("fr_bathroom"), [this] {
        maidHint.serve();
        pick("Dboth", "hitPlaceBathroom", HandFrame{3});
        for (Clip* gone : {&queen1, &maid1}) {
            blank(*gone);
            gone->remove();
        }
    });
    onDrop("Dboth", "hitPlaceBathroom", maidHint.wants("fr_bathroom") && hand.at(HandFrame{3}), [this] {
        resetHint(maidHint);
        currentMaid = &maid2;
        reveal(maid2, "normal");
        currentQueen = &queen2;
        reveal(queen2, "goInBathroom");
        bathroomDoor.show("open");
        playEffects("doorOpen");
    });
}

void Step4_C::bothCame() {
    maid1.show("normal");
    doorMC.show("close");
    playEffects("doorClose");
    queen1.touchAsWhole();
    maid1.touchAsWhole();
    maidHint.flipBubble(Axis::X);
    maidHint.request("fr_bathroom", kMaidBubbleByTheDoor);
}

void Step4_C::tellBath() {
    script("bhathincopy_279").at(7, stop, &Step4_C::queenIsBathing);
    // Five passes of bubbles behind the glass, the first from the shadow's second frame.
    script("MomNormal_Step3copy_271").at(7, stop, [this](Clip& shadow) {
        // loopCnt1 starts at 1, not 0: the first four arrivals at frame 7 make it 2, 3, 4 and 5
        // and go round again, and the fifth makes it 6 and ends the bath.
        if (++loopCnt1 < 6) return shadow.playFrom(1);
        queenBathDone();
    });
    script("bhathinout_280").at(7, stop, &Step4_C::queenCameFromBathroom);

    onTap("queen2", queenHint.asks("fr_bed"), [this] {
        queenHint.serve();
        pick("Dboth2", "hitPlaceBed", HandFrame{4});
        for (Clip* gone : {&queen2, &maid2}) {
            blank(*gone);
            gone->remove();
        }
    });
    onDrop("Dboth2", "hitPlaceBed", queenHint.wants("fr_bed") && hand.at(HandFrame{4}), [this] {
        resetHint(queenHint);
        currentMaid = &maid3;
        reveal(maid3, "letsStart");
        currentQueen = &queen3;
        reveal(queen3, "lookAtMaid");
        blanket.setVisible(true);
        blanket.show(step.blanketPos);
        maidHint.flipBubble(Axis::X);  // back as it was
        // trayReturn requests its hint without a position, so the bubble has to be moved here from
        // its place by the door.
        maidHint.bubble().setPosition(kMaidBubbleByTheBed);
    });
    script("nanny_lets_284").at(3, say("letsStart")).at(32, stop, &Step4_C::startCheckUp);
}

void Step4_C::queenIsBathing() {
    // The dress changes while she is out of sight, before queenBathDone shows her again.
    step.currentQueenDress = "dress2";
    bathroomDoor.show("close");
    playEffects("doorClose");
    queenShadow.setVisible(true);
    queenShadow.playFrom(2);
}

void Step4_C::queenBathDone() {
    queen2.show("comeFromBath");
    loopCnt1 = 0;
    bathroomDoor.show("open");
    playEffects("doorOpen");
    blank(queenShadow);
    queenShadow.remove();
}

void Step4_C::queenCameFromBathroom() {
    queen2.show("normal");
    queen2.touchAsWhole();
    bathroomDoor.show("close");
    playEffects("doorClose");
    queenHint.request("fr_bed", kQueenBubbleByTheBath);
}

void Step4_C::startCheckUp() {
    bothShow("normal");
    trayReturn();
    // Replaces the 45 just set by trayReturn, so the first tray waits the full 20 frames before
    // its timed change of picture.
    hintCntr = 0;
}

// This also puts queen3 in her normal pose, so a caller that wants another pose must show it after
// this call, as the headphones' drop does.
void Step4_C::setBlanket(std::string position) {
    step.blanketPos = std::move(position);
    queen3.show("normal");
    blanket.show(step.blanketPos);
}

void Step4_C::bothShow(std::string_view label) {
    queen3.show(label);
    maid3.show(label);
}

void Step4_C::trayLock() {
    toolGlow.stop();
    isGlow1 = false;
    makeObjectsDisable();
}

// A tool's flag must be set before this is called, or the finished tool is made touchable and
// glows again. objArray and toolFlags are matched by index, so their order must stay the same.
void Step4_C::trayReturn() {
    isGlow1 = true;
    makeObjectsEnable();
    maidHint.request("fr_random");
    isRandomHint = true;
    hintCntr = 45;  // a new picture on the next frame
    std::vector<std::shared_ptr<Node>> unused;
    for (std::size_t tool = 0; tool < objArray.size(); ++tool) {
        if (!*toolFlags[tool]) unused.push_back(share(*objArray[tool]));
    }
    toolGlow.start(std::move(unused));
}

void Step4_C::makeObjectsEnable() {
    for (std::size_t tool = 0; tool < objArray.size(); ++tool) {
        if (!*toolFlags[tool]) objArray[tool]->touchAsWhole();
    }
    playEffects("stop_massage_cream");
}

void Step4_C::makeObjectsDisable() {
    for (Clip* tool : objArray) tool->ignoreTouch();
}

void Step4_C::checkTools() {
    // While the player is open on either of its two pages, the tray is left alone.
    if (ipod.visible() && (ipod.frame() == 1 || ipod.frame() == 2)) return;
    for (std::size_t tool = 0; tool < objArray.size(); ++tool) {
        if (!*toolFlags[tool]) continue;
        objArray[tool]->setGlow(std::nullopt);
        objArray[tool]->ignoreTouch();
    }
    // With five flags set this returns; the sixth lets the code below run, which stops the glow
    // and the changing pictures and opens the music to a tap.
    if (!std::ranges::all_of(toolFlags, [](const bool* flag) { return *flag; })) return;
    allDone = true;
    toolGlow.stop();
    isRandomHint = false;
    musicMC.touchAsWhole();
    maidHint.request("fr_music");
}

void Step4_C::showRandomTool() {
    Node* picture = maidHint.bubble().find("hint.mc");
    auto* tools = dynamic_cast<Clip*>(picture);
    // The cast gives null when the bubble has no such picture, and an empty list leaves nothing to
    // pick from.
    if (!tools || hintArray.empty()) return;
    tools->show(random().pick(hintArray));
}

void Step4_C::showToolPicture(std::string_view key) {
    if (auto* tools = dynamic_cast<Clip*>(maidHint.bubble().find("hint.mc"))) tools->show(key);
    // Without this, onEnter would soon replace the chosen tool's picture with a random one.
    isRandomHint = false;
}

// Both records are needed: the flag retires the tool on the tray, and erasing the key keeps it out
// of the maid's random pictures.
void Step4_C::toolDone(bool& flag, std::string_view key) {
    flag = true;
    std::erase(hintArray, key);
}

// Tests the place alone; callers check for themselves what is being dragged and which hint is up.
bool Step4_C::overBelly(Point at) const { return hitPlaceStomach.bounds().contains(at); }

}  // namespace nolie

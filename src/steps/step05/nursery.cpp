// What every visit to the nursery shares: who is there, the lamp and the speaker that answer any tap,
// the rhymes, the cupboard and the bin.

#include "steps/step05/nursery.h"

namespace nolie {
namespace {

constexpr int kSpeakers = 5;

}  // namespace

Moods Step5_A::kingWaits() {
    Moods moods = onceOnly("kingTense");
    moods.ladder.push_back({"lookAtDoor2", "tense", 1, {"kingTense"}});
    return moods;
}

Moods Step5_A::newbornWaits() {
    return {
        {{"normal", "tense", 1, {}}, {"tense", "sobbing", 1, {"babySobbing"}}, {"sobbing", "tense", -1, {}}},
        {}};
}

Step5_A::Visit Step5_A::visitOf(const Step5& state) {
    if (!state.taskup1Done) return Visit::arrival;
    switch (state.zoomScreenCntr) {
        case 0: return Visit::changingTable;
        case 1: return Visit::freshMat;
        default: return Visit::dressing;
    }
}

Step5_A::Step5_A(StepRunner& runner, Step5& state)
    : StepScene(runner, "Step5_A"), step(state), visit(visitOf(state)) {
    setScreen();
    tellLampAndSpeaker();
    tellDustbin();
    switch (visit) {
        case Visit::arrival: tellArrival(); break;
        case Visit::changingTable:
            tellChangingTable();
            tellMatPanel();
            tellBabyOnTable();
            break;
        case Visit::freshMat:
            tellFreshMat();
            tellMatPanel();
            tellBabyOnTable();
            break;
        case Visit::dressing: tellDressing(); break;
    }
}

void Step5_A::setScreen() {
    for (Clip* hidden : {&maid1, &maid2, &king2, &king3, &queen2, &queen3, &knockMC, &knockMC2, &baby, &nodes,
                         &spray, &dustbin, &btnIcon, &arrow1, &arrow2, &gSmoke1, &bSmoke1}) {
        if (hidden->hasLabel("blank")) hidden->show("blank");
        hidden->setVisible(false);
    }
    // Whatever is carried waits out of sight, in every visit.
    for (const char* copy : {"Dboth", "Dbaby", "Dbaby1", "Dking", "Dmat", "DwrappingBlanket", "Ddiaper",
                             "DroomFreshner", "Dtape", "Ddress", "Dsocks", "Dmilk"}) {
        child(copy).setVisible(false);
    }
    outerPart.ignoreTouch();
    blanket.ignoreTouch();
    knockMC.ignoreTouch();
    knockMC2.ignoreTouch();
    hitCrib.setTouchable(false);
    // What is tapped answers by its own name, whatever part of its picture the finger is on.
    for (Node* whole : {static_cast<Node*>(&lampMC), static_cast<Node*>(&speakerMC), &crib.child("toy")}) {
        whole->touchAsWhole();
    }

    // The clothes and the bottle wait on their stool for the last visit.
    for (const char* ready : {"sideTable", "yellowdress", "socks", "milk"}) {
        child(ready).setVisible(visit == Visit::dressing);
    }
    if (visit == Visit::arrival) {
        reveal(king1, "normal");
        reveal(queen1, "normal_baby");
        currentKing = &king1;
        currentQueen = &queen1;
        return;
    }
    for (Clip* away : {&king1, &king2, &king3, &queen1, &queen2, &maid1, &maid2}) away->remove();
    currentQueen = &queen3;
    blanket.show("blank");
    switch (visit) {
        case Visit::changingTable: reveal(queen3, "normal_baby"); break;
        case Visit::freshMat:
            reveal(queen3, "normal");
            outerPart.setVisible(false);
            crib.show(2);
            reveal(crib.clip("matts"), step.currentMat);  // the mat that was laid there on the last visit
            crib.child("matts").touchAsWhole();
            reveal(baby, "normal_naked2");
            raiseOntoTable();
            currentBaby = &baby;
            reveal(bSmoke1, 1);
            break;
        default:
            reveal(queen3, "normal");
            reveal(baby, "normal_newDiaper");
            currentBaby = &baby;
            break;
    }
}

// On the table she lies higher than in the crib, and so does the place where she is laid.
void Step5_A::raiseOntoTable() {
    baby.setY(baby.y() - kTableRise);
    Node& place = child("hitPlaceKeepBaby");
    place.setY(place.y() - kTableRise);
}

void Step5_A::decideFirstAction() {
    switch (visit) {
        case Visit::arrival:
            knockMC.playFrom(2);
            knockMC.setVisible(true);
            break;
        case Visit::changingTable: reveal(btnIcon, "comeUp"); break;
        case Visit::freshMat:
            queenHint.flipBubble(Axis::X);
            queenHint.request("fr_roomFreshner", kBubbleByTable);
            break;
        case Visit::dressing:
            queenHint.flipBubble(Axis::X);
            queenHint.request("fr_tape", kBubbleByTable);
            break;
    }
}

// The lamp throws a light and the speaker plays a rhyme whenever they are tapped, except while an
// activity of the first visit is awaited: then only that activity's tap counts.
void Step5_A::tellLampAndSpeaker() {
    onTap(
        "lampMC", [this] { return rndmTapOnLamp; }, [this] { tapOnLamp(false); });
    onTap("lampMC", !Condition([this] { return rndmTapOnLamp; }) && queenHint.asks("fr_lamp"), [this] {
        resetHint(queenHint);
        queenHint.forget();
        loopCnt = 0;
        if (currentQueen) currentQueen->show("normal");
        tapOnLamp(true);
    });
    script("Symbol68copy_21").at(5, [this] {
        if (++loopCnt >= 2) effectDone();
    });

    onTap(
        "speakerMC", [this] { return rndmTapOnSpeaker && nodes.shows("blank"); },
        [this] { startRhymes(false); });
    onTap("speakerMC", !Condition([this] { return rndmTapOnSpeaker; }) && queenHint.asks("fr_speaker"),
          [this] {
              resetHint(queenHint);
              queenHint.forget();
              for (Clip* listener : {currentKing, currentQueen, currentBaby}) {
                  if (listener) listener->show("enjoyMusic");
              }
              startRhymes(true);
          });
    script("music_73").at(16, stop, [this](Clip& notes) {
        if (++loopCntS >= 3) {
            rymesDone();
        } else {
            notes.playFrom(1);
        }
    });
}

void Step5_A::tapOnLamp(bool forActivity) {
    const int light = random().range(1, 4);
    if (forActivity) effectLeadsOn = true;
    if (!effectMC) {
        effectMC = &add("EffectMC");
        effectMC->ignoreTouch();  // the light lies over the whole room, and the room is still to be played
        effectMC->show(light);
    }
    if (light == 4 && !forActivity) playEffects("hearts");
    playEffects("moon");
}

void Step5_A::effectDone() {
    if (effectMC) effectMC->remove();
    effectMC = nullptr;
    loopCnt = 0;
    if (std::exchange(effectLeadsOn, false)) nextActivity();
}

void Step5_A::startRhymes(bool forActivity) {
    rhymesLeadOn = forActivity;
    loopCntS = 0;
    reveal(nodes, 2);
    nodes.play();
    rhymesBegin();
    for (int number = 1; number <= kSpeakers; ++number) playEffects("stopSpeaker" + std::to_string(number));
    playEffects("speaker" + std::to_string(random().range(1, kSpeakers)));
}

void Step5_A::rymesDone() {
    rhymesEnd();
    for (int number = 1; number <= kSpeakers; ++number) playEffects("stopSpeaker" + std::to_string(number));
    loopCntS = 0;
    blank(nodes);
    if (!std::exchange(rhymesLeadOn, false)) return;
    nextActivity();
    for (Clip* listener : {currentKing, currentQueen, currentBaby}) {
        if (listener) listener->show("normal");
    }
}

// The cupboard opens only while the queen asks for it; then what she wants from it can be taken.
void Step5_A::tellCupboard(const std::string& key, Beat opened) {
    queenHint.whenReady(key, [this] {
        hand.show(HandFrame{7});
        cupboard.touchAsWhole();
    });
    onTap("cupboard", queenHint.asks(key) && showing(cupboard, "close") && hand.at(HandFrame{7}),
          {&Step5_A::openCupboard, std::move(opened)});
}

void Step5_A::openCupboard() {
    cupboard.setTouchable(false);
    cupboard.setChildrenTouchable(true);
    playEffects("cupboardOpen");
    cupboard.show("open");
    for (const char* item : {"mat", "roomFreshner", "tape", "powder"})
        cupboard.child(item).setTouchable(false);
    resetHint(queenHint);
}

void Step5_A::closeCupboard() {
    playEffects("cupboardClose");
    cupboard.show("close");
}

void Step5_A::handOver() {
    playEffects("stopCrib");
    showLevelUp();
}

// What is taken off the baby, and the old mat, go into the bin that comes in for them.
void Step5_A::tellDustbin() {
    script("dustbininscreen_354").at(2, cue("pannelAppear")).at(3, stop, hand.shows(HandFrame{19}));
    script("dustbingoout_356").at(5, stop, &Step5_A::dustbinGone);
    onMove([this](const PointerEvent& move) { liftLid(move); });
    for (const char* thrown : {"DwrappingBlanket", "Ddiaper", "Dmat"}) {
        onDrop(
            thrown, "dustbin", [this] { return carriesToBin(); }, &Step5_A::throwAway);
    }
}

bool Step5_A::carriesToBin() const {
    const Node* carried = dragObject();
    if (!carried || !queenHint.asks(queenHint.nextAction()).holds()) return false;
    const std::string& name = carried->name();
    return (name == "DwrappingBlanket" && queenHint.nextAction() == "fr_wrappingBlanket") ||
           (name == "Ddiaper" && queenHint.nextAction() == "fr_changeDiaper") ||
           (name == "Dmat" && queenHint.nextAction() == "fr_changeMat");
}

void Step5_A::liftLid(const PointerEvent& move) {
    if (!carriesToBin()) return;
    if (dustbin.bounds().contains(move.at)) {
        if (!binOpen) {
            binOpen = true;
            lid().show("open");
            playEffects("dustbinOpen");
        }
    } else if (binOpen) {
        binOpen = false;
        lid().show("close");
        playEffects("dustbinClose");
    }
}

// A finger that comes straight down on the bin, without sliding over it, opens the lid first.
void Step5_A::throwAway() {
    if (!std::exchange(binOpen, false)) {
        lid().show("open");
        playEffects("dustbinOpen");
    }
    lid().show("close");
    resetHint(queenHint);
    dustbin.setTouchable(false);
    currentQueen->show(currentAct == "changeMat" ? "normal_nakedBaby" : "normal");
    dustbin.show("goOut");
}

void Step5_A::dustbinGone() {
    blank(dustbin);
    if (currentAct == "wrappingBlanket") {
        loopCntQ = 0;
        currentQueen->show("holdNose");
        playEffects({"badSmell", "babyShortLaugh"});
        baby.show("potty");
    } else if (currentAct == "changeDiaper") {
        helpingHand.playFrom(2);
        helpingHand.clip("hand2").show("tissue");
    } else if (currentAct == "changeMat") {
        queenHint.request("fr_cupboard");
    }
}

}  // namespace nolie

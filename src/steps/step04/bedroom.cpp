// How the bedroom is laid out for each of the three visits, and the door, at which everybody knocks.

#include "steps/step04/bedroom.h"

namespace nolie {

Step4_B::Step4_B(StepRunner& runner, Step4& state) : StepScene(runner, "Step4_B"), step(state) {
    step.currentQueenDress = "dress1";
    // The visit follows from what is already done. Unless both tasks are done it is the wish,
    // whatever miniGameDone says; with both done, the balloon game decides between the birth and
    // the name.
    if (step.taskup1Done && step.taskup2Done) {
        visit = step.miniGameDone ? Visit::name : Visit::birth;
    } else {
        visit = Visit::wish;
    }
    tellDoor();
    // The other two visits' scripts and taps are not registered. The door's are, for all three.
    switch (visit) {
        case Visit::wish: tellWish(); break;
        case Visit::birth: tellBirth(); break;
        case Visit::name: tellName(); break;
    }
    setScreen();
}

void Step4_B::setScreen() {
    // All start out of sight, and the switch below brings back those whom the visit begins with.
    // That is why it has to come after this.
    blank(queen1, queen2, king1, king2, king3, knockMC, maid1, maid2, newMaid1, newMaid2);
    // The knocking lies over the door, and the door has to take the tap.
    for (Clip* knock : {&knockMC, &knockMC2, &knockMC3, &knockMC4}) knock->ignoreTouch();
    doorMC.touchAsWhole();

    switch (visit) {
        case Visit::wish:
            currentQueen = &queen1;
            reveal(queen1, "sleeping");
            currentKing = &king1;
            king1.setVisible(true);  // still outside the door
            lightMC.show("off");
            break;
        case Visit::birth:
            lightMC.show("on");
            fewMonthsPopup = &add("FewMonthsPopup");
            fewMonthsPopup->playFrom(2);
            break;
        case Visit::name:
            // At the name everybody is in the room already, so the figures by the door, the
            // knocking and the drop places are taken away. queen1, king2, maid2 and newMaid2 stay
            // and are revealed below.
            for (const char* gone :
                 {"bubbleK",      "bubbleM", "hitPlaceBed", "hitPlaceFullBed", "hitPlaceDoor",
                  "hitPlaceBaby", "knockMC", "knockMC2",    "knockMC3",        "knockMC4",
                  "queen2",       "maid1",   "newMaid1",    "king3",           "king1",
                  "Dking",        "Dboth",   "Dall",        "Dmaid",           "Dbaby"}) {
                child(gone).remove();
            }
            currentQueen = &queen1;
            reveal(queen1, "normal_baby");
            currentKing = &king2;
            reveal(king2, "normal");
            currentMaid = &maid2;
            reveal(maid2, "normal");
            reveal(newMaid2, "normal");
            lightMC.show("off");
            break;
    }
    // This comes after the switch because it depends on whether queen1 has been revealed. On the
    // birth visit she is still blank here, so the blanket starts on frame 1.
    blanket.show(step.isPregnent && !queen1.shows("blank") ? 2 : 1);
}

void Step4_B::decideFirstAction() {
    switch (visit) {
        case Visit::wish: startKnocking(knockMC); break;
        case Visit::birth: break;  // the card leads on by itself
        case Visit::name:
            queenHint.flipBubble(Axis::X);
            queenHint.request("fr_finalClick2", kBubbleByTheBed);
            queen1.touchAsWhole();
            break;
    }
}

// The hand's frame tells who is knocking: 2 the king, 6 the maid, 20 the queen with the maid, 23
// the king with the second maid. The knocking clip sets it and openDoorFor checks it, so both have
// to use the same numbers.
void Step4_B::tellDoor() {
    const std::pair<const char*, int> knocks[] = {
        {"knock_90", 2}, {"knockcopy_91", 6}, {"knockcopy2_92", 20}, {"knockcopy3_93", 23}};
    for (const auto& [knock, handFrame] : knocks) {
        // The clip rests on frame 1 until it is started from 2. It then loops from 60 back to 2,
        // and the knock and the hand come again at frame 20 of each pass.
        script(knock).at(1, stop).at(20, cue("knock"), hand.shows(HandFrame{handFrame})).at(60, playFrom(2));
    }

    openDoorFor(HandFrame{2}, [this] { reveal(king1, "comeIn"); });
    openDoorFor(HandFrame{6}, [this] {
        currentMaid = &maid1;
        reveal(maid1, "comeIn");
    });
    openDoorFor(HandFrame{20}, [this] {
        currentQueen = &queen2;
        reveal(queen2, "comeIn");
        currentMaid = &maid1;
        maid1.setVisible(true);  // she follows the queen in
    });
    openDoorFor(HandFrame{23}, [this] {
        currentKing = &king3;
        reveal(king3, "comeIn");
        reveal(newMaid1, "comeIn");
    });

    // Both ways of coming in end in kingCame, which works on whichever king is current.
    for (const char* comingIn : {"come_dadmomcopy_152", "kingComesInAgain"}) {
        script(comingIn).at(2, cue("appear")).at(5, stop, &Step4_B::kingCame);
    }
    kingHint.whenReady("fr_queen", hand.shows(HandFrame{3}));
}

void Step4_B::openDoorFor(HandFrame knock, Beat comeIn) {
    // The door has to be closed again before the next visitor can be let in. Opening it also makes
    // a second tap on the same knock fail this test.
    onTap("doorMC", showing(doorMC, "close") && hand.at(knock),
          {[this, knock] {
               doorMC.show("open");
               hand.hide();
               playEffects({"doorOpen", "stopKnock"});
               // Any frame other than 2, 6 and 20 falls to knockMC4, so a new visitor needs a
               // branch of its own here.
               Clip& running = knock.frame == 2    ? knockMC
                               : knock.frame == 6  ? knockMC2
                               : knock.frame == 20 ? knockMC3
                                                   : knockMC4;
               blank(running);
               // The clip is gone for the rest of the scene, so each knocking can be answered
               // once.
               running.remove();
           },
           std::move(comeIn)});
}

void Step4_B::startKnocking(Clip& knock) {
    // setScreen has blanked knockMC, so it has to be made visible before it plays.
    knock.setVisible(true);
    knock.playFrom(2);
}

// currentKing has to be set by now: setScreen makes it king1 for the wish, and the door's frame 23
// makes it king3.
void Step4_B::kingCame() {
    currentKing->show("normal");
    currentKing->touchAsWhole();
    doorMC.show("close");
    playEffects("doorClose");
    // With both tasks done he asks with "fr_wannaQueen". The hand's frame 3 is tied above to
    // "fr_queen", the request of the first visit.
    kingHint.request(step.taskup1Done && step.taskup2Done ? "fr_wannaQueen" : "fr_queen", kBubbleByTheDoor);
}

}  // namespace nolie

// The morning of the wish: the king knocks, wakes the queen, and she tells him what she wishes for. Then
// the maid knocks: it is time for the queen's check-up.

#include "steps/step04/bedroom.h"

namespace nolie {

// Plays the morning as a chain of poses: the last frame of one calls a method or turns the king
// and queen to their next poses, whose own frames carry on. The chain waits for the player when
// the king is to be dragged to the bed and when the queen is to be tapped. After the knock it
// resumes with maidCame, and kingOkDone ends it by recording the progress and showing the
// level-up.
void Step4_B::tellWish() {
    onTap("king1", kingHint.asks("fr_queen") && hand.at(HandFrame{3}), [this] {
        blank(king1);
        king1.remove();
        resetHint(kingHint);
        pick("Dking", "hitPlaceBed", HandFrame{4});
    });
    onDrop("Dking", "hitPlaceBed", kingHint.wants("fr_queen") && hand.at(HandFrame{4}), [this] {
        resetHint(kingHint);
        currentKing = &king2;
        reveal(king2, "pamper");
    });

    // He strokes her hair four times; she stirs after the second.
    script("DadLetpampering_237")
        .at(18, stop,
            [this](Clip& pampering) {
                // Passes 1 to 3 go back to ani1; the fourth clears the count and plays on to frame
                // 23. Without the clearing, the cuddle in tellBirth, which uses the same counter,
                // would start at 4 and end after one pass instead of two.
                if (++loopCntK >= 4) {
                    loopCntK = 0;
                    pampering.play();
                    return;
                }
                if (loopCntK == 2) queen1.show("halfWakeup");
                pampering.playFrom("ani1");
            })
        .at(23, stop, &Step4_B::pamperDone);
    script("Mom_yowing_184").at(5, cue("femaleYawn")).at(18, stop, &Step4_B::queenWokeup);
    script("DadOhdarling_239")
        .at(4, say("kingHi"))
        .at(33, stop, turns(queen1, "goodMorning"), turns(king2, "lookAtQueen"));
    script("Mom_yes_187").at(4, say("queenGM")).at(31, stop, &Step4_B::queenAskToClick);

    onTap("queen1", queenHint.asks("fr_clickMe"), answer(queenHint, queen1, "iWish"));
    script("Mom_ddd11_188")
        .at(3, say("iWish"))
        .at(88, say("iWish2"))
        .at(147, say("iWish3"))
        .at(219, stop, turns(king2, "same"), turns(queen1, "lookAtKing"));
    script("DadOhokcopy_240").at(3, say("hopeSame")).at(74, stop, &Step4_B::knockTheDoor);

    script("Comedasi_255").at(2, cue("appear")).at(5, stop, &Step4_B::maidCame);
    script("nanny_your_252")
        .at(3, say("itsTimeToStart"))
        .at(65, stop, turns(king2, "ok"), turns(queen1, "lookAtKing"), turns(maid1, "lookAtKing"));
    script("DadOhokcopy2_241").at(3, say("seeYouLater")).at(55, stop, &Step4_B::kingOkDone);
}

void Step4_B::pamperDone() {
    king2.show("lookAtQueen");
    queen1.show("yawn");
}

void Step4_B::queenWokeup() {
    king2.show("goodMorning");
    queen1.show("lookAtKing");
}

void Step4_B::queenAskToClick() {
    king2.show("lookAtQueen");
    queen1.show("normal");
    queen1.touchAsWhole();
    queenHint.flipBubble(Axis::X);
    queenHint.request("fr_clickMe", kBubbleByTheBed);
}

void Step4_B::knockTheDoor() {
    king2.show("normal");
    queen1.show("normal");
    // The chain pauses on this knock; it goes on from frame 5 of the maid's entrance, which calls
    // maidCame.
    startKnocking(knockMC2);
}

void Step4_B::maidCame() {
    maid1.show("yourMajesty");
    king2.show("lookAtQueen");
    doorMC.show("close");
    playEffects("doorClose");
}

void Step4_B::kingOkDone() {
    for (Clip* each : {&king2, &queen1, &maid1}) each->show("normal");
    step.taskup1Done = true;
    step.currentLevel = 3;
    showLevelUp();
}

}  // namespace nolie

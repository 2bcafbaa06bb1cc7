// The fourth visit, in a new diaper: the queen measures her, the child dresses her, the queen feeds her,
// and the crib is rocked until she sleeps.

#include "steps/step05/nursery.h"

namespace nolie {

// Carries the visit from measuring to sleep as a chain of requests: a tap puts a copy on the
// finger, its drop starts a picture, and the script of that picture counts passes or reaches a
// last frame and asks for the next thing. The whole chain is wired at once, so the conditions on
// the queen's key and the hand's frame keep the steps in order. loopCntQ and loopCntB are reused
// from one step to the next.
void Step5_A::tellDressing() {
    tellCupboard("fr_tape", [this] {
        cupboard.child("tape").setTouchable(true);
        queenHint.request("fr_tape1");
    });
    onTap("tape", queenHint.asks("fr_tape1"), [this] {
        pick("Dtape");
        // She is the drop target for the tape, so she has to take touches before it arrives.
        queen3.touchAsWhole();
        cupboard.child("tape").setVisible(false);
    });
    onDrop("Dtape", "queen3",
           queenHint.asks("fr_tape1") && Condition([this] { return currentQueen == &queen3; }), [this] {
               resetHint(queenHint);
               queen3.show("measure");
               loopCntQ = 0;
           });
    script("Symbol19copy3_161").at(37, say("inches")).at(103, stop, &Step5_A::measurementDone);

    // The dress with the cap, then the socks with the gloves.
    onTap("hitPlaceDress", queenHint.asks("fr_dress"), [this] {
        disarm(child("hitPlaceDress"));
        pick("Ddress");
        baby.touchAsWhole();
        clip("yellowdress").show(2);
        hand.show(HandFrame{16});
    });
    onDrop("Ddress", "baby", queenHint.asks("fr_dress") && hand.at(HandFrame{16}), [this] {
        resetHint(queenHint);
        // Counted from zero, the first look leaves 1 and goes on, and the second makes 2 and
        // brings the request for the socks.
        loopCntQ = 0;
        // The clothes are set in the shared state before refreshLooks, so that the new values are
        // there when the looks are renewed.
        step.currentBabyDress = "dress";
        step.currentBabyCap = "cap";
        queen3.show("lookAtBabyDressup");
        baby.show("dressup");
        baby.refreshLooks();
    });
    script("queenlookatbaby_265").at(11, [this](Clip& looking) {
        if (++loopCntQ < 2) return;
        looking.stop();
        queenAskForSocks();
    });
    queenHint.whenReady("fr_socks", hand.shows(HandFrame{20}));
    onTap("hitPlaceSocks", queenHint.asks("fr_socks") && hand.at(HandFrame{20}), [this] {
        disarm(child("hitPlaceSocks"));
        pick("Dsocks");
        baby.touchAsWhole();
        hand.show(HandFrame{16});
        clip("socks").show(2);
    });
    onDrop("Dsocks", "baby", queenHint.asks("fr_socks") && hand.at(HandFrame{16}), [this] {
        resetHint(queenHint);
        step.currentBabySocks = "socks";
        step.currentBabyGloves = "gloves";
        queen3.show("lookAtBabySocks");
        baby.show("dressup");
        baby.refreshLooks();
    });
    // Her count goes on from the dress, so she asks at the first pass.
    script("queenlookatdoorcopy3_266").at(11, [this](Clip& looking) {
        if (++loopCntQ < 2) return;
        looking.stop();
        queenAskForMilk();
    });

    // The bottle, until she grows sleepy.
    queenHint.whenReady("fr_milk", hand.shows(HandFrame{21}));
    onTap("milk", queenHint.asks("fr_milk") && hand.at(HandFrame{21}), [this] {
        milk.setVisible(false);
        pick("Dmilk");
        baby.touchAsWhole();
        hand.show(HandFrame{23});
        queen3.touchAsWhole();
    });
    onDrop("Dmilk", "queen3", queenHint.asks("fr_milk") && hand.at(HandFrame{23}), [this] {
        resetHint(queenHint);
        loopCntB = 0;
        // The queen's own picture goes blank while the baby's shows the feeding;
        // momStopFeedingMilk brings it back.
        queen3.show("blank");
        baby.show("drink");
    });
    script("LR1normal1_Wid_Mom_309").at(16, stop, cue("babyDrink"), holderTo("milkloop"));
    script("LR1normal1_Wid_Mom_loop_313").at(16, [this](Clip& drinking) {
        // Passes 1 to 3 let her drink on; the fourth stops the clip and changes her to
        // sleepy_bottle, the picture that the tap on her face asks for.
        if (++loopCntB < 4) return;
        drinking.stop();
        loopCntB = 0;
        baby.show("sleepy_bottle");
    });
    script("LR1normal1copy2_315")
        .at(10, countPass(actionCnt), onPass(actionCnt, 2, &Step5_A::momAskToKeepBottle));
    onTap("hitPlaceBabyFace", queenHint.asks("fr_keepBottle") && showing(baby, "sleepy_bottle"), [this] {
        disarm(child("hitPlaceBabyFace"));
        baby.show("drinkmilkend");
        playEffects("stopBabyDrink");
    });
    script("LR1normal1_Wid_Mom_Retucopyhjkj_314")
        .at(6, cue("babyYawn"))
        .at(16, stop, &Step5_A::momStopFeedingMilk);

    // Two swings of the crib, and she sleeps.
    onMove([this](const PointerEvent& move) { rockCrib(move); });
    script("Symbol63copy_332")
        .at(6, stop,
            [this] {
                // The first swing closed the crib to touch; arrow1 now marks that the second may
                // start, and rockCrib reads it.
                hitCrib.setVisible(true);
                hitCrib.setTouchable(true);
                reveal(arrow1, 2);
                arrow1.play();
            })
        .at(8, cue("crib"))
        .at(9, turns(currentBaby, "sleepy"));
    script("Symbol63copy2_334")
        .at(7, stop, cue("queenLaugh"), turns(currentQueen, "laugh"), holderTo("moveCrib"));
    // The second swing sets loopCntB to zero, so the third pass from there ends the step.
    script("Symbol63_330").at(7, countPass(loopCntB), onPass(loopCntB, 3, [this] {
                                  step.levelupDone = true;
                                  handOver();
                              }));
}

void Step5_A::measurementDone() {
    queen3.show("normal");
    // The tape was hidden when it was taken, and has to be back in its place before the cupboard
    // closes.
    cupboard.child("tape").setVisible(true);
    closeCupboard();
    queenHint.request("fr_dress");
    arm(child("hitPlaceDress"));
}

void Step5_A::queenAskForSocks() {
    queen3.show("normal");
    queenHint.request("fr_socks");
    arm(child("hitPlaceSocks"));
}

void Step5_A::queenAskForMilk() {
    queen3.show("normal");
    queenHint.request("fr_milk");
}

// Her face is now in her mother's arms, and the place to tap goes with it.
void Step5_A::momAskToKeepBottle() {
    queenHint.request("fr_keepBottle", kBubbleOverQueen);
    Node& face = child("hitPlaceBabyFace");
    // The y is set separately because arm is given the x alone.
    face.setY(kFaceInArms.y);
    arm(face, kFaceInArms.x);
}

void Step5_A::momStopFeedingMilk() {
    queen3.show("normal");
    baby.show("sleepy2");
    resetHint(queenHint);
    milk.setVisible(true);
    reveal(arrow2, 1);
    arrow2.play();
    hitCrib.setVisible(true);
    hitCrib.setTouchable(true);
    // rockCrib looks at the next action, so this is what lets moves over the crib count.
    queenHint.expect("fr_moveCrib");
}

void Step5_A::rockCrib(const PointerEvent& move) {
    if (queenHint.nextAction() != "fr_moveCrib" || !hitCrib.bounds().contains(move.at)) return;
    // The arrows hold the state of the rocking: arrow2 waits for the first swing, arrow1 for the
    // second. Once arrow2 is hidden, moves do nothing until arrow1 is revealed, and one move
    // cannot start both swings.
    if (arrow2.visible()) {
        moveCntr = 0;
        arrow2.setVisible(false);
        hitCrib.setTouchable(false);
        baby.show("moveCrib1");
        crib.setVisible(false);
        outerPart.setVisible(false);
    } else if (arrow1.visible()) {
        arrow1.setVisible(false);
        loopCntB = 0;
        baby.clip("inbaby").playFrom("goright");
        blank(arrow1, arrow2);
        queenHint.forget();
    }
}

}  // namespace nolie

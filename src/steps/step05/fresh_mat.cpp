// The third visit, after the first look at the mat: the queen freshens the air, takes the baby in her
// arms, and the soiled mat makes way for a fresh one; then the mat is seen close by once more.

#include "steps/step05/nursery.h"

namespace nolie {

// Leads from the air spray to the bare baby in the queen's arms and the used mat on its way to the
// bin. The spray's script moves both queen and baby: its end, sprayDone, closes the cupboard,
// while smellingDone, at the end of her own picture, asks for the baby to be lifted.
void Step5_A::tellFreshMat() {
    tellCupboard("fr_roomFreshner", [this] {
        cupboard.child("roomFreshner").setTouchable(true);
        queenHint.request("fr_roomFreshner1");
    });
    queenHint.whenReady("fr_roomFreshner1", hand.shows(HandFrame{13}));
    onTap("roomFreshner", queenHint.asks("fr_roomFreshner1") && hand.at(HandFrame{13}), [this] {
        cupboard.child("roomFreshner").setVisible(false);
        pick("DroomFreshner", "hitPlaceFreshner", HandFrame{14});
        queen3.touchAsWhole();
    });
    onDrop("DroomFreshner", "hitPlaceFreshner", queenHint.wants("fr_roomFreshner1") && hand.at(HandFrame{14}),
           [this] {
               resetHint(queenHint);
               queen3.show("normal");
               reveal(spray, 2);
               spray.play();
           });
    script("Symbol49_69")
        .at(3, cue("spray1"))
        .at(14, turns(currentQueen, "smell"), cue("clap"), turns(currentBaby, "clap"))
        .at(21, stop, &Step5_A::sprayDone);
    script("Symbol19copysmelling_160").at(16, stop, &Step5_A::smellingDone);

    onTap("baby", queenHint.asks("fr_baby2"), [this] {
        baby.show("blank");
        pick("Dbaby1");
        queen3.touchAsWhole();
        bSmoke1.setVisible(false);
    });
    onDrop("Dbaby1", "queen3",
           queenHint.asks("fr_baby2") && Condition([this] { return currentQueen == &queen3; }), [this] {
               resetHint(queenHint);
               queen3.show("normal_nakedBaby");
               loopCntQ = 0;
               // This makes the mat panel that follows show the bare baby: matChosen reads it and
               // asks for fr_nakedbaby instead of fr_keepBaby.
               currentAct = "changeMat";
               queenHint.request("fr_changeMat");
           });

    onTap("matts", queenHint.asks("fr_changeMat"), [this] {
        // The copy takes the picture of the mat chosen earlier, so what leaves the table matches
        // what lay on it.
        clip("Dmat").show(step.currentMat);
        pick("Dmat");
        reveal(dustbin, "comeIn");
        crib.child("matts").setVisible(false);
    });
}

void Step5_A::sprayDone() {
    spray.show("blank");
    spray.remove();
    // Put back before the cupboard closes, as it was hidden when taken.
    cupboard.child("roomFreshner").setVisible(true);
    closeCupboard();
}

void Step5_A::smellingDone() {
    queen3.show("normal");
    baby.show("normal_naked2");
    playEffects("stopClap");
    queenHint.request("fr_baby2");
    // The request is answered by a tap on the baby, who must take touches for it.
    baby.touchAsWhole();
}

}  // namespace nolie

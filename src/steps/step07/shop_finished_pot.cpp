// The princess comes back with the pot that the child made. The king praises it, it is set up in the
// shop, and the princess wishes to ride the merry-go-round; the lady resolves to keep them busy.

#include "steps/step07/carried.h"
#include "steps/step07/pottery_shop.h"

namespace nolie {

// The praise runs as a chain. A tap starts a pose, the script of that pose speaks its line at an
// early frame, and its last frame calls the method that makes the next request.
void Step7_A::tellFinishedPot() {
    onTap("king2", kingHint.asks("k_clickMe"), [this] {
        resetHint(kingHint);
        king2.show("lovelyPot");
        witch3.show("look_at_nolie3");
        nolie3.show("look_dad_pot");
        showFinishedPot(nolie3.clip("pot"));
    });
    script("dadnormalD1copygfh_319").at(3, say("madeLovelyPot")).at(51, stop, &Step7_A::startNolieLaugh);

    onTap("witch3", witchHint.asks("w_witch1"), [this] {
        resetHint(witchHint);
        nolie3.show("lookAtWitch3");
        king2.show("lookAtWitch3");
        witch3.show("its_an_honor");
    });
    script("mc_witchLady_itsAnHonor_422").at(5, say("atMyShop")).at(45, stop, &Step7_A::witchSaidItsAnHonor);
    script("dadnormal_say_hmm_324").at(2, say("kingHmm")).at(16, stop, &Step7_A::kingSaidHmm);

    onTap("nolie3", heroine.asks("fr_father"), [this] {
        heroine.serve();
        blank(nolie3);
        nolie3.remove();
        pick("Dnolie", "hitPlaceKeepNolie", HandFrame{9}, carnival::kAsDrawn);
    });
    onDrop(
        "Dnolie", "hitPlaceKeepNolie", heroine.wants("fr_father") && hand.at(HandFrame{9}),
        [this] {
            hand.hide();
            // The princess's hints follow currentBaby. It moves to nolie2 here because nolie3 was
            // removed when she was picked up.
            currentBaby = &nolie2;
            reveal(nolie2, "look_kids");
            king2.show("lookAtNolie");
            witch3.show("look_nolie2");
        },
        DropTest::overlap);
    script("_34nolie_smile_look_up_backcopyjk_290")
        .at(11, afterPasses(loopCntH, 1, {stop, holderTo("wannaPlayMore")}));
    script("_34nolie_want_to_play_more_284").at(2, say("wannaRide")).at(48, stop, &Step7_A::pickThem);

    // The hand points at the pair; either of them can be tapped.
    const Condition handOnPair = [this] { return clip("hand1").frame() == 10; };
    // Frame 10 is the one that pickThem gives the hand, so a tap on the pair does nothing before
    // she has finished wishing for the ride.
    onAnyTap({"nolie2", "king2"}, handOnPair, [this] {
        for (Clip* gone : {&nolie2, &king2}) {
            blank(*gone);
            gone->remove();
        }
        // While the pair is carried as the single clip Dboth, neither has a figure on the stage,
        // so both pointers are empty until the drop sets them to nolie5 and king3.
        currentBaby = nullptr;
        currentKing = nullptr;
        pick("Dboth", "hitPlaceKeepThem", HandFrame{11}, carnival::kAsDrawn);
    });
    onDrop(
        "Dboth", "hitPlaceKeepThem", hand.at(HandFrame{11}),
        [this] {
            hand.hide();
            currentBaby = &nolie5;
            currentKing = &king3;
            reveal(nolie5, "normal");
            reveal(king3, "normal");
            witch3.show("distract");
        },
        DropTest::overlap);
    script("Symbol2copyggfgf_411").at(3, say("needToDistract")).at(50, stop, &Step7_A::startMiniGame2);
}

// The pose changes to laugh_pot, so the child's pot is put into her pot clip again after the show,
// just as the tap on the king does for look_dad_pot.
void Step7_A::startNolieLaugh() {
    king2.show("laugh");
    witch3.show("laugh");
    nolie3.show("laugh_pot");
    showFinishedPot(nolie3.clip("pot"));
    playEffects({"laugh", "kingLaugh", "wq_laugh"});
    happyPause(nolie3, &Step7_A::potOnDisplay);
}

// The painting goes from the pot in her hands to the pot on the shelf.
void Step7_A::potOnDisplay() {
    playEffects({"stopLaugh", "stop_dad_laugh", "stopWitchLaugh"});
    nolie3.show("normal");
    king2.show("normal");
    witch3.show("normal");
    pot.setVisible(true);
    showFinishedPot(pot);
    witch3.touchAsWhole();
    // The horizontal scale alone is set to 1; the height keeps its present scale.
    witchHint.bubble().setScale(1, witchHint.bubble().scaleY());
    witchHint.request("w_witch1", {375, 190});
}

void Step7_A::witchSaidItsAnHonor() {
    king2.show("say_hmm");
    witch3.show("look_at_nolie3");
}

void Step7_A::kingSaidHmm() {
    nolie3.show("normal");
    king2.show("normal");
    witch3.show("normal");
    nolie3.touchAsWhole();
    heroine.request("fr_father", {505, 150});
}

// Hand frame 10 opens the tap on the pair. Picking them up then moves it to 11, the frame that
// their drop waits for.
void Step7_A::pickThem() {
    witch3.show("angry");
    king2.show("normal");
    nolie2.show("normal");
    hand.show(HandFrame{10});
    nolie2.touchAsWhole();
    king2.touchAsWhole();
}

// Levels count from one here, as in showTaskup, so 4 is the fourth entry of subLevels in
// planOfStep7, which is Step7_C.
void Step7_A::startMiniGame2() { switchTo(4); }

}  // namespace nolie

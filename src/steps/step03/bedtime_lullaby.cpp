// The queen's crown is put away, the king pampers her and sings her to sleep, and the child sees him out.

#include "steps/step03/royal_bedroom.h"

namespace nolie {

void Step3_A::tellLullaby() {
    kingHint.whenReady("fr_crown", {[this] { arm(child("hitPlaceCrown")); }, hand.shows(HandFrame{8})});
    onTap("hitPlaceCrown", kingHint.asks("fr_crown") && hand.at(HandFrame{8}), &Step3_A::liftCrown);
    onDrop("Dcrown", "hitPlaceKeepCrown", kingHint.wants("fr_crown") && hand.at(HandFrame{9}),
           &Step3_A::crownKept);

    onTap("king2", kingHint.asks("fr_pamper"), answer(kingHint, king2, "pamper"));
    script("DadLetpampering_151").at(13, stop, afterPasses(loopCntK, 3, holderTo("sing"), playFrom("ani1")));

    // The tune plays once, from the 4th frame: its two repeats lie after it, and the clip outlasts it.
    script("DadLetpamperingsong_153")
        .at(4, cue("lori"))
        .at(13, turns(currentQueen, "halfSleep"))
        .at(31, turns(currentQueen, "yawn"))
        .at(62, afterPasses(loopCntK, 3, {}, playFrom("loop")))
        .at(100,
            [this] {
                if (!currentQueen->shows("sleep")) currentQueen->show("sleep");
            })
        .at(104, afterPasses(loopCntK, 2, {}, playFrom("loop2")))
        .at(139, stop, &Step3_A::pamperingDone);
    script("Mom_yowing_115").at(4, cue("femaleYawn")).at(16, stop, holderTo("halfSleep"));

    onTap("king2", kingHint.asks("fr_wannaGo"), [this] {
        lift(kingHint, king2);
        clip("Dking").show("night");  // he goes as he lay, in his night clothes
        child("Dking").mirror();      // and faces the door now
        pick("Dking", "hitPlaceKeepKing", HandFrame{10});
    });
    onDrop("Dking", "hitPlaceKeepKing", kingHint.wants("fr_wannaGo") && hand.at(HandFrame{10}),
           &Step3_A::kingLeaves);
    script("Dadgo_92").at(2, cue("appear")).at(8, stop, &Step3_A::kingGone);
}

void Step3_A::liftCrown() {
    step.currentQueenCrown = "blank";
    if (Puppet* queen = queen2.puppet()) queen->wear("headwear", "none");
    pick("Dcrown", "hitPlaceKeepCrown", HandFrame{9});  // he still asks, and waits
}

void Step3_A::crownKept() {
    resetHint(kingHint);
    king2.show("normal");
    reveal(crown, 1);
    kingHint.request("fr_pamper");
    king2.touchAsWhole();
}

void Step3_A::pamperingDone() {
    story().stopKingLori();
    king2.show("normal");
    loopCntK = 0;
    kingHint.request("fr_wannaGo");
    king2.touchAsWhole();
}

void Step3_A::kingLeaves() {
    resetHint(kingHint);
    currentKing = &king3;
    king3.setVisible(true);
    king3.playFrom(1);
    door.show("open");
    playEffects("doorOpen");
}

void Step3_A::kingGone() {
    door.show("close");
    playEffects("doorClose");
    king3.remove();
    diduduVudazComing.setVisible(true);
    diduduVudazComing.playFrom(1);
}

}  // namespace nolie

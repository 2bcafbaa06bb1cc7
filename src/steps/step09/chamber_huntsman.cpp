// The huntsman comes in and is brought before the queen. She orders him to put the princess into a deep
// slumber; the child hands him the box, she tells him not to forget the heart, and he obeys.

#include "steps/step09/chamber.h"

namespace nolie {

void Step9_B::tellHuntsman() {
    script("huntsman_standing_3_4_Step9B_come_inside_241").at(6, stop, &Step9_B::huntsmanCameIn);
    onTap("huntsman", wants("click_huntsman") && handShows("pick_huntsman"), [this] {
        clip("Dhuntsman").show("normal");  // first, so that he hangs from his grip
        attachDragObject(huntsman, "Dhuntsman", false);
        resetHint();
        arm(child("hitHuntsman2"));
        hand.show("drop_huntsman2");
    });
    onDrop("Dhuntsman", "hitHuntsman2", wants("click_huntsman"), [this] {
        resetHint();
        huntsman.show("huntsman_at_your_service");  // in his place before the queen
    });
    script("huntsman_standing_3_4_Step9B_at_your_service_242")
        .at(3, say("huntsman_at_your_service"))
        .at(40, stop, &Step9_B::huntsmanSaidAtYourService);
    script("witchQueen_standing_3_4_Step9B_put_liravel_in_deep_slumber_296")
        .at(4, say("wq_put_liravel_in_deep_slumber"))
        .at(105, say("wq_put_liravel_in_deep_slumber2"))
        .at(111, turns(huntsman, "shocked"))
        .at(190, stop, &Step9_B::queenGaveOrder1);
    script("huntsman_standing_3_4_Step9B_shocked_244")
        .at(5, say("huntsman_shock"))
        .at(22, stop, holderTo("head_down"));

    onTap("box", asks("wq_Dbox"), [this] {
        attachDragObject(box, "Dbox");
        hand.show("give_huntsman");
    });
    onDrop("Dbox", "huntsman", asks("wq_Dbox"), [this] {
        busy = true;  // for good: the rest plays by itself
        resetHint();
        huntsman.show("normal_box");
        queen1.show("dnt_forget_to_bring_heart");
    });
    script("witchQueen_standing_3_4_Step9B_dnt_forget_to_bring_heart_297")
        .at(3, say("wq_do_not_forget_to_bring_heart"))
        .at(103, stop, &Step9_B::queenGaveOrderToHuntsman);
    script("huntsman_standing_3_4_Step9B_ok_your_majesty_248")
        .at(4, say("huntsman_ok_your_majesty"))
        .at(92, stop, &Step9_B::huntsmanSaidOkUrMajesty);
}

void Step9_B::callHuntsmanInside() {
    queen1.show("look_huntsman");  // her shouting ends
    door.show("opened");
    huntsman.touchAsWhole();
    huntsman.show("come_in");
    playEffects("char_appear");
}

void Step9_B::huntsmanCameIn() {
    queen1.show("look_huntsman");
    huntsman.show("normal1");
    hand.show("pick_huntsman");
}

void Step9_B::huntsmanSaidAtYourService() {
    queen1.show("put_liravel_in_deep_slumber");
    huntsman.show("head_down");
}

void Step9_B::queenGaveOrder1() {
    queen1.show("normal");
    request("wq_Dbox");
}

void Step9_B::queenGaveOrderToHuntsman() {
    queen1.show("look_huntsman");
    huntsman.show("ok_your_majesty");
}

void Step9_B::huntsmanSaidOkUrMajesty() {
    queen1.show("laugh3");
    playEffects("wq_laugh");
    happyPause(
        queen1,
        [this] {
            playEffects("stopWitchLaugh");
            end();
        },
        Frames{40});
}

void Step9_B::end() {
    showHand = false;
    step.levelupDone = true;
    showLevelUp();
    ++step.currentLevel;
}

}  // namespace nolie

// Somebody knocks; the child opens the door, and the queen storms in and is taken to her chair, where she
// remembers what the prince said of the princess, and shouts.

#include "steps/step09/chamber.h"

namespace nolie {

/// Frames of the knocking, from the knock to the pause after it.
constexpr int kKnockPass = 40;

void Step9_B::tellArrival() {
    script("knock_318").at(3, cue("knock")).at(kKnockPass, [this](Clip& knocking) {
        if (++loopCntWQ == 1) hand.show("click_door");  // after the first knocks, and only then
        knocking.playFrom(2);
    });
    onTap("door", wants("open_door") && handShows("click_door"), &Step9_B::openTheDoor);

    script("witchQueen_standing_3_4_Step9B_come_in_angry_269")
        .at(6, say("wq_angry"))
        .at(13, stop, &Step9_B::queenCameIn);
    onTap("queen3", wants("wq_queen1") && handShows("pick_queen3"),
          [this] { liftQueen(queen3, "angry", "hitQueen2", "drop_queen2"); });
    onDrop("Dqueen", "hitQueen2", handShows("drop_queen2") && wants("wq_queen1"), &Step9_B::seatQueen);

    script("witchQueen_sitting_3_4_Step9B_think_of_prince_199")
        .at(9, say("prince_she_is_so_beautiful2", "prince"))  // his words, as she remembers them
        .at(82, stop, holderTo("shout1"));
    script("witchQueen_sitting_3_4_Step9B_Shout1_217")
        .at(2, say("wq_angry"))
        .at(27, stop, &Step9_B::queenShout1Done);
}

void Step9_B::openTheDoor() {
    resetHint();
    playEffects("stopKnock");
    knock.show(1);
    loopCntWQ = 0;
    expect("wq_queen1");  // hers, but only the hand asks for it
    door.show("open");
    playEffects("open_door");
}

void Step9_B::callQueenInside() {
    door.show("opened");
    currentWQ = &queen3;
    queen3.touchAsWhole();
    queen3.show("come_in");
    playEffects("char_appear");
}

void Step9_B::queenCameIn() {
    queen3.show("angry");
    hand.show("pick_queen3");
}

void Step9_B::seatQueen() {
    resetHint();
    currentWQ = &queen2;
    queen2.touchAsWhole();
    queen2.show("think1");
    expect("wq_potion");
}

void Step9_B::queenShout1Done() {
    queen2.show("angry");
    hand.show("give_queen2");
}

}  // namespace nolie

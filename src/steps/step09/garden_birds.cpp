// The princess opens the cage; the birds come out, and she pets them; the child brings her the seed bowl,
// and she feeds them. Then the palace door opens.

#include "steps/step09/garden.h"

namespace nolie {

void Step9_A::tellBirds() {
    onTap("cage", asks("lr_liravel1"), &Step9_A::openCage);
    script("Liravel_sitting_3_4_Step9A_open_bird_cage_120").at(21, stop, holderTo("birds_come_out"));
    script("Liravel_sitting_3_4_Step9A_birds_come_out_of_cage_122")
        .at(3, cue("birds_come_out_of_cage"))
        .at(
            26, stop, [this] { reveal(cage, "open_cage"); }, holderTo("pamper_birds"));
    script("Liravel_sitting_3_4_Step9A_pamper_birds_143")
        .at(19, afterPasses(loopCntH, 3, {stop, &Step9_A::birdsCameOutOfCage}));

    onTap("foodBowl", asks("lr_DfoodBowl"), [this] {
        attachDragObject(foodBowl, "DfoodBowl");
        hand.show("drop_lr1");
    });
    onDrop("DfoodBowl", "liravel1", asks("lr_DfoodBowl"), &Step9_A::feedBirds);
}

void Step9_A::openCage() {
    resetHint();
    cage.show("blank");
    liravel1.show("open_cage");
}

void Step9_A::birdsCameOutOfCage() {
    liravel1.show("normal1_birds");
    request("lr_DfoodBowl");
}

// The bowl reaches her; and the king, the queen and the prince come out of the palace together.
void Step9_A::feedBirds() {
    resetHint();
    liravel1.show("feed_food");
    door.show(2);
    playEffects("open_door");
    allComingOut.playFrom(2);
    for (const char* each : {"dad", "prince", "queen"}) allComingOut.clip(each).show("normal");
    currentDad = &allComingOut.clip("dad");
    currentPrince = &allComingOut.clip("prince");
    currentWQ = &allComingOut.clip("queen");
    playEffects("char_appear");
    expect("p_Dprince1");  // nobody asks for it aloud: the hand will point at them
}

}  // namespace nolie

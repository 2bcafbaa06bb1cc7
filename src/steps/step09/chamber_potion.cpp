// She takes the potion from her bag and drinks it, and is taken to her place before the wall where her
// mirror will hang. The bottle holds the potion brewed in step 8: the step's `selectedPotion` colours it.

#include "steps/step09/chamber.h"

namespace nolie {

void Step9_B::tellPotion() {
    onTap("queen2", wants("wq_potion") && handShows("give_queen2"), [this] {
        resetHint();
        queen2.show("remove_potion_from_bag");
    });
    script("witchqueencopyjh_220").at(26, stop, holderTo("drink_potion"));
    script("witchqueencopydfgf_229").at(5, cue("drink_potion")).at(25, stop, &Step9_B::queenDrinkPotionDone);

    onTap("queen2", asks("wq_Dqueen1"), [this] { liftQueen(queen2, "normal", "hitQueen1", "drop_queen1"); });
    onDrop("Dqueen", "hitQueen1", handShows("drop_queen1") && wants("wq_Dqueen1"), &Step9_B::standByMirror);
}

void Step9_B::queenDrinkPotionDone() {
    queen2.show("normal");
    request("wq_Dqueen1");
}

void Step9_B::standByMirror() {
    resetHint();
    currentWQ = &queen1;
    queen1.touchAsWhole();
    queen1.show("normal");
    setHintPosition("hintWQ", {445, 205});  // where it stays for the rest of the scene
    request("wq_queen2");
}

}  // namespace nolie

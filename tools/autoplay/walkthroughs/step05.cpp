/*
 * Fills in the two Step5 scenes, the nursery and the close-up of the baby. Most hints are plain
 * taps or rubs, while the helpers here read the scene first and choose by what is visible,
 * touchable or on a certain frame. The deeds keep no progress between calls: panels, lotion spots
 * and the bin are looked up again each time, so a deed can be repeated until the scene itself
 * moves on. Deeds made by a function carry copies of their names, because they run long after the
 * tables are filled.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

// The button must be wholly above the 480 line, not just present. With its bottom edge at 480 it
// counts as risen, at 481 it does not, so a button that is still sliding up is not tapped.
bool risen(Player& player, std::string_view button) {
    const Node* found = player.scene().find(button);
    return found && found->touchable() && found->bounds().bottom() <= 480;
}

/// Takes one of the things that its panel still shows, by the names of their slots.
Deed takeFromPanel(std::string prefix, int count, std::string free) {
    // The strings are captured by value, since the deed outlives the arguments it was made from.
    return [prefix, count, free](Player& player) {
        std::vector<std::string> slots;
        // Slots are numbered from 1: "mat" with a count of 4 gives mat1, mat2, mat3 and mat4.
        for (int number = 1; number <= count; ++number) slots.push_back(prefix + std::to_string(number));
        player.tapOneOf(slots, [free](Clip& slot) {
            // A slot can be taken while its label equals its own name, as when mat3 shows "mat3".
            // The label in `free` is a second way to qualify, and is tested only when it is not
            // empty.
            return slot.shows(slot.name()) || (!free.empty() && slot.shows(free));
        });
    };
}

void chooseMat(Player& player) {
    if (!player.scene().find("matPannel")) return;
    // Done is tapped as soon as it has risen. Until then the turn goes to picking a mat.
    if (risen(player, "btnDone")) {
        player.tap("btnDone");
    } else {
        // takeFromPanel only builds the deed; the second pair of brackets runs it at once.
        takeFromPanel("mat", 4, "")(player);
    }
}

void rockCrib(Player& player) {
    const Node* arrow1 = player.scene().find("arrow1");
    const Node* arrow2 = player.scene().find("arrow2");
    // One visible arrow is enough, and an arrow that is absent counts as not visible.
    if ((arrow1 && arrow1->visible()) || (arrow2 && arrow2->visible())) player.rub("hitCrib");
}

void nursery(Player& player) {
    // Both are tried in the same call. Each checks the scene for itself and does nothing when its
    // own things are not there.
    chooseMat(player);
    rockCrib(player);
}

/// Rubs in one of the lotion spots that is not yet rubbed in.
void mixLotion(Player& player) {
    for (int spot = 1; spot <= 5; ++spot) {
        const std::string name = "lotion" + std::to_string(spot);
        const Node* mix = player.scene().find("baby." + name + ".mixLotion");
        const auto* clip = dynamic_cast<const Clip*>(mix);
        // A spot below frame 6 still needs rubbing, and the lowest number goes first. With lotion1
        // on frame 6 and lotion2 on frame 3, the rub goes to hitPlaceLotion2. Spots whose clip is
        // absent are passed over.
        if (clip && clip->frame() < 6) {
            player.rub("hitPlaceLotion" + std::to_string(spot));
            return;
        }
    }
}

void dropLotion(Player& player) {
    for (int spot = 1; spot <= 5; ++spot) {
        const std::string name = "hitPlaceLotion" + std::to_string(spot);
        const Node* place = player.scene().find(name);
        // A place counts only with a positive x and while it is touchable. If none of the five
        // qualifies, nothing is dropped in this call.
        if (place && place->x() > 0 && place->touchable()) {
            player.dropOn(name);
            return;
        }
    }
}

/// Rubs with it, until the bin comes up for it.
Deed rubThenBin(std::string place) {
    return [place](Player& player) {
        const Node* bin = player.scene().find("dustbin");
        // The comparison is strict: with its bottom edge at 480 the bin is not yet used and the
        // rubbing goes on; at 479 the thing is dropped in.
        if (bin && bin->bounds().bottom() < 480) {
            player.dropOn("dustbin");
        } else {
            player.rub(place);
        }
    };
}

void closeUp(Player& player) {
    // The panel must be there as well as the risen button, so a Done button without the diaper
    // panel is left alone.
    if (player.scene().find("diaperPannel") && risen(player, "btnDone")) player.tap("btnDone");
}

}  // namespace

void step05Walkthroughs(Walkthroughs& all) {
    // Several keys share a target because they ask for the same spot at different moments. The
    // carried copies part in two: the baby and the tape go to queen3, the used things to the
    // dustbin.
    all["Step5_A"] = {.hints = {{"fr_crib", tapOneOf({"king2", "queen2"})},
                                {"fr_baby", tap("hitPlacePickBaby")},
                                {"fr_blanket", tap("hitPlaceBlanket")},
                                {"fr_toy", tap("crib.toy")},
                                {"fr_lamp", tap("lampMC")},
                                {"fr_speaker", tap("speakerMC")},
                                {"fr_door", tap("doorMC")},
                                {"fr_clickMe", tap("king3")},
                                {"fr_wannaGo", tap("king3")},
                                {"fr_moveHand", rub("hitPlaceBabyFace")},
                                {"fr_wantBaby", tap("baby")},
                                {"fr_cupboard", tap("cupboard")},
                                {"fr_mat", tap("cupboard.mat")},
                                {"fr_keepBaby", tap("hitPlacePickBaby")},
                                {"fr_nakedbaby", tap("hitPlacePickBaby")},
                                {"fr_wrappingBlanket", tap("baby")},
                                {"fr_changeDiaper", tap("hitPlaceDiaper")},
                                {"fr_tissue", tap("helpingHand.hitHelpingHand")},
                                {"fr_roomFreshner", tap("cupboard")},
                                {"fr_roomFreshner1", tap("cupboard.roomFreshner")},
                                {"fr_baby2", tap("baby")},
                                {"fr_changeMat", tap("crib.matts")},
                                {"fr_tape", tap("cupboard")},
                                {"fr_tape1", tap("cupboard.tape")},
                                {"fr_dress", tap("hitPlaceDress")},
                                {"fr_socks", tap("hitPlaceSocks")},
                                {"fr_milk", tap("milk")},
                                {"fr_keepBottle", tap("hitPlaceBabyFace")}},
                      .carrying = {{"Dbaby", dropOn("queen3")},
                                   {"Dbaby1", dropOn("queen3")},
                                   {"Dtape", dropOn("queen3")},
                                   {"DwrappingBlanket", dropOn("dustbin")},
                                   {"Ddiaper", dropOn("dustbin")},
                                   {"Dmat", dropOn("dustbin")}},
                      .otherwise = nursery};
    // The tissue, sponge and towel rub the same places as their hints do, so the work goes on
    // whether the deed is found by hint or by copy, and ends at the bin. The diaper and the lotion
    // are dropped on the baby's side instead and never look for the bin.
    all["Step5_B"] = {.hints = {{"fr_wipe", rub("hitPlaceWipe")},
                                {"fr_sponge", tap("helpingHand.hitHelpingHand")},
                                {"fr_sponge2", tap("helpingHand.hitHelpingHand")},
                                {"fr_moveSponge", rub("hitPlaceBaby")},
                                {"fr_moveSponge2", rub("hitPlaceBaby")},
                                {"fr_towel", tap("helpingHand.hitHelpingHand")},
                                {"fr_moveTowel", rub("baby")},
                                {"fr_powder", tap("helpingHand.hitHelpingHand")},
                                {"fr_newDiaper", takeFromPanel("diaper", 5, "")},
                                {"fr_lotion", tap("helpingHand.hitHelpingHand")},
                                {"fr_mixLotion", mixLotion}},
                      .carrying = {{"Dtissue", rubThenBin("hitPlaceWipe")},
                                   {"Dsponge", rubThenBin("hitPlaceBaby")},
                                   {"Dtowel", rubThenBin("baby")},
                                   {"Ddiaper", dropOn("baby")},
                                   {"Dlotion", dropLotion}},
                      .otherwise = closeUp};
}

}  // namespace nolie

/*
 * Fills in the four Step8 scenes. The walk and the witch's room are tables of taps and drops,
 * while the last scene adds strokes of the finger for the sling, the pins and the spatula. Those
 * strokes are measured from marks in the scene at the moment the deed runs, so they follow the
 * marks wherever these lie. When no hint or copy decides the turn there, the fallback takes
 * something from the panel.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {

namespace {

// The named thing must be in the scene when this is called. That is why the deeds below ask for it
// as they run and not while the tables are being filled.
Point middleOf(Player& player, std::string_view name) { return player.scene().find(name)->bounds().centre(); }

/// A stroke from the first mark over the second, with the finger down all the way.
Deed swipe(std::string from, std::string to) {
    // The names are copied into the deed, and the two middles are worked out afresh on each run.
    return [from, to](Player& player) {
        player.finger().stroke(middleOf(player, from), middleOf(player, to), 12);
        // The pause comes after the stroke has ended, before the deed hands the turn back.
        player.finger().wait(10);
    };
}

/// Round and round in the pot until the stirring is done.
void stir(Player& player) {
    // The mark "rotationHint" gives the middle of the stirring, so the stroke does not depend on
    // where the pot stands.
    const Point pot = middleOf(player, "rotationHint");
    // The finger goes from 30 left of the middle to 30 right of it at the same height: a middle of
    // (200, 300) gives (170, 300) to (230, 300). One call makes one stroke, and further stirring
    // needs further calls.
    player.finger().stroke(pot - Point{30, 0}, pot + Point{30, 0}, 60);
}

/// One of the panel's things that is still there.
void takeFromPanel(Player& player) {
    // A thing can be taken while it shows "normal". The filter keeps the tap off those whose label
    // has changed.
    player.tapOneOf({"panel.spinach", "panel.orange", "panel.flower", "panel.strawberry", "panel.rose",
                     "panel.tomato", "panel.huckleBerry", "panel.orchid", "panel.coconut"},
                    [](Clip& item) { return item.shows("normal"); });
}

}  // namespace

void step08Walkthroughs(Walkthroughs& all) {
    all["Step8_A"] = {.hints = {}};
    // The numbers in the keys and in the targets do not run together: "h_Dbruno1" taps bruno2 and
    // "d_Ddad1" taps dadQueenCome. Match a key to its target by this table, not by its digits.
    all["Step8_B"] = {
        .hints = {{"h_Dfrisbee1", tap("frisbee1")},
                  {"b_bruno1", tap("bruno1")},
                  {"h_nolie1", tap("nolie1")},
                  {"d_Ddad1", tap("dadQueenCome")},
                  {"d_Dnolie1", tap("nolie1")},
                  {"b_Dbruno1", tap("bruno1")},
                  {"h_Dbruno1", tap("bruno2")},
                  {"wq_Dqueen1", tap("queen1")},
                  {"wq_Dqueen2", tap("queen2")},
                  {"d_Ddad2", tap("dad1")},
                  {"h_nolie2", tap("nolie2")},
                  {"h_Drose", tap("hitRose")}},
        .carrying = {
            {"Dfrisbee1", dropOn("nolie1")}, {"Dbruno", dropOn("nolie2")}, {"Drose", dropOn("nolie2")}}};
    // The four colours share one tap target, hitColorBottle, but each bottle comes into the hand
    // under its own name, so each needs its own entry among the copies. All of them, and the
    // spatula, go to witch2.
    all["Step8_C"] = {
        .hints = {{"wq_queen1", tap("queen1")},
                  {"w_window", tap("window")},
                  {"w_witch1", tap("witch1")},
                  {"w_Dwitch1", tap("witch1")},
                  {"w_Dyellow", tap("hitColorBottle")},
                  {"w_Dgreen", tap("hitColorBottle")},
                  {"w_Dorange", tap("hitColorBottle")},
                  {"w_Dpink", tap("hitColorBottle")},
                  {"w_witch2", tap("witch2")},
                  {"select_potion", tapOneOf({"appear_from_plank.potion1", "appear_from_plank.potion2",
                                              "appear_from_plank.potion3"})},
                  {"w_witch3", tap("witch3")},
                  {"wq_queen3", tap("queen2")},
                  {"wq_queen4", tap("queen2")},
                  {"wq_queen5", tap("queen2")},
                  {"h_Dnolie1", tap("nolie2")},
                  {"h_Dcage", tap("bird_cage")}},
        .carrying = {{"DyellowBottle", dropOn("witch2")},
                     {"DgreenBottle", dropOn("witch2")},
                     {"DorangeBottle", dropOn("witch2")},
                     {"DpinkBottle", dropOn("witch2")},
                     {"Dspatula", dropOn("witch2")},
                     {"Dbird_cage", dropOn("nolie3")}}};
    // The three pins share one pair of marks, and so do the three slings; likewise the lids and
    // potions all lead to the one bottle. The paste hints name their ingredient exactly, whereas
    // the fallback may take any of the nine that still shows "normal".
    all["Step8_D"] = {.hints = {{"w_witch1", tap("witch1.witch")},
                                {"w_Dstone", tap("panel.stone")},
                                {"move_arrow", swipe("swipeStone1", "swipeStone2")},
                                {"w_movePin1", swipe("swipePin1", "swipePin2")},
                                {"w_movePin2", swipe("swipePin1", "swipePin2")},
                                {"w_movePin3", swipe("swipePin1", "swipePin2")},
                                {"w_DspinachPaste", tap("panel.spinach")},
                                {"w_DstrawberryPaste", tap("panel.strawberry")},
                                {"w_DhuckleBerryPaste", tap("panel.huckleBerry")},
                                {"w_sling1", swipe("swipeSling1", "swipeSling2")},
                                {"w_sling2", swipe("swipeSling1", "swipeSling2")},
                                {"w_sling3", swipe("swipeSling1", "swipeSling2")},
                                {"w_Dspatula", tap("spatula")},
                                {"move_spatula", stir},
                                {"w_lid_potion1", tap("spatula.bottle")},
                                {"w_lid_potion2", tap("spatula.bottle")},
                                {"w_lid_potion3", tap("spatula.bottle")},
                                {"w_Dpotion1", tap("spatula.bottle")},
                                {"w_Dpotion2", tap("spatula.bottle")},
                                {"w_Dpotion3", tap("spatula.bottle")}},
                      .otherwise = takeFromPanel};
}

}  // namespace nolie

/*
 * Registers how to play the scenes "Step1_A" and "Step1_B". The first is a table from hint keys to
 * deeds, with further deeds for things being carried; the second has no hints and relies on its
 * `otherwise` deed alone.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

// One hint covers both curtains, so the choice is made afresh at each call: the first is rubbed
// until it shows "end", then the second.
void drawCurtains(Player& player) {
    const bool firstIsDrawn = player.scene().clip("windows.curtain1").shows("end");
    player.rub(firstIsDrawn ? "windows.curtain2" : "windows.curtain1");
}

// Keys and node names must match the scene's exactly, and similar keys need not share a target:
// "fr_clickNolie" and "fr_clickNolie2" tap `nolie1`, but "fr_clickNolie3" taps `nolie3`.
Walkthrough bedroom() {
    return {
        .hints =
            {{"fr_keepComicBook", tap("nolie1")}, {"fr_clickNolie", tap("nolie1")},
             {"fr_lightOff", tap("lightMC")},     {"fr_blanket", tap("blanket")},
             {"fr_moveHand", rub("hitSleep")},    {"fr_clickNolie2", tap("nolie1")},
             {"fr_turnOnLight", tap("lightMC")},  {"fr_closeCurtain", drawCurtains},

             {"fr_floor", tap("nolie1")},         {"fr_tapOnVase", tap("vase")},
             {"fr_book", tap("bookMC")},          {"fr_book2", tap("numberBook")},
             {"fr_book3", tap("novelBook")},      {"fr_placeOtherBooks", tap("hitPlaceAllBook")},
             {"fr_clickNolie3", tap("nolie3")},   {"fr_floor2", tap("nolie3")},
             {"fr_nolie", tap("nolie2")},         {"fr_clickToSay", tap("nolie2")},
             {"fr_clickDidudu", tap("didudu")},   {"fr_tapOnNolie", tap("nolie2")},

             {"fr_tapOnVudaz", tap("vudaz")},     {"fr_clickBook", tap("bookMC2")},
             {"fr_clickOnBook", tap("bookMC2")},  {"fr_clickUs", tapOneOf({"nolie2", "didudu", "vudaz"})}},
        .carrying = {{"DvudazCap", dropOn("vudaz")}, {"DdiduduCap", dropOn("didudu")}}};
}

}  // namespace

void step01Walkthroughs(Walkthroughs& all) {
    all["Step1_A"] = bedroom();
    all["Step1_B"] = {.hints = {}, .otherwise = chooseFromList("capList")};
}

}  // namespace nolie

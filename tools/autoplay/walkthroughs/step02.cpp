/*
 * Registers the hint tables for "Step2_A" and "Step2_B". Neither scene needs a deed for carrying
 * or for turns without a hint.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

Walkthrough sky() {
    return {.hints = {{"fr_clickMe", tap("nolie1")},
                      {"fr_clickForMagic", tap("vudaz")},
                      {"fr_tap", tap("didudu3")},
                      {"fr_cloud", tap("otherCloud")},
                      {"fr_nolie", tap("nolie11")},
                      {"fr_tapOnDidudu", tap("didudu11")},
                      {"fr_baby", tap("baby")}}};
}

Walkthrough dinner() {
    // Deeds that several hints share are built once, so the king's and the queen's hints accept
    // the same dishes.
    const Deed anyFood = tapOneOf({"food1", "food2", "food3"});
    const Deed anyJuice = tapOneOf({"juice1", "juice2"});
    const Deed eitherOfThem = tapOneOf({"king1", "queen"});
    // Narrows the choice to lanterns still at "appeared"; without it, a tap could go to one that
    // has already moved on while others wait.
    const auto unlit = [](Clip& lantern) { return lantern.shows("appeared"); };
    return {.hints = {{"fr_clickFood", tap("hitPlaceFood")},
                      {"fr_kingFood", anyFood},
                      {"fr_queenFood", anyFood},
                      {"fr_pray", eitherOfThem},
                      {"fr_clickUs", eitherOfThem},
                      {"fr_clickJuice", tap("hitPlaceFood")},
                      {"fr_kingJuice", anyJuice},
                      {"fr_queenJuice", anyJuice},
                      {"fr_light", tapOneOf({"light1", "light2", "light3", "light4", "light5"}, unlit)}}};
}

}  // namespace

// Assigning by name replaces an entry already held under it, so scene names must be unique across
// all the steps.
void step02Walkthroughs(Walkthroughs& all) {
    all["Step2_A"] = sky();
    all["Step2_B"] = dinner();
}

}  // namespace nolie

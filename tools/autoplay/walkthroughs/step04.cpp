/*
 * Fills the shared map with the walkthroughs of the four Step4 scenes: deeds found by a hint's
 * key, deeds found by the name of a carried copy, and a fallback. The deeds keep no progress of
 * their own; each call reads labels and frames from the player's scene afresh and makes at most
 * one tap, rub or drop. In the check-up the lotion circles link two deeds, since a circle's label
 * decides whether it is dropped on or rubbed.
 */
#include "autoplay/walkthroughs.h"

#include <fmt/core.h>

#include "stage/clip.h"

namespace nolie {
namespace {

Walkthrough bedroom() {
    return {.hints = {{"fr_clickMe", tap("queen1")},
                      {"fr_tapMaid", tap("maid2")},
                      {"fr_tapOnMe", tap("queen1")},
                      {"fr_wannaBaby", tap("hitPlaceBaby")},
                      {"fr_finalClick2", tap("queen1")}},
            .carrying = {{"Dbaby", dropOn("king2")}}};
}

/// The tool that the maid's picture shows.
void takeTheToolShown(Player& player) {
    // Built once, on the first call. A label that is not among the keys leads to no tap at all.
    static const std::map<std::string, std::string, std::less<>> tools = {
        {"fr_syrup", "syrupMC"}, {"fr_lotion", "lotionMC"},         {"fr_thermometer", "thermometerMC"},
        {"fr_aala", "aalaMC"},   {"fr_bpMachineMC", "bpMachineMC"}, {"fr_cream", "creamMC"}};
    const auto* picture = dynamic_cast<const Clip*>(player.scene().find("bubbleM.hint.mc"));
    if (!picture) return;
    if (const auto tool = tools.find(picture->label()); tool != tools.end()) player.tap(tool->second);
}

// Gives the first circle, in number order, that shows the label, or null when none does. "circle"
// finds a place to drop the lotion and "dropped" finds a dab to rub in.
Clip* circleShowing(Player& player, std::string_view label) {
    for (const char* circle :
         {"footZoom.circle1", "footZoom.circle2", "footZoom.circle3", "footZoom.circle4"}) {
        auto* spot = dynamic_cast<Clip*>(player.scene().find(circle));
        if (spot && spot->shows(label)) return spot;
    }
    return nullptr;
}

/// Rubs the lotion in, and plays a song once one is chosen.
void checkUpOtherwise(Player& player) {
    // A waiting dab goes before the music, and the return keeps it to one action a call.
    if (Clip* dab = circleShowing(player, "dropped")) {
        player.rub(fmt::format("footZoom.{}", dab->name()));
        return;
    }
    const auto* ipod = dynamic_cast<const Clip*>(player.scene().find("ipod"));
    if (ipod && ipod->frame() == 1 && player.scene().find("ipod.msc1.bar")) {
        for (const char* song : {"ipod.msc1.bar", "ipod.msc2.bar", "ipod.msc3.bar"}) {
            const auto* bar = dynamic_cast<const Clip*>(player.scene().find(song));
            // A bar on frame 2 counts as the chosen song. While no bar is there, nothing is
            // tapped.
            if (bar && bar->frame() == 2) {
                player.tap("ipod.playBtn");
                return;
            }
        }
    }
}

Walkthrough checkUp() {
    return {.hints = {{"fr_bathroom", tapOneOf({"queen1", "maid1"})},
                      {"fr_bed", tap("queen2")},
                      {"fr_random", takeTheToolShown},
                      {"fr_spoon", tap("spoonMC")},
                      {"fr_pump", tap("bpMachine.pumpMC")},
                      {"fr_applyGel", rub("hitPlaceStomach")},
                      {"fr_ultraMachine", tap("ultraMachineMC")},
                      {"fr_blanket", tap("blanket")},
                      {"fr_music", tap("musicMC")}},
            .carrying = {{"Dlotion",
                          [](Player& player) {
                              if (Clip* spot = circleShowing(player, "circle"))
                                  player.dropOn(fmt::format("footZoom.{}", spot->name()));
                          }}},
            .otherwise = checkUpOtherwise};
}

/// Pops a balloon whose letter is still wanted, and tries again when the time has run out.
void popForTheName(Player& player) {
    Node& scene = player.scene();
    if (scene.find("levelFailed")) {
        player.tap("levelFailed.btnTryAgain");
        return;
    }
    const std::pair<const char*, const char*> letters[] = {
        {"oneMC", "aMC"},  {"twoMC", "lMC"},  {"threeMC", "vMC"}, {"fourMC", "iMC"},
        {"fiveMC", "eMC"}, {"sixMC", "l1MC"}, {"sevenMC", "rMC"}};
    std::vector<std::string> wanted;
    for (const auto& [balloon, slot] : letters) {
        const auto* empty = dynamic_cast<const Clip*>(scene.find(slot));
        const bool eitherL = std::string_view(slot).starts_with("l");
        const auto* otherL =
            dynamic_cast<const Clip*>(scene.find(std::string_view(slot) == "lMC" ? "l1MC" : "lMC"));
        // Either L balloon will do while either L slot is on frame 1. With lMC on frame 2 and l1MC
        // on frame 1, twoMC is still wanted.
        const bool needed = (empty && empty->frame() == 1) || (eitherL && otherL && otherL->frame() == 1);
        const auto* body = dynamic_cast<const Clip*>(scene.find(fmt::format("{}.mc", balloon)));
        const Node* whole = scene.find(balloon);
        if (!needed || !body || body->frame() != 1 || !whole) continue;
        // The whole balloon must lie between the two heights. A box from 350 to 390 passes, while
        // one from 390 to 430 is left for a later call.
        const Rect box = whole->bounds();
        if (box.y > 20 && box.bottom() < 400) wanted.emplace_back(balloon);
    }
    // Nothing may be wanted or within reach just now, so the pick is made from a list that has
    // entries.
    if (!wanted.empty()) player.tap(player.random().pick(wanted));
}

}  // namespace

void step04Walkthroughs(Walkthroughs& all) {
    all["Step4_A"] = {.hints = {}};
    all["Step4_B"] = bedroom();
    all["Step4_C"] = checkUp();
    all["Step4_D"] = {.hints = {}, .otherwise = popForTheName};
}

}  // namespace nolie

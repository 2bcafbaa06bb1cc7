/*
 * Lays out step 7 for the runner: its five levels, what a new start keeps, and what passes to and
 * from the saved record. The scenes and the functions built here hold one Step7 by reference, so
 * they share its outfit, pot and painting. The outfit comes in from the record through
 * dressFromRecord, while the looks are read from the state at the moment they are asked for.
 */
#include "steps/step07/step7.h"

#include "steps/step07/icecream_stand.h"
#include "steps/step07/merry_go_round.h"
#include "steps/step07/pot_making.h"
#include "steps/step07/pottery_shop.h"

namespace nolie {

// Both branches set all four parts, so nothing of an outfit worn before is left over. Step 6 must
// have been played for the record to count.
void dressFromRecord(Step7& step, const GameData& record) {
    if (!record.played(6)) {
        step.currentDress = "dress1";
        step.currentShoes = "shoes1";
        step.currentWig = "wig1";
        step.currentHairband = "hairband1";
        return;
    }
    step.currentDress = record.Current_Dress;
    step.currentShoes = record.Current_Shoes;
    step.currentWig = record.Current_Wig;
    step.currentHairband = record.Current_Hairband;
}

namespace {

// The functions capture the step by reference and read it at each call, so a change of dress or
// pot needs no new map, but the step must outlive the map.
std::map<std::string, std::function<std::string()>> looksOf(Step7& step) {
    return {
        // The wardrobe draws every value that step 6 can leave in the record, its start values too.
        {"currentDress", [&step] { return step.currentDress; }},
        {"currentShoes", [&step] { return step.currentShoes; }},
        {"currentWig", [&step] { return step.currentWig; }},
        {"currentHairband", [&step] { return step.currentHairband; }},
        {"currentPot", [&step] { return step.currentPot; }},
        {"currentDesign", [&step] { return step.currentDesign; }},
        {"currentIcecream", [&step] { return step.currentIcecream; }},
    };
}

}  // namespace

StepPlan planOfStep7(Step7& step) {
    const std::vector<std::string> crowd{"crowdAmbience"};
    // Back at the shop, the children are at play by the merry-go-round.
    const std::vector<std::string> crowdAndChildren{"crowdAmbience", "allKidsLaugh"};
    return {
        .number = 7,
        .subLevels = {{"Step7_A", MusicLevel{1}, sceneOf<Step7_A>(step), crowd},
                      {"Step7_B", MusicLevel{2}, sceneOf<Step7_B>(step)},
                      {"Step7_A", MusicLevel{1}, sceneOf<Step7_A>(step), crowdAndChildren},
                      {"Step7_C", MusicLevel{1}, sceneOf<Step7_C>(step), crowd},
                      {"Step7_D", MusicLevel{1}, sceneOf<Step7_D>(step), crowd}},
        // A new start keeps the outfit of this visit and the last painting closed in the run.
        .resetScore =
            [&step] {
                // Whatever is not copied here goes back to its default, such as the blank pot and
                // design and the three autopan flags. readyPot is a shared pointer, so the same
                // painting is kept, not a copy of it.
                Step7 fresh;
                fresh.currentDress = step.currentDress;
                fresh.currentShoes = step.currentShoes;
                fresh.currentWig = step.currentWig;
                fresh.currentHairband = step.currentHairband;
                fresh.readyPot = step.readyPot;
                // Assigning into the same object keeps the references held by the other functions
                // valid.
                step = fresh;
            },
        .looks = looksOf(step),
        .initSharedObject = [&step](GameData& record) { dressFromRecord(step, record); },
        .updateSharedObject =
            [&step](GameData& record) {
                // Only these flags are written back here; the outfit travels one way, from the
                // record into the step.
                record.SHOW_AUTOPAN_H_POT = step.SHOW_AUTOPAN_H_POT;
                record.SHOW_AUTOPAN_H_DESIGN = step.SHOW_AUTOPAN_H_DESIGN;
                record.SHOW_AUTOPAN_H_COLOR = step.SHOW_AUTOPAN_H_COLOR;
            },
        .cuesBeforeReward = {"stopCrowdAmbience"},
    };
}

ScreenModule step07Module() { return stepModule(planOfStep7); }

}  // namespace nolie

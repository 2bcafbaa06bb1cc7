/*
 * Finds a panel category by its name and writes the nursery's starting items into the save record.
 */
#include "steps/step03/nursery_record.h"

#include <algorithm>

namespace nolie {

// `name` has to be in the table, as the found entry is dereferenced directly.
const NurseryCategory& nurseryCategory(std::string_view name) {
    return *std::ranges::find(kNurseryCategories, name, &NurseryCategory::name);
}

// The bed and pillow become "bed1" and "pillow1", as in a new Nursery, not the "blank" of the
// table's `resetTo`.
void resetNurseryRecord(GameData& record) {
    record.currentBed_template = "bed1";
    record.currentPillow_template = "pillow1";
    record.currentToy_template = "blank";
    record.currentLamp_template = "blank";
    record.currentSpeaker_template = "blank";
    record.currentSticker_template = "blank";
    record.currentCrib_template = "crib1";
}

}  // namespace nolie

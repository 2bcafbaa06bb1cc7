#pragma once

#include <array>
#include <string>

#include "host/game_data.h"

namespace nolie {

/// What the nursery holds, one item for each category; "blank" is nothing of that kind. An item's name is
/// its button on the panel and the label under which every picture of the nursery draws it.
struct Nursery {
    std::string currentWall = "wall1";
    std::string currentCarpet = "carpet1";
    std::string currentBed = "bed1";
    std::string currentPillow = "pillow1";
    std::string currentToy = "blank";
    std::string currentLamp = "blank";
    std::string currentSpeaker = "blank";
    std::string currentSticker = "blank";
    std::string currentCrib = "crib1";
};

/// One kind of thing on the decoration panel.
struct NurseryCategory {
    std::string_view name;  ///< the category's button and its page on the panel
    std::string Nursery::*choice;
    std::string GameData::*field;  ///< where step 5 finds it
    std::string_view resetTo;      ///< what the panel's reset puts back
    int firstButton;               ///< items from `name` + firstButton to `name` + 5 have buttons
};

inline constexpr std::array<NurseryCategory, 9> kNurseryCategories{{
    {"wall", &Nursery::currentWall, &GameData::currentWall_template, "wall1", 2},
    {"carpet", &Nursery::currentCarpet, &GameData::currentCarpet_template, "carpet1", 2},
    {"bed", &Nursery::currentBed, &GameData::currentBed_template, "blank", 2},
    {"toy", &Nursery::currentToy, &GameData::currentToy_template, "blank", 1},
    {"pillow", &Nursery::currentPillow, &GameData::currentPillow_template, "blank", 1},
    {"crib", &Nursery::currentCrib, &GameData::currentCrib_template, "crib1", 2},
    {"sticker", &Nursery::currentSticker, &GameData::currentSticker_template, "blank", 1},
    {"lamp", &Nursery::currentLamp, &GameData::currentLamp_template, "blank", 1},
    {"speaker", &Nursery::currentSpeaker, &GameData::currentSpeaker_template, "blank", 1},
}};

const NurseryCategory& nurseryCategory(std::string_view name);

/// A new start of the step: the bed, the pillow, the crib and the four small things go back to their
/// beginning in the record. The wall and the carpet stay as they were last chosen in this run.
void resetNurseryRecord(GameData& record);

}  // namespace nolie

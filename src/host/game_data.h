#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace nolie {

inline constexpr int kStepCount = 10;

/// The player's progress and choices. Screens read and write the fields directly; `SaveRecord` keeps the
/// stored ones from run to run.
struct GameData {
    /// Whether that step, 1 to 10, has been played to its end.
    bool& played(int step) { return stepsPlayed.at(static_cast<std::size_t>(step - 1)); }
    bool played(int step) const { return stepsPlayed.at(static_cast<std::size_t>(step - 1)); }

    bool operator==(const GameData&) const = default;

    // --- Stored ---

    std::array<bool, kStepCount> stepsPlayed{};
    /// The level map's strip has yet to make its first pan.
    bool showAutoPan = true;
    bool firstTimeCoin = false;
    std::int32_t Total_Coins = 0;
    std::int32_t Total_Diamonds = 0;

    /// The outfit chosen in step six, which step seven shows.
    std::string Current_Dress = "dress1";
    std::string Current_Shoes = "shoes1";
    std::string Current_Wig = "wig1";
    std::string Current_Hairband = "hairband1";

    /// These lists of steps six and seven have yet to make their first pan.
    bool SHOW_AUTOPAN_H_DRESS = true;
    bool SHOW_AUTOPAN_H_HAIRBAND = true;
    bool SHOW_AUTOPAN_H_WIG = true;
    bool SHOW_AUTOPAN_H_POT = true;
    bool SHOW_AUTOPAN_H_DESIGN = true;
    bool SHOW_AUTOPAN_H_COLOR = true;

    /// The potion chosen in step eight, which step nine shows.
    std::string Selected_Potion = "potion1";

    // --- For this run only: the nursery furnished in step three, which step five shows ---

    std::string currentWall_template = "wall1";
    std::string currentCarpet_template = "carpet1";
    std::string currentBed_template = "bed1";
    std::string currentPillow_template = "pillow1";
    std::string currentToy_template = "blank";
    std::string currentLamp_template = "blank";
    std::string currentSpeaker_template = "blank";
    std::string currentCrib_template = "crib1";
    std::string currentSticker_template = "blank";
};

}  // namespace nolie

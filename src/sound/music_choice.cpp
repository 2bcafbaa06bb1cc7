/*
 * Chooses a story step's music from a fixed table with one row per screen and one column per
 * level.
 */
#include "sound/music_choice.h"

#include <array>

namespace nolie {
namespace {

struct StepMusic {
    std::string_view screen;
    std::array<std::optional<MusicId>, 4> byLevel;
};

// Levels left out of a row hold no value, which differs from `noMusic`: the first leaves the music
// as it is, the second asks for silence.
constexpr StepMusic steps[] = {
    {"Step1", {MUSIC_STEP1A, MUSIC_STEP1B}},
    {"Step2", {MUSIC_STEP2A, MUSIC_STEP2B}},
    {"Step3", {MUSIC_STEP3A, MUSIC_STEP3B}},
    {"Step4", {MUSIC_STEP4D, MUSIC_STEP4C, MUSIC_STEP4C, noMusic}},
    {"Step5", {MUSIC_STEP5A}},
    {"Step6", {MUSIC_STEP6A, MUSIC_STEP6B}},
    {"Step7", {MUSIC_STEP7A, MUSIC_STEP7B}},
    {"Step8", {noMusic, MUSIC_STEP8B, MUSIC_STEP8C}},
    {"Step9", {noMusic, MUSIC_STEP9B}},
    {"Step10", {MUSIC_STEP10A, noMusic}},
};

}  // namespace

std::optional<MusicId> stepMusic(std::string_view screen, MusicLevel level) {
    for (const StepMusic& step : steps) {
        // The range is checked before the level, which counts from 1, becomes an index: level 3
        // reads entry 2, while 0 or 5 falls through to no value.
        if (step.screen == screen && level.value >= 1 && level.value <= std::ssize(step.byLevel)) {
            return step.byLevel[level.value - 1];
        }
    }
    return std::nullopt;
}

}  // namespace nolie

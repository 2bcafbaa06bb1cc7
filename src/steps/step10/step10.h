#pragma once

#include "steps/runner/moods.h"
#include "steps/runner/step_runner.h"

namespace nolie {

/// One kind of make-up: the colour that she wears and the colour before it, which shows beneath a new
/// colour while it is being put on. "default" is none.
struct MakeupColour {
    std::string current = "default";
    std::string previous = "default";
};

/// Step 10: her room, where Bruno hides and the child dresses her; the make-up at her mirror; the room
/// again, and her basket; then the wood, the huntsman and her flight, on into the finale. What she
/// chooses lasts for this visit only.
struct Step10 : StepState {
    std::string currentDress = "default";
    std::string currentShoes = "default";
    std::string currentHairband = "default";  ///< or the one Bruno fetches, or "hairband2" to "hairband6"
    std::string currentBasket = "default";
    MakeupColour mascara;
    MakeupColour eyeliner;
    MakeupColour eyeshadow;
    MakeupColour powder;
    MakeupColour lipstick;
    /// Bruno's splash has wet her, and no dress has dried her yet.
    bool wet = false;
    /// The dress list has not yet made its first pan in this visit.
    bool SHOW_AUTOPAN_H_DRESS = true;
};

/// How the princess waits, wherever she is: she watches, then frets, and swings between the two. A pose
/// with something in her arms waits on the frames after it ("normal_dove", "watch_dove", "tense_dove").
Moods princessWaits();

/// The red hairband that Bruno fetches from the mirror; the panel's are numbered after it.
inline constexpr std::string_view kFetchedHairband = "hairband1";

/// The bow that she wears for a hairband.
std::string bowOf(std::string_view hairband);

StepPlan planOfStep10(Step10& step);

ScreenModule step10Module();

}  // namespace nolie

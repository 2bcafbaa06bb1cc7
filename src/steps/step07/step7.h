#pragma once

#include "steps/runner/step_runner.h"
#include "steps/step07/painting.h"

namespace nolie {

/// Step 7: the carnival. The witch becomes the potter lady and the princess makes her first pot; the
/// child shapes, fires and paints a pot of her own, which the shop then shows; five children ride the
/// merry-go-round; and the lady serves an ice cream at her stand while she tries to charm the king.
struct Step7 : StepState {
    // What she wears is what step 6 chose, once step 6 has been played to its end.
    std::string currentDress = "dress1";
    std::string currentShoes = "shoes1";
    std::string currentWig = "wig1";
    std::string currentHairband = "hairband1";

    /// The pot as the child made it: its shape, its design and the strokes painted on it.
    std::string currentPot = "blank";
    std::string currentDesign = "blank";
    /// The strokes of the last painting closed in the run: the shop shows them on the pot.
    std::shared_ptr<Painting> readyPot = std::make_shared<Painting>();
    std::string currentIcecream = "icecream1";

    /// Each list of the pot making glides slowly the first time that it opens in a play of the step.
    bool SHOW_AUTOPAN_H_POT = true;
    bool SHOW_AUTOPAN_H_DESIGN = true;
    bool SHOW_AUTOPAN_H_COLOR = true;
};

/// Dresses her from the record: step 6's outfit once it has been played, otherwise the first of each.
void dressFromRecord(Step7& step, const GameData& record);

/// The step's scenes, music and looks.
StepPlan planOfStep7(Step7& step);

ScreenModule step07Module();

}  // namespace nolie

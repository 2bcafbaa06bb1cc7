#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step04/step4.h"

namespace nolie {

/// The balloons of the princess's name. The child pops them to catch L-I-R-A-V-E-L before the time bar
/// runs out; when it does, a card offers to try again.
class Step4_D : public StepScene {
public:
    Step4_D(StepRunner& runner, Step4& state);

    /// The name, and the balloons that carry its letters.
    static constexpr std::string_view kName = "liravel";

private:
    struct Balloon {
        Clip& clip;
        char letter;  ///< 0 for one without a letter
    };

    void decideFirstAction() override;
    void onEnter() override;
    void popBalloon(Balloon& balloon);
    /// The slot that a caught letter goes to, if one is still empty.
    Clip* emptySlotFor(char letter);
    void nameFound();
    void setLettersAgain();
    void levelFailedF();
    void miniGameCompleted();

    Step4& step;
    std::vector<Balloon> balloonArray;
    /// One for each letter of the name, in its order; the second L's is "l1MC".
    std::vector<Clip*> slots;
    std::vector<Clip*> finalArray;
    Clip& timerMC = clip("timerMC");
    Clip& soundMC = clip("soundMC");
    Clip* levelFailed = nullptr;

    int timerCntr = 0;
    bool isTimerOn = false;
    bool busy = false;  ///< from the bar's warning until the card is up
    bool isFirstClicked = false;
    bool won = false;
};

}  // namespace nolie

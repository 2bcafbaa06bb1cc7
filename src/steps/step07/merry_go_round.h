#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step07/step7.h"

namespace nolie {

/// The merry-go-round. The child seats five children on its five horses, one at each stop of its first
/// turn and in any order; then pulls the handle, and the ride goes round while the riders cheer.
class Step7_C : public StepScene {
public:
    Step7_C(StepRunner& runner, Step7& state);

private:
    void decideFirstAction() override;
    void onEnter() override;
    void drawHorsesByDepth();
    void tellRound();
    void pickChild(const std::string& name);
    void seatChild(const std::string& copy);
    void stopAt(Clip& round, bool pointAgain);
    void showChar();
    void showHandP();
    void showHandPointerF();
    void iconCame();
    void pullHandle();
    void backToMainScreen();

    static constexpr int kHorses = 5;

    Step7& step;
    Clip& roundMC = clip("roundMC");
    Clip& iconMC = clip("iconMC");
    Clip& handle1 = clip("handle1");
    Clip& dad3 = clip("dad3");

    std::array<std::string, kHorses> horseChar{"blank", "blank", "blank", "blank", "blank"};
    std::vector<std::string> handArray{"kayla", "jake", "akito", "rose", "nolie"};
    int dropCntr = 0;
    bool showHandPointer = false;
    int showHandPointerCntr = 0;
    int loopCnt = 0;
    int laughCnt2 = 0;
};

}  // namespace nolie

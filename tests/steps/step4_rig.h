#pragma once

#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step04/step4.h"

namespace nolie {

/// A scene of step 4 by itself, entered as the step's state says, with its real plan and art.
class Step4Test : public testing::Test {
protected:
    ~Step4Test() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void enter(int subLevel) {
        step.currentLevel = subLevel;
        rig.start(step, step04Plan(step));
    }
    Node& scene() { return rig.scene(); }
    Clip& clipOf(std::string_view path) { return scene().clip(path); }
    long count(std::string_view cue) { return std::ranges::count(rig.cues, cue); }
    /// Lets the story run until that bubble is up.
    void await(std::string_view bubble) {
        for (int frame = 0; frame < 600 && !clipOf(bubble).shows("canAct"); ++frame) stage.runFrames(1);
    }

    Step4 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

}  // namespace nolie

#pragma once

#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step08/step8.h"

namespace nolie {

/// Step 8 at one of its sub-levels, played by taps at the middles of its children.
class Step8Rig : public testing::Test {
protected:
    void startAt(int subLevel, std::string potion = "default") {
        step.currentLevel = subLevel;
        step.selectedPotion = std::move(potion);
        rig.start(step, step08Plan(step));
    }
    ~Step8Rig() override { EXPECT_THAT(rig.stage().faults(), testing::IsEmpty()); }

    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    /// Runs frames until it holds, at most so many; says whether it came.
    bool runUntil(const std::function<bool()>& done, int frames = 600) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            rig.stage().runFrames(1);
        }
        return done();
    }
    /// A bubble shows that key's picture and can be answered.
    bool asked(std::string_view key) {
        for (const char* bubble : {"hintH", "hintO"}) {
            const Node* found = rig.scene().find(bubble);
            const auto* shown = dynamic_cast<const Clip*>(found);
            if (shown && shown->shows("canAct") && shown->clip("hint").label() == key) return true;
        }
        return false;
    }
    /// Waits for the request, then taps there.
    void answer(std::string_view key, std::string_view path) {
        ASSERT_TRUE(runUntil([&] { return asked(key); })) << "nobody asked for " << key;
        rig.tap(path);
        rig.stage().runFrames(1);
    }
    /// Waits for the hand to point so, then taps there.
    void followHand(std::string_view label, std::string_view path) {
        ASSERT_TRUE(runUntil([&] { return clip("hand1").label() == label; })) << "no hand for " << label;
        rig.tap(path);
        rig.stage().runFrames(1);
    }
    long count(std::string_view cue) const { return std::ranges::count(rig.cues, cue); }

    Step8 step;
    SceneRig rig;
};

}  // namespace nolie

#include "steps/step06/dressup_room.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

// Kept waiting with her flower pot in her arms, the princess grows tense and then sobs, and on, and keeps
// holding it all the while: her waiting moods stand on the frames after "normal_flower".
TEST(Step6RoomFlowerMoodsTest, KeptWaitingSheGrowsTenseThenSobsStillHoldingHerFlower) {
    Step6 step;
    SceneRig rig;
    step.currentLevel = 3;
    rig.start(step, planOfStep6(step));
    Stage& stage = rig.stage();
    Clip* princess = nullptr;
    for (int frame = 0; frame < 600 && !princess; ++frame) {
        if (rig.scene().clip("hand1").frame() == 2) rig.tap("doorMC");
        if (rig.scene().clip("nolie2").shows("normal_flower")) princess = &rig.scene().clip("nolie2");
        stage.runFrames(1);
    }
    ASSERT_NE(princess, nullptr) << "she never came in with her flower";
    std::vector<std::string> moods{"normal_flower"};
    for (int frame = 0; frame < 400; ++frame) {
        stage.runFrames(1);
        if (std::string label(princess->label()); label != moods.back()) moods.push_back(label);
    }
    ASSERT_GE(moods.size(), 3U);
    EXPECT_THAT(std::vector(moods.begin(), moods.begin() + 3),
                testing::ElementsAre("normal_flower", "tense_flower", "sobbing_flower"));
    EXPECT_THAT(moods, testing::Each(testing::AnyOf("normal_flower", "tense_flower", "sobbing_flower")));
    EXPECT_THAT(stage.faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace nolie

#include "steps/step10/forest.h"

#include <gmock/gmock.h>

#include "sound/cue_length.h"
#include "steps/scene_rig.h"

namespace nolie {
namespace {

class ForestTest : public testing::Test {
protected:
    ~ForestTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void SetUp() override {
        step.currentLevel = 5;
        rig.start(step, planOfStep10(step));
    }
    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    void answer(std::string_view target, int frames) {
        stage.runFrames(frames);
        rig.tap(target);
    }
    /// From her arrival to the huntsman standing up again.
    void untilHeStandsUp() {
        answer("nolie1", 30);  // "fr_clickMe": she picks flowers, and the shadow stirs
        answer("nolie1", 30);  // the hand on her: he comes out, and the fight
        answer("dove1", 160);  // "fr_dove"
        answer("nolie1", 2);   // the dove into her arms
        answer("hitPlaceFeltHunter", 20);
        answer("hitPlaceKeepHunter", 2);
    }

    Step10 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(ForestTest, TheHuntsmanTakesNoTapsAndAnEarlyTapOnHerIsNotServed) {
    untilHeStandsUp();
    rig.tap("hunter1");
    EXPECT_TRUE(clip("hunter1").shows("normal"));
    EXPECT_TRUE(clip("nolie1").shows("normal_dove"));
    // The bubble of the key before stands down at the drop, so this tap comes too early.
    rig.tap("nolie1");
    EXPECT_TRUE(clip("nolie1").shows("normal_dove"));
    answer("nolie1", 12);
    EXPECT_TRUE(clip("nolie1").shows("whatAreYouDoing"));
}

TEST_F(ForestTest, TheFallenHuntsmanIsTakenWhereHeLiesAndAsLargeAsHeIs) {
    answer("nolie1", 30);
    answer("nolie1", 30);
    answer("dove1", 160);
    answer("nolie1", 2);
    stage.runFrames(20);
    // Most of the area, and its middle, where the hand points, lie on him.
    const Rect area = rig.scene().child("hitPlaceFeltHunter").bounds();
    const Node& lying = clip("hunter1");
    EXPECT_TRUE(lying.drawsAt(area.centre()));
    int onHim = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column)
            onHim += lying.drawsAt(
                {area.x + area.width * (column + 0.5F) / 5, area.y + area.height * (row + 0.5F) / 3});
    }
    EXPECT_GE(onHim, 10);
    // And he is carried at the size he lies.
    const float lyingScale = clip("hunter1").puppet()->toStage().meanScale();
    rig.tap("hitPlaceFeltHunter");
    Node* carried = stage.pointer().dragged();
    ASSERT_NE(carried, nullptr);
    EXPECT_NEAR(carried->puppet()->toStage().meanScale(), lyingScale, 0.01F);
}

TEST_F(ForestTest, SheRunsAndTheStepHandsOverToTheFinale) {
    untilHeStandsUp();
    answer("nolie1", 12);   // "fr_clickMe2"
    answer("nolie1", 120);  // "fr_clickMe3", after his apology and her shock
    answer("nolie1", 140);  // "fr_clickMe4", after his request
    // When each cue is sent, and when the finale is asked for.
    std::map<std::string, int> sentAt;
    int handedOverAt = -1;
    for (int frame = 0; frame < 200 && handedOverAt < 0; ++frame) {
        const std::size_t before = rig.cues.size();
        stage.runFrames(1);
        for (std::size_t cue = before; cue < rig.cues.size(); ++cue) sentAt[rig.cues[cue]] = frame;
        // She has run off, and does not come back while the dove follows her.
        if (const Node* her = rig.screensRequested.empty() ? rig.scene().find("nolie1") : nullptr;
            her && sentAt.contains("birdFlap")) {
            EXPECT_LT(her->bounds().right(), 0) << frame;
        }
        if (!rig.screensRequested.empty()) handedOverAt = frame;
    }
    // The dove's wings, which wait for his words to end, are heard whole before the finale.
    const int wordsEnd = sentAt.at("runRun") + cueLength("runRun")->frames;
    EXPECT_GE(handedOverAt, std::max(sentAt.at("birdFlap"), wordsEnd) + cueLength("birdFlap")->frames);
    EXPECT_TRUE(step.levelupDone);
    EXPECT_THAT(rig.screensRequested, testing::ElementsAre("Climax"));
}

}  // namespace
}  // namespace nolie

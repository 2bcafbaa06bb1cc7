#include "steps/step08/comic.h"

#include "steps/step8_rig.h"

namespace nolie {
namespace {

using Step8Comic = Step8Rig;

// The comic waits for the witch to be tapped once the hand shows, plays through by itself, and the garden
// follows with no music of its own; the chamber and the brewing have theirs.
TEST_F(Step8Comic, OneTapOnTheWitchPlaysTheComicThroughToTheSilentGarden) {
    startAt(1);
    EXPECT_EQ(rig.musicLevels.back(), MusicLevel{1});
    EXPECT_THAT(rig.cues, testing::Contains("sky"));
    rig.stage().runFrames(5);
    rig.tap("comic.witch");  // too soon: the hand does not show yet
    EXPECT_EQ(clip("comic").frame(), 1);

    followHand("click_witch", "comic.witch");
    const int started = clip("comic").frame();
    EXPECT_GT(started, 1);
    rig.tap("comic.witch");  // once it plays, taps neither restart nor hurry it
    EXPECT_EQ(clip("comic").frame(), started);

    const std::size_t levels = rig.musicLevels.size();
    ASSERT_TRUE(runUntil([&] { return step.currentLevel == 2; }, 120));
    EXPECT_EQ(rig.musicLevels.size(), levels);
    EXPECT_THAT(rig.cues,
                testing::IsSupersetOf({"nolie_shock", "magic2", "dove_appear", "witch_laugh", "swish"}));
    EXPECT_THAT(rig.cues, testing::Contains("nature"));

    for (const auto& [subLevel, music] :
         {std::pair{3, MusicLevel{3}}, {4, MusicLevel{2}}, {5, MusicLevel{3}}}) {
        step.currentLevel = subLevel;
        step.selectedPotion = "potion1";
        rig.runner().startLevel();
        EXPECT_EQ(rig.musicLevels.back(), music) << subLevel;
    }
    rig.runner().resetScore();
    EXPECT_EQ(step.currentLevel, 1);
    EXPECT_EQ(step.selectedPotion, "default");
}

}  // namespace
}  // namespace nolie

#include "steps/step04/balloons.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "steps/step4_rig.h"

namespace nolie {
namespace {

constexpr const char* kBalloons[] = {"oneMC",   "twoMC",   "threeMC", "fourMC", "fiveMC",  "sixMC",
                                     "sevenMC", "eightMC", "nineMC",  "tenMC",  "elevenMC"};

class BalloonsTest : public Step4Test {
protected:
    BalloonsTest() {
        step.isPregnent = false;
        enter(4);
    }

    /// Lets the balloon float on until it is well within the stage.
    void floatUp(std::string_view balloon) {
        for (int frame = 0; frame < 400; ++frame, stage.runFrames(1)) {
            const Rect box = scene().child(balloon).bounds();
            const bool clear = std::ranges::none_of(kBalloons, [&](const char* other) {
                return other != balloon && scene().child(other).bounds().contains(box.centre());
            });
            if (box.y > 40 && box.bottom() < 400 && clear) return;
        }
    }
    void pop(std::string_view balloon) {
        floatUp(balloon);
        rig.tap(balloon);
    }
    /// Pops every letter balloon whose letter is still wanted, until the name is found.
    void catchTheName() {
        for (int frame = 0; frame < 600 && clipOf("soundMC").frame() == 1; ++frame) {
            for (const char* balloon :
                 {"oneMC", "twoMC", "threeMC", "fourMC", "fiveMC", "sixMC", "sevenMC"}) {
                const Rect box = scene().child(balloon).bounds();
                if (box.y > 30 && box.bottom() < 400 && clipOf(fmt::format("{}.mc", balloon)).frame() == 1)
                    rig.tap(box.centre());
            }
            stage.runFrames(1);
        }
    }
    void runOutOfTime() {
        for (int frame = 0; frame < 500 && !scene().find("levelFailed"); ++frame) stage.runFrames(1);
    }
    /// Taps every letter balloon on the stage, on each of so many frames.
    void tapAllLetters(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (const char* balloon :
                 {"oneMC", "twoMC", "threeMC", "fourMC", "fiveMC", "sixMC", "sevenMC"}) {
                const Rect box = scene().child(balloon).bounds();
                if (kStage.contains(box.centre())) rig.tap(box.centre());
            }
            stage.runFrames(1);
        }
    }
};

TEST_F(BalloonsTest, ACaughtLetterFillsItsSlotAndWinsTimeBackButNotBeyondTheStart) {
    Clip& bar = clipOf("timerMC");
    stage.runFrames(120);  // the bar has moved on four times
    EXPECT_EQ(bar.frame(), 5);
    pop("fourMC");  // the i
    EXPECT_EQ(clipOf("iMC").frame(), 2);
    EXPECT_EQ(bar.frame(), 1);
    EXPECT_EQ(count("balloon"), 1);

    // The L fills its first slot. Tapped again while it pops, the balloon pops nothing more but still
    // offers its letter to the second slot; a third L changes nothing.
    pop("twoMC");
    EXPECT_EQ(clipOf("lMC").frame(), 2);
    EXPECT_EQ(clipOf("l1MC").frame(), 1);
    rig.tap("twoMC");
    EXPECT_EQ(count("balloon"), 2);
    EXPECT_EQ(clipOf("l1MC").frame(), 2);
    stage.runFrames(60);
    floatUp("sixMC");
    const int barBefore = bar.frame();
    rig.tap("sixMC");
    EXPECT_EQ(count("balloon"), 3);
    EXPECT_EQ(bar.frame(), barBefore);
}

TEST_F(BalloonsTest, TheTimerHoldsWhileTheGameIsPaused) {
    stage.runFrames(60);
    Clip& bar = clipOf("timerMC");
    const int before = bar.frame();
    rig.paused = true;
    stage.runFrames(200);
    EXPECT_EQ(bar.frame(), before);
    rig.paused = false;
    stage.runFrames(30);
    EXPECT_EQ(bar.frame(), before + 1);
}

TEST_F(BalloonsTest, WhenTimeRunsOutOnlyTheCardsButtonCountsAndTryingAgainStartsAfresh) {
    // From the bar's warning on, the game can no longer be won.
    for (int frame = 0; frame < 400 && clipOf("timerMC").frame() < 13; ++frame) stage.runFrames(1);
    tapAllLetters(20);
    EXPECT_EQ(count("balloon"), 0);
    runOutOfTime();
    ASSERT_NE(scene().find("levelFailed"), nullptr);
    EXPECT_EQ(count("timeOver"), 1);
    EXPECT_EQ(clipOf("timerMC").frame(), 16);

    // The balloons float on under the card, but none of them pops.
    tapAllLetters(100);
    EXPECT_EQ(count("balloon"), 0);
    for (const char* slot : {"lMC", "iMC", "rMC", "aMC", "vMC", "eMC", "l1MC"})
        EXPECT_EQ(clipOf(slot).frame(), 1);

    rig.cues.clear();
    rig.tap("levelFailed.btnTryAgain");
    EXPECT_EQ(scene().find("levelFailed"), nullptr);
    EXPECT_EQ(clipOf("timerMC").frame(), 1);
    EXPECT_EQ(step.currentLevel, 4);
    EXPECT_FALSE(step.miniGameDone);
    EXPECT_THAT(rig.cues, testing::Contains("click"));
    EXPECT_EQ(rig.musicLevels.back(), MusicLevel{2});

    // The new game can be won.
    catchTheName();
    EXPECT_EQ(count("name"), 1);
}

TEST_F(BalloonsTest, FindingTheNameLeadsBackToTheBedroomWithTheBirthsTune) {
    catchTheName();
    EXPECT_EQ(count("name"), 1);
    stage.runFrames(45);
    EXPECT_TRUE(step.miniGameDone);
    EXPECT_EQ(step.currentLevel, 2);
    EXPECT_EQ(rig.musicLevels.back(), MusicLevel{3});
    EXPECT_NE(scene().find("queen1"), nullptr);
}

}  // namespace
}  // namespace nolie

/*
 * Plays the cap game of Step1 from the tap that brings the list in to the return to level 1. The
 * tests pan and scroll the list, pick caps onto the pointer and drop them on the slots in the
 * book, then read list positions, slot labels and recorded cues. conjure stops as the list starts
 * to slide and openList goes on until it rests; the frame counts matter, since several tests act
 * in the middle of a movement.
 */
#include "steps/step01/cap_game.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

using testing::ElementsAre;

// Indexed by cap number less one: cap 1 belongs to fourMC and cap 7 to fiveMC.
constexpr std::array kSlotOfCap{"fourMC", "twoMC", "sevenMC", "sixMC", "threeMC", "oneMC", "fiveMC"};
constexpr Point kOnList{730, 300};

class CapGameTest : public testing::Test {
protected:
    ~CapGameTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    /// Up to the frame on which the list begins to slide in.
    void conjure() {
        step.currentLevel = 2;
        const SubLevel capGame{"Step1_B", MusicLevel{2}, sceneOf<Step1_B>(step)};
        // Both places in the plan hold the cap game, so the level 2 set above and the level 1 that
        // the game ends on each have a sublevel.
        rig.start(step, {.subLevels = {capGame, capGame}, .resetScore = {}, .looks = {{"currentHair", [] {
                                                                                           return "two";
                                                                                       }}}});
        stage.runFrames(20);
        rig.tap("didudu");
        stage.runFrames(15);
    }
    void openList() {
        conjure();
        stage.runFrames(48);
    }

    Node& list() { return rig.scene().child("capList"); }
    Node& cap(int number) { return list().child("ScrollMC_Cap_Step1.hat" + std::to_string(number)); }
    Clip& slotOf(int number) { return rig.scene().child("book").clip(kSlotOfCap[number - 1]); }
    std::string held() { return stage.pointer().dragged() ? stage.pointer().dragged()->name() : ""; }
    void give(int number) {
        // Scrolls the cap towards the height of kOnList, but not beyond the list's range. A cap at
        // y 200 would ask for 300 - 200 = 100 and gets 75. The tap then uses the cap's own bounds,
        // so it hits wherever the clamp has left it.
        list().setY(std::clamp(kOnList.y - cap(number).y(), -140.0F, 75.0F));
        rig.tap(cap(number).bounds().centre());
        rig.tap(slotOf(number).bounds().centre());
    }

    Step1 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(CapGameTest, TheFirstPanOfARunCannotBeInterrupted) {
    conjure();
    stage.runFrames(10);
    // Pressed and not released, while the pan is still running; the list must come to rest at 84.2
    // all the same.
    stage.pointer().press(kOnList, 0);
    stage.runFrames(40);
    EXPECT_FLOAT_EQ(list().y(), 84.2F);
    EXPECT_FALSE(step.SHOW_AUTOPAN);
}

TEST_F(CapGameTest, APressCannotStrandTheListWhileItSlidesInOnALaterVisit) {
    step.SHOW_AUTOPAN = false;
    conjure();
    stage.runFrames(2);
    // These two checks make sure that the press lands on the list and that the slide is
    // unfinished; otherwise the test would pass without trying anything.
    ASSERT_TRUE(stage.targetAt(kOnList).isWithin(list()));
    ASSERT_NE(list().x(), 600.5F);
    stage.pointer().press(kOnList, 0);
    stage.runFrames(10);
    EXPECT_FLOAT_EQ(list().x(), 600.5F);
}

TEST_F(CapGameTest, AScrollPicksNothingAndBringsTheLastCapWhollyOntoTheStage) {
    openList();
    rig.stroke({730, 400}, {730, 130}, 3);
    stage.runFrames(60);
    EXPECT_EQ(held(), "");
    EXPECT_LT(cap(7).bounds().bottom(), kStage.height - 10);
    rig.tap(cap(7).bounds().centre());
    EXPECT_EQ(held(), "Dhat7");
}

TEST_F(CapGameTest, ACapStaysOnTheFingerUntilItsOwnDwarfIsTapped) {
    openList();
    rig.tap(cap(1).bounds().centre());
    // Cleared after the pick, so the exact list at the end also shows that the wrong dwarfs, the
    // second cap and the stroke gave no cue.
    rig.cues.clear();
    for (int other = 2; other <= 7; ++other) rig.tap(slotOf(other).bounds().centre());
    rig.tap(cap(2).bounds().centre());
    rig.stroke(kOnList, kOnList - Point{0, 100}, 4);
    EXPECT_EQ(held(), "Dhat1");
    EXPECT_FLOAT_EQ(list().y(), 84.2F);

    rig.tap(slotOf(1).bounds().centre());
    rig.tap(cap(1).bounds().centre());  // its empty place
    EXPECT_EQ(held(), "");
    EXPECT_THAT(rig.cues, ElementsAre("right"));
}

TEST_F(CapGameTest, AfterTwoQuickDropsEachDwarfFinishesHisOwnLaugh) {
    openList();
    give(1);
    stage.runFrames(10);
    give(2);
    stage.runFrames(30);
    // The first dwarf has had 40 frames and is done; the second has had 30 and still laughs. A
    // timer shared by the two would mix up these states.
    EXPECT_EQ(slotOf(1).label(), "done");
    EXPECT_EQ(slotOf(2).label(), "exp");
    stage.runFrames(20);
    EXPECT_EQ(slotOf(2).label(), "done");
}

TEST_F(CapGameTest, AWaitingCapJittersAndAPickPutsItBack) {
    openList();
    // Counts the caps that are away from their resting x of 133.
    const auto strays = [&] {
        return std::ranges::count_if(std::array{1, 2, 3, 4, 5, 6, 7},
                                     [&](int each) { return cap(each).x() != 133; });
    };
    EXPECT_EQ(strays(), 0);
    stage.runFrames(20);
    EXPECT_EQ(strays(), 1);
    rig.tap(cap(1).bounds().centre());
    // Looked at on every frame, because a jitter that came and went would escape a single check at
    // the end.
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(strays(), 0);
        stage.runFrames();
    }
}

TEST_F(CapGameTest, TheSeventhCapBringsTheCrowdThenNolieThenTheBedroom) {
    openList();
    for (int number = 1; number <= 7; ++number) give(number);
    rig.tap(kOnList);  // must not stop the list on its way out
    stage.runFrames(30);
    EXPECT_EQ(rig.scene().find("capList"), nullptr) << "gone at the end of its slide";

    rig.cues.clear();
    stage.runFrames(109);
    EXPECT_THAT(rig.cues, ElementsAre("crowd"));
    const Clip& nolie = rig.scene().clip("nolie");
    EXPECT_FALSE(nolie.visible());
    for (int frame = 0; frame < 30 && !nolie.shows("laugh"); ++frame) stage.runFrames();
    // The game is over 30 frames after the laugh begins: 29 leave miniGameDone unset and the next
    // one sets it.
    stage.runFrames(29);
    EXPECT_THAT(rig.cues, ElementsAre("crowd", "superb", "laugh"));
    EXPECT_FALSE(step.miniGameDone);
    stage.runFrames();
    EXPECT_TRUE(step.miniGameDone);
    EXPECT_EQ(step.currentLevel, 1);
}

}  // namespace
}  // namespace nolie

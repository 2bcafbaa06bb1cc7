/*
 * Drives the level map by presses, moves and counted frames, and checks its pan, its pointing
 * hand, its scrolling and its moving scenery. Each test begins with a first run, in which the map
 * pans by itself. Those about a later visit write a record, save it and launch again; the store
 * outlives the restart, so the new game reads it.
 */
#include "menus/menu_rig.h"

namespace nolie {
namespace {

using testing::ElementsAre;

class LevelMap : public MenuRig {
protected:
    LevelMap() { launch("LevelSelection"); }

    /// A later run, in which the steps marked 'x' have been played.
    void returnHavingPlayed(std::string_view steps) {
        // The record is changed in the running game, saved, then read by a new one, so the save
        // must come before the launch. Steps beyond the end of the string keep their state: an
        // empty string changes none.
        GameData& record = host().gameData();
        record.showAutoPan = false;
        for (std::size_t index = 0; index < steps.size(); ++index)
            record.stepsPlayed.at(index) = steps[index] == 'x';
        host().updateSharedObject();
        launch("LevelSelection");
    }
    float stripX() { return child("ScrollMC").x(); }
    Node* handOn(int step) { return iconOf(step).find("hPointer"); }
    std::string hitOf(int step) { return "Step" + std::to_string(step) + "Hit"; }
    Node& iconOf(int step) { return child("step" + std::to_string(step)); }
};

TEST_F(LevelMap, PansOnEveryVisitUntilOnePanHasEnded) {
    EXPECT_FLOAT_EQ(stripX(), -800);
    stage().runFrames(10);
    tap(Point{400, 20});
    stage().runFrames(60);
    EXPECT_LT(stripX(), -300) << "the press stopped it";
    EXPECT_FALSE(handOn(1));

    launch("LevelSelection");
    const float restingY = iconOf(1).y();
    // An unbroken pan holds the icon still and the hand back for 39 frames. The hand is there by
    // frame 41, and the next launch starts at rest.
    stage().runFrames(39);
    EXPECT_EQ(iconOf(1).y(), restingY);
    EXPECT_FALSE(handOn(1));
    stage().runFrames(2);
    EXPECT_TRUE(handOn(1));

    launch("LevelSelection");
    EXPECT_FLOAT_EQ(stripX(), 0);
}

TEST_F(LevelMap, TheHandBringsTheFirstUnplayedStepIntoViewAndLeadsToIt) {
    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE(step);
        std::string played(kStepCount, 'x');
        // The last step stays unplayed too, so the hand has to choose the first of two gaps: step
        // 3 gives xx-xxxxxx-.
        played.at(step - 1) = played.back() = '-';
        returnHavingPlayed(played);
        ASSERT_TRUE(handOn(step));
        EXPECT_EQ(handOn(step)->scaleX() < 0, step > 1);
        const Rect icon = child(hitOf(step)).bounds();
        EXPECT_GE(icon.x, 0);
        EXPECT_LE(icon.right(), kStage.width);

        tap(handOn(step)->bounds().centre());
        EXPECT_EQ(host().requiredScreen(), "Step" + std::to_string(step));
    }
    returnHavingPlayed("xxxxxxxxxx");
    for (int step = 1; step <= kStepCount; ++step) EXPECT_FALSE(handOn(step));
    EXPECT_FLOAT_EQ(stripX(), 0);
}

TEST_F(LevelMap, TellsATapFromAScroll) {
    struct Stroke {
        std::vector<Point> moves;
        Point end;
        bool isTap;
    };
    // Moves and end are offsets from the press, not from one another. Ending 5 away on both axes
    // is still a tap and 6 on either is not; straying 9 and coming back is forgiven, straying 20
    // is not.
    for (const Stroke& stroke : std::vector<Stroke>{{{}, {0, 0}, true},
                                                    {{{-9, 0}, {5, 5}}, {5, 5}, true},
                                                    {{{-6, 0}}, {-6, 0}, false},
                                                    {{{0, 6}}, {0, 6}, false},
                                                    {{{-9, 0}, {-20, 0}, {0, 0}}, {0, 0}, false}}) {
        returnHavingPlayed("");
        const Point start{400, 340};
        game().press(start, 0);
        for (const Point move : stroke.moves) game().move(start + move, 0);
        game().release(start + stroke.end, 0);
        EXPECT_EQ(host().requiredScreen(), stroke.isTap ? "Step3" : "LevelSelection") << stroke.moves.size();
    }
}

TEST_F(LevelMap, AFlickOnTheOpenSkyReachesTheLastStepWhichIsNotInThisBuild) {
    returnHavingPlayed("");
    game().press({600, 30}, 0);
    // Six moves of 50 to the left, a frame apart. The finger covers 300 but the strip ends at
    // -840, so it glides on after the release.
    for (float x = 550; x >= 300; x -= 50) {
        stage().runFrames();
        game().move({x, 30}, 0);
    }
    game().release({300, 30}, 0);
    stage().runFrames(200);
    EXPECT_FLOAT_EQ(stripX(), -840);
    EXPECT_LE(child(hitOf(10)).bounds().right(), kStage.width);

    tap(hitOf(10));
    EXPECT_EQ(host().requiredScreen(), "LevelSelection");
    tap(middleOf(hitOf(9)));
    EXPECT_EQ(host().requiredScreen(), "Step9");
}

TEST_F(LevelMap, TheIconsFloatWithinTheirRangeAndTheCloudComesRound) {
    returnHavingPlayed("");
    // Sets are sorted, so the first and last entries are the extremes reached in the 5000 frames.
    std::set<float> iconYs, cloudXs;
    for (int frame = 0; frame < 5000; ++frame) {
        stage().runFrames();
        iconYs.insert(iconOf(9).y());
        cloudXs.insert(child("cloudMC").x());
    }
    EXPECT_FLOAT_EQ(*iconYs.begin(), 347.1F);
    EXPECT_FLOAT_EQ(*iconYs.rbegin(), 387.1F);
    EXPECT_FLOAT_EQ(*cloudXs.begin(), -222);
    EXPECT_FLOAT_EQ(*cloudXs.rbegin(), 1816);
}

TEST_F(LevelMap, AStarFallsTowardsTheMiddleThreeHundredFramesAfterTheLast) {
    for (int star = 0; star < 6; ++star) {
        cues().clear();
        // The wait starts when the last star has gone, so a round takes 300 + 22 = 322 frames.
        stage().runFrames(299);
        EXPECT_FALSE(find("StarMC"));
        stage().runFrames();
        EXPECT_EQ(child("StarMC").scaleX() < 0, child("StarMC").x() >= 400);
        stage().runFrames(22);
        EXPECT_THAT(cues(), ElementsAre("fallingStar"));
        EXPECT_FALSE(find("StarMC"));
    }
}

}  // namespace
}  // namespace nolie

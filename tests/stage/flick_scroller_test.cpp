/*
 * Drags, flicks and taps a column under a FlickScroller and checks where it comes to rest. The
 * fixture puts the column on a real stage and sends finger events through the stage's pointer,
 * while time passes only when a test runs frames. That is why a release right after a move is no
 * throw, and why a test can look at the column in mid-glide.
 */
#include "stage/flick_scroller.h"

#include <gtest/gtest.h>

#include "stage/shape.h"
#include "steps/scene_rig.h"

namespace nolie {
namespace {

/// A column 1000 long in a window from y 50 to 450, so that it rests between -550 and 50.
class FlickScrollerTest : public testing::Test {
protected:
    FlickScrollerTest() {
        resize(1000);
        column->setName("column");
        column->setY(50);
        stage.root().add(column);
    }

    void resize(float length) {
        column->graphics = {{{{}, 0, {{0, 0}, {100, 0}, {100, length}, {0, length}}}}};
    }
    void press(float y) { stage.pointer().press({50, y}, 0); }
    void move(float y) { stage.pointer().move({50, y}, 0); }
    void release() { stage.pointer().release(stage.pointer().position(), 0); }
    // Ten seconds of frames, enough for a glide or a spring back to come to rest.
    float settled() {
        stage.runFrames(10 * Stage::kFramesPerSecond);
        return column->y();
    }

    SceneRig rig;
    Stage& stage = rig.stage();
    std::shared_ptr<Shape> column = stage.make<Shape>();
    bool locked = false;
    // The lock is asked through the lambda, so a test can change it in the middle of a drag.
    FlickScroller scroller{*column, {Axis::Y, 50, 400}, [this] { return locked; }};
};

TEST_F(FlickScrollerTest, FollowsTheFingerButOnlyHalfwayPastAnEndAndSpringsBack) {
    const struct {
        float length, from, pull, held, rest;
    } cases[] = {
        {1000, 50, -100, -50, -50},
        {1000, 50, 40, 70, 50},
        {1000, -550, -40, -570, -550},
        {300, 50, -40, 30, 50},  // shorter than its window
    };
    for (const auto& [length, from, pull, held, rest] : cases) {
        resize(length);
        column->setY(from);
        press(300);
        move(300 + pull);
        EXPECT_NEAR(column->y(), held, 0.01);
        release();  // in no time, which is no throw
        EXPECT_NEAR(settled(), rest, 0.01);
    }
}

TEST_F(FlickScrollerTest, AFlickGlidesOnAndAFingerThatRestsFirstHardlyThrows) {
    rig.stroke({50, 400}, {50, 360}, 2);
    // The finger itself brings the column to 10, so the glide must add more than 80.
    EXPECT_LT(settled(), 10 - 80);

    column->setY(50);
    press(400);
    move(360);
    stage.runFrames(40);
    release();
    EXPECT_NEAR(settled(), 10, 3);
}

TEST_F(FlickScrollerTest, AHardThrowEndsInRangeAndAPressStopsIt) {
    rig.stroke({50, 440}, {50, 60}, 2);
    // The finger takes it only to -330; the throw does the rest and stops at the end of the range.
    EXPECT_NEAR(settled(), -550, 0.01);

    rig.stroke({50, 100}, {50, 160}, 2);
    stage.runFrames(2);
    press(200);
    const float caught = column->y();
    // The drag ended at -490, so a greater value shows that the column was still gliding when
    // caught.
    EXPECT_GT(caught, -490);
    EXPECT_FLOAT_EQ(settled(), caught);
}

TEST_F(FlickScrollerTest, APressWhileLockedLeavesASlideRunning) {
    Scope scope(stage);
    locked = true;
    scope.tween(*column, 1).x(20);
    rig.stroke({50, 300}, {50, 200}, 4);
    // The locked drag leaves y alone, and the press does not cut short the tween of x.
    EXPECT_FLOAT_EQ(settled(), 50);
    EXPECT_FLOAT_EQ(column->x(), 20);
}

TEST_F(FlickScrollerTest, ARefusedReleaseEndsTheDragAndDoesNotSpoilTheNextTap) {
    Scope scope(stage);
    std::vector<int> counts;
    scope.on(PointerAction::Release, *column,
             [&](const PointerEvent&) { counts.push_back(scroller.touchCnt()); });

    press(300);
    for (const float y : {290.0F, 280.0F, 270.0F}) {
        stage.runFrames();
        move(y);
    }
    locked = true;
    release();
    locked = false;
    // The finger is already up, so this move must not drag: the column stays at 50 - 30 = 20.
    move(100);
    EXPECT_FLOAT_EQ(settled(), 20);

    rig.tap({50, 300});
    // The listener counts three moves for the drag although its release was refused, and none for
    // the tap.
    EXPECT_EQ(counts, (std::vector{3, 0}));
}

}  // namespace
}  // namespace nolie

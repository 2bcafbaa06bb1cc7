/*
 * Checks tweens, throws and timers by running whole frames, 20 to the second, and reading the
 * node's properties between them. Times are given in seconds, so 0.5 is ten frames. Everything is
 * started through a scope, whose end stops its timers.
 */
#include "stage/test_stage.h"

namespace nolie {
namespace {

TEST(Tween, WaitsItsDelayEasesAndCompletesOnceOnItsGoal) {
    const struct {
        Ease ease;
        // At half time the part left is a half raised to a power: squared for QuadOut, which gives
        // 75, and to the fifth for StrongOut, 96.875. BackOut is past its goal by then.
        float halfWay;
    } cases[] = {{Ease::Linear, 50},
                 {Ease::QuadOut, 75},
                 {Ease::CubicOut, 87.5F},
                 {Ease::StrongOut, 96.875F},
                 {Ease::BackOut, 108.77F}};
    TestStage t;
    for (const auto& row : cases) {
        Node& box = t.addBox();
        int completions = 0;
        t.scope.tween(box, 0.5F).x(100).ease(row.ease).delay(0.25F).then([&] { ++completions; });
        // These five frames are the delay of 0.25 seconds, and the next five are half of the
        // duration.
        t.stage.runFrames(5);
        EXPECT_EQ(box.x(), 0);
        t.stage.runFrames(5);
        EXPECT_NEAR(box.x(), row.halfWay, 0.01);
        EXPECT_EQ(completions, 0);
        t.stage.runFrames(20);
        EXPECT_EQ(box.x(), 100);
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tween, WhatCancelsItAndItsCompletion) {
    TestStage t;
    const struct {
        const char* what;
        std::function<void(Node&)> interfere;
        // Setting a property cancels the tween of that property alone, and the completion still
        // comes as long as one property is left to finish. Interference comes at half way, so a
        // killed tween leaves the box at 50.
        Point end;
        bool completes;
    } cases[] = {
        {"setting one property", [](Node& box) { box.setX(7); }, {7, 100}, true},
        {"setting both",
         [](Node& box) {
             box.setPosition({7, 8});
         },
         {7, 8},
         false},
        {"a new tween", [&](Node& box) { t.scope.tween(box, 0.1F).x(1).y(2); }, {1, 2}, false},
        {"another property", [](Node& box) { box.setAlpha(0.5F); }, {100, 100}, true},
        {"killing its tweens", [](Node& box) { box.killTweens(); }, {50, 50}, false},
        {"killing all", [&](Node&) { t.stage.killAllTweens(); }, {50, 50}, false},
    };
    for (const auto& row : cases) {
        Node& box = t.addBox();
        bool completed = false;
        t.scope.tween(box, 0.5F).x(100).y(100).ease(Ease::Linear).then([&] { completed = true; });
        t.stage.runFrames(5);
        row.interfere(box);
        t.stage.runFrames(20);
        EXPECT_EQ(box.position(), row.end) << row.what;
        EXPECT_EQ(completed, row.completes) << row.what;
    }
}

TEST(Tween, AThrowSettlesWithinItsBoundsAndPassesThemOnlyALittle) {
    const struct {
        // A throw goes on for a fifth of its velocity, held to the bounds: -400 - 300 / 5 = -460,
        // while -9000 would lead to -2200 and ends at -800. A start outside the bounds comes back
        // to the nearer one.
        float from;
        float velocity;
        float end;
    } cases[] = {{-400, -300, -460}, {-400, 0, -400}, {-400, -9000, -800},
                 {-10, 2000, 0},     {30, 0, 0},      {-830, -50, -800}};
    TestStage t;
    for (const auto& row : cases) {
        Node& box = t.addBox({row.from, 0});
        t.scope.tween(box, 0).inertia(Axis::X, {.velocity = row.velocity, .lower = -800, .upper = 0});
        for (int frame = 0; frame < 10 * Stage::kFramesPerSecond; ++frame) {
            t.stage.runFrames();
            ASSERT_THAT(box.x(), testing::AllOf(testing::Ge(-845), testing::Le(45))) << row.velocity;
        }
        EXPECT_NEAR(box.x(), row.end, 0.01) << row.velocity;
    }
}

TEST(Timers, RunOnceOrRepeatUntilTheirScopeEnds) {
    TestStage t;
    int once = 0, ticks = 0;
    t.scope.after(0.5F, [&] { ++once; });
    t.scope.every(1, [&] {
        if (++ticks == 3) t.scope.end();
    });
    // One frame short of the second tick at 40.
    t.stage.runFrames(39);
    EXPECT_EQ(ticks, 1);
    // Enough for eleven ticks, were the scope not ended by the third from within its own callback.
    t.stage.runFrames(200);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace nolie

// The runner and the scene's shared pieces, shown on story step 1 in the whole game.

#include <gmock/gmock.h>

#include "support/game_rig.h"

namespace nolie {
namespace {

// Each test starts in the bedroom with the card already tapped away, and fails at its end if the
// stage noted a fault.
class Bedroom : public testing::Test, protected GameRig {
protected:
    Bedroom() { enter(); }
    ~Bedroom() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void enter() {
        host.enter("Step1");
        tap("Tutorial_Step1.btnStart");
    }
    Clip& clip(const std::string& name) { return stage.root().clip("Step1_A." + name); }
    void touch(const std::string& name) { tap("Step1_A." + name); }
    // Empty as long as the bubble is not ready to be answered, which is what waitForHint relies
    // on.
    std::string hint() {
        return clip("bubbleH").shows("canAct") ? std::string(clip("bubbleH.hint").label()) : "";
    }

    /// The frames that it took.
    int waitFor(const std::function<bool()>& reached) {
        // Returns 0 if the condition holds already, and fails the test after 600 frames, so a wait
        // cannot hang.
        int frames = 0;
        for (; !reached() && frames < 600; ++frames) stage.runFrames();
        EXPECT_TRUE(reached());
        return frames;
    }
    void waitForHint() {
        waitFor([this] { return !hint().empty(); });
    }

    void playUntilSleepy() {
        waitForHint();
        touch("nolie1");
        touch("hitPlaceKeepComicBook");
        // A few requests, in an order of chance; a tap that is not answered would be asked for again and
        // again.
        waitForHint();
        // The wait in the loop's last part makes sure that each round reads a ready hint. Twenty
        // requests is the limit, in case she never grows sleepy.
        for (int request = 0; request < 20 && hint() != "fr_moveHand"; ++request, waitForHint()) {
            touch(hint() == "fr_lightOff" ? "lightMC" : hint() == "fr_blanket" ? "blanket" : "nolie1");
        }
        ASSERT_EQ(hint(), "fr_moveHand") << "she does not grow sleepy";
    }

    /// Taps the lamp until chance brings that surprise.
    void tapLampUntil(const std::function<bool()>& surprise) {
        // The surprise is looked for right after the tap, before another frame runs, so the caller
        // sees it at its very start. The 35 frames let a tap without it play out.
        for (int taps = 0; taps < 200; ++taps) {
            touch("lightMC");
            if (surprise()) return;
            stage.runFrames(35);
        }
        ADD_FAILURE() << "the surprise never came";
    }
};

TEST_F(Bedroom, ARequestCanBeAnsweredOnlyOnceItsBubbleIsReady) {
    waitFor([this] { return clip("nolie1").shows("normal_comicBook"); });
    stage.runFrames(5);
    touch("nolie1");
    EXPECT_EQ(stage.pointer().dragged(), nullptr);

    // The sixth frame after the pose makes the difference: the same tap took nothing after five.
    stage.runFrames();
    touch("nolie1");
    EXPECT_NE(stage.pointer().dragged(), nullptr);
}

TEST_F(Bedroom, LeftWaitingSheClimbsHerMoodsWithHerPropAndSwingsBetweenTheLastTwo) {
    waitForHint();
    // Each number is the wait since the mood before, the first one since the hint, so the last
    // mood comes 161 frames after the request.
    const std::pair<const char*, int> moods[] = {
        {"watch_comicBook", 41}, {"tense_comicBook", 40}, {"sobbing_comicBook", 40}, {"tense_comicBook", 40}};
    for (const auto& mood : moods) {
        EXPECT_EQ(waitFor([&] { return clip("nolie1").shows(mood.first); }), mood.second) << mood.first;
    }
}

TEST_F(Bedroom, AMissedDropStaysOnTheFingerAndTheToysKeepStill) {
    waitForHint();
    touch("nolie1");
    touch("duck");
    ASSERT_NE(stage.pointer().dragged(), nullptr);
    EXPECT_TRUE(stage.pointer().dragged()->bounds().contains(stage.pointer().position()))
        << "held, not dropped";
    EXPECT_EQ(clip("duck").frame(), 1);

    touch("hitPlaceKeepComicBook");
    EXPECT_EQ(stage.pointer().dragged(), nullptr);
    // The same tap now moves the duck, so it was the carrying that kept it still before.
    touch("duck");
    EXPECT_EQ(clip("duck").frame(), 2);
}

TEST_F(Bedroom, ARubCountsOneMoveAFrameAndOnlyOverItsArea) {
    playUntilSleepy();
    const Point brow = stage.root().child("Step1_A.hitSleep").bounds().centre();
    const auto rub = [&](Point at, int frames) {
        for (; frames > 0; --frames, stage.runFrames()) {
            // Three moves fall in each frame but count once. If each counted, 19 frames would give
            // 57, and the 20 that she needs would be reached in the seventh.
            for (const float dx : {-9.0F, 0.0F, 9.0F}) game.move(at + Point{dx, 0}, 0);
        }
    };
    rub(brow, 19);
    // Five frames beside her brow: had they counted, 19 and 5 would have passed 20 and she would
    // be asleep already.
    rub({700, 300}, 5);
    EXPECT_FALSE(clip("nolie1").shows("sleeping"));
    rub(brow, 1);
    EXPECT_TRUE(clip("nolie1").shows("sleeping"));
}

TEST_F(Bedroom, TheDarknessReturnsAfterALampSurprise) {
    playUntilSleepy();
    clip("lightMC").touchAsWhole();  // as the end of an earlier surprise leaves it
    tapLampUntil([this] { return !clip("lightEffect").shows("off"); });
    stage.runFrames(20);
    EXPECT_TRUE(clip("lightEffect").shows("off"));
    EXPECT_TRUE(clip("lightEffect").visible());
}

TEST_F(Bedroom, HeartsCutShortDoNotMakeTheNextScenesBalloonsFall) {
    const auto flakeOfKind = [this](int kind) -> Clip* {
        // find may give null, which the cast passes on. The frame of the flake tells its kind: 1
        // for hearts, 2 for balloons.
        auto* flake = dynamic_cast<Clip*>(stage.root().find("Step1_A.snowMC.Snowflake"));
        return flake && flake->frame() == kind ? flake : nullptr;
    };
    tapLampUntil([&] { return flakeOfKind(1) != nullptr; });
    // Starts the level anew while the hearts are still in the air, so they never reach their own
    // end.
    host.loadedObject()->startLevel();

    // Until there are balloons, every other surprise is cut short too, so that none can clear the flag.
    for (int taps = 0; taps < 200 && !flakeOfKind(2); ++taps) {
        host.loadedObject()->startLevel();
        touch("lightMC");
    }
    Clip* balloon = flakeOfKind(2);
    ASSERT_NE(balloon, nullptr);
    const float before = balloon->y();
    stage.runFrames(3);
    // A smaller y is higher up, so the balloon is rising.
    EXPECT_LT(balloon->y(), before);
}

TEST_F(Bedroom, LeavingWhileCarryingEndsEverythingAndTheNextVisitBeginsAtTheCard) {
    waitForHint();
    touch("nolie1");
    // A weak pointer does not keep the scene alive, so it expires only when nothing else, the
    // carried thing included, holds on to it.
    const std::weak_ptr<Node> scene = stage.root().child("Step1_A").weak_from_this();
    tap("hud.btnMenu");
    stage.runFrames();
    EXPECT_TRUE(scene.expired());
    EXPECT_EQ(stage.pointer().dragged(), nullptr);

    // enter taps the card's start button again, so this visit too has to begin with the card.
    enter();
    EXPECT_TRUE(clip("nolie1").shows("readingComicBook"));
}

}  // namespace
}  // namespace nolie

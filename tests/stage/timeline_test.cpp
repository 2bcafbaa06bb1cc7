/*
 * Checks the order of events within a frame and what becomes of clips, their children and their
 * scripts as frames and labels change. Tests mostly watch through a log: scripts set with logAt
 * and loops set with onFrame write to it, and its order is compared. In a frame the clips advance
 * first, then the loops run, then the scripts of the frames entered, and several tests act from a
 * loop to fall between the other two. TestStage's scope holds the scripts, so a test that has to
 * end a scope makes another.
 */
#include "stage/test_stage.h"

namespace nolie {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The girl's lines also make waving and snoring clips of their own, of 3 and 2 frames; middle has
// a waving clip inside it, and outer has middle in its second frame. That gives three depths.
constexpr const char* kClips = R"(
holder girl box
  blank
  wave  waving  3 -
  sleep snoring 2 -
clip room 5 stopped
  label night 2
  label morning 4
  + girl name=girl
  + box name=lamp frames=2-3
  + box name=door frames=1-4
clip outer 2 stopped
  + middle frames=2
clip middle 3
  + waving name=inner
)";

std::vector<std::string> namesIn(const Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.children()) names.push_back(child->name());
    return names;
}

TEST(Timeline, AFrameAdvancesThenRunsLoopsThenScriptsAndWraps) {
    TestStage t(kClips);
    t.logAt("waving", 2, "script");
    Clip& clip = t.show("waving");
    t.scope.onFrame([&] { t.log.push_back("loop at " + std::to_string(clip.frame())); });
    t.stage.runFrames(4);
    // The clip starts in frame 1, so the first frame run enters 2, and the third goes round from 3
    // to 1.
    EXPECT_THAT(t.log, ElementsAre("loop at 2", "script", "loop at 3", "loop at 1", "loop at 2", "script"));
}

TEST(Timeline, WhichClipsPlayOn) {
    const struct {
        const char* what;
        std::function<void(Clip& holder)> change;
        int expectedFrame;
    } cases[] = {
        {"in a stopped holder", [](Clip& holder) { holder.stop(); }, 3},
        {"hidden", [](Clip& holder) { holder.setVisible(false); }, 3},
        {"detached", [](Clip& holder) { holder.remove(); }, 1},
        {"detached and added again",
         [](Clip& holder) {
             holder.remove();
             holder.stage().root().add(share(holder));
         },
         3},
    };
    TestStage t(kClips);
    for (const auto& row : cases) {
        // Held here because one case removes the holder from the stage and its inner clip is still
        // read afterwards.
        const auto holder = share(t.show("middle"));
        row.change(*holder);
        t.stage.runFrames(2);
        EXPECT_EQ(holder->clip("inner").frame(), row.expectedFrame) << row.what;
    }
}

TEST(Timeline, ShowingAFrameIsImmediateAtEveryDepthAndSkipsTheFramesBetween) {
    TestStage t(kClips);
    t.logAt("waving", 1, "inner");
    t.logAt("middle", 1, "middle");
    t.logAt("outer", 2, "outer");
    t.logAt("room", 2, "skipped");
    Clip& outer = t.show("outer");
    outer.show(2);
    EXPECT_THAT(t.takeLog(), ElementsAre("inner", "middle", "outer"));

    const Node* inner = outer.find("inner");
    // Showing the frame it is already in does nothing: no script runs again and the child is the
    // same object.
    outer.show(2);
    t.show("room").show(3);
    EXPECT_THAT(t.log, IsEmpty());
    EXPECT_EQ(outer.find("inner"), inner);
}

TEST(Timeline, AClipBuiltOrMovedInAFrameDoesNotAdvanceAgainInIt) {
    TestStage t(kClips);
    Clip& byPlaying = t.show("outer");
    Clip& byLoop = t.show("waving");
    byPlaying.play();
    t.scope.onFrame([&] { byLoop.playFrom(1); });
    t.stage.runFrames();
    // The outer clip advanced into its second frame and built the inner one there. Had the new
    // clip advanced too, it would be at 2.
    EXPECT_EQ(byPlaying.clip("inner").frame(), 1);
    EXPECT_EQ(byLoop.frame(), 1);
}

TEST(Timeline, LeavingALabelDropsItsClipWithWhatWasQueuedAndEnteringBuildsANewOne) {
    TestStage t(kClips);
    t.logAt("waving", 2, "waved");
    Clip& girl = t.show("girl");
    girl.show("wave");
    Scope once(t.stage);
    once.onFrame([&] {
        // Its script is queued but runs after the loops, so leaving the label now drops it.
        girl.show("sleep");  // the wave has just entered its frame 2
        once.end();
    });
    t.stage.runFrames(5);
    EXPECT_THAT(t.log, IsEmpty());

    girl.show("wave");
    t.stage.runFrames();
    EXPECT_THAT(t.log, ElementsAre("waved"));
}

TEST(Timeline, AChildThatSpansFramesKeepsItsStateAndOthersComeInTheirPlace) {
    TestStage t(kClips);
    Clip& room = t.show("room");
    room.child("door").setX(77);
    room.add(t.stage.make("t/box"));
    room.show("night");
    // The lamp takes its place between its neighbours in the clip's own order, and the box added
    // by hand stays on top.
    EXPECT_THAT(namesIn(room), ElementsAre("girl", "lamp", "door", "box"));
    EXPECT_EQ(room.child("door").x(), 77);

    // The door ends at frame 4, so it is dropped at 5 and made anew at 1, without the x it was
    // given.
    room.show(5);
    room.show(1);
    EXPECT_EQ(room.child("door").x(), 0);
}

TEST(Timeline, LabelsStepsAndMistakes) {
    TestStage t(kClips);
    Clip& room = t.show("room");
    room.prevFrame();
    // Six labels for five frames: stepping back from the first frame or on from the last stays
    // where it is.
    for (const char* label : {"", "night", "night", "morning", "morning", "morning"}) {
        EXPECT_EQ(room.label(), label) << room.frame();
        room.nextFrame();
    }
    EXPECT_THAT(t.stage.faults(), IsEmpty());

    room.show("noon");
    room.clip("cat").show(1);
    EXPECT_FALSE(room.shows("dusk"));  // asking after a label that it lacks is as wrong as going there
    EXPECT_EQ(room.frame(), 5);
    EXPECT_THAT(t.stage.faults(),
                testing::UnorderedElementsAre(testing::HasSubstr("noon"), testing::HasSubstr("cat"),
                                              testing::HasSubstr("dusk")));
}

TEST(Timeline, AScriptCanRemoveItsOwnSceneAndGoOn) {
    TestStage t(kClips);
    auto scene = std::make_unique<Scope>(t.stage);
    std::weak_ptr<Clip> view;
    scene->at("t/waving", 2, [&](Clip& clip) {
        // The scope goes while one of its own scripts is running. The function and the clip have
        // to outlast this call, as the next lines still use both.
        scene.reset();
        view.lock()->remove();
        t.log.push_back("went on at " + std::to_string(clip.frame()));
    });
    scene->at("t/middle", 2, [&](Clip&) { t.log.push_back("holder"); });
    for (int twice = 0; twice < 2; ++twice) {
        const auto built = scene->build("t/middle");
        t.stage.root().add(built);
        // Only the first of the two is removed. The second stays on the stage, and the log shows
        // that its scripts do not run once the scope has gone.
        if (twice == 0) view = built;
    }
    scene->onFrame([&] { t.log.push_back("loop"); });
    // 0.2 seconds are four frames, but the scene ends in the first, so neither the timer nor the
    // tween comes due.
    scene->after(0.2F, [&] { t.log.push_back("timer"); });
    scene->tween(t.addBox(), 0.2F).x(9).then([&] { t.log.push_back("tween"); });

    t.stage.runFrames(10);
    EXPECT_THAT(t.log, ElementsAre("loop", "holder", "went on at 2"));
    EXPECT_TRUE(view.expired());
}

TEST(Timeline, TwentyFramesASecondAtAnyDrawingRateAndNoRaceAfterAStall) {
    TestStage t;
    // 125 times 8 ms is one second, hence 20 frames, though no step is a whole frame of 50 ms.
    for (int picture = 0; picture < 125; ++picture) t.stage.update(std::chrono::milliseconds(8));
    EXPECT_EQ(t.stage.frame(), 20);
    // Thirty seconds would be 600 frames; the stage makes up for two at most by the next update.
    t.stage.update(std::chrono::seconds(30));
    t.stage.update(std::chrono::milliseconds(8));
    EXPECT_EQ(t.stage.frame(), 22);
}

}  // namespace
}  // namespace nolie

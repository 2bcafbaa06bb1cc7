/*
 * Plays the finale inside a complete game and checks what it shows, sounds and reports at given
 * frames. The tests drive the stage by hand, in frames or parts of a frame, so every position can
 * be foretold exactly. Pictures come as lists of numbers from a noting canvas, music as samples
 * from a loopback mixer, cues and rewards from the rig's observer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/loopback_mixer.h"
#include "support/game_rig.h"

namespace nolie {
namespace {

using testing::ElementsAre;
using testing::Pair;

// A base listed before GameRig, so the canvas and the mixer exist before the rig is given their
// addresses, and outlive it.
struct EyesAndEars {
    NotingCanvas canvas;
    LoopbackMixer speakers{NOLIE_ASSETS "/audio"};
};

/// The whole game, at the finale's first picture.
class Finale : public testing::Test, protected EyesAndEars, protected GameRig {
protected:
    Finale() : GameRig(makeScreens(), {.canvas = &canvas, .mixer = &speakers}) { host.enter("Climax"); }

    Clip& film() const { return host.loadedObject()->view().clip("ClimaxScreen"); }
    // Forwards only: it runs the difference, so playTo(70) from frame 2 runs 68 frames.
    void playTo(int frame) { stage.runFrames(frame - film().frame()); }
    std::vector<float> picture() {
        stage.paint(canvas);
        // Emptying the notes leaves each picture with its own paint alone; otherwise two pictures
        // could not be compared.
        return std::exchange(canvas.notes, {});
    }
    /// Whether the music is heard in the next second. Ask only between cues.
    bool sounds() {
        return std::ranges::any_of(speakers.render(LoopbackMixer::sampleRate),
                                   [](float sample) { return std::abs(sample) > 0.01F; });
    }
};

TEST_F(Finale, EachCueComesOnceAtItsFrameHoweverOftenItIsInterrupted) {
    ASSERT_EQ(film().frame(), 2);
    std::vector<std::pair<int, std::string>> cues;
    for (int frame = 3; frame <= 551; ++frame) {
        game.backKey();
        game.deactivate();
        // These two frames pass in the background and must not count: each round moves the film by
        // one frame, not three.
        stage.runFrames(2);
        game.activate();
        stage.runFrames();
        ASSERT_EQ(film().frame(), frame);
        for (const std::string& cue : std::exchange(observer.cues, {})) cues.emplace_back(frame, cue);
    }
    EXPECT_THAT(cues,
                ElementsAre(Pair(90, "climaxBreathe"), Pair(120, "climaxAnimal"), Pair(187, "climaxAnimal2"),
                            Pair(187, "climaxScare"), Pair(335, "climaxShiver"), Pair(360, "climaxHaha"),
                            Pair(468, "climaxScream"), Pair(551, "levelCompleted")));
    EXPECT_THAT(stage.faults(), testing::IsEmpty());
}

TEST_F(Finale, ThePauseHoldsTheWholePictureAndTheMusic) {
    // The first picture, then moments with nested clips, loops and open eyes.
    for (const int frame : {2, 70, 345, 472, 540}) {
        SCOPED_TRACE(frame);
        playTo(frame);
        // Pausing half-way through a frame shows that the half is kept: the other half, after the
        // pause, completes frame + 1.
        stage.update(Stage::kFrameTime / 2);
        const auto held = picture();
        const int shotFrame = film().clip("mc").frame();

        game.deactivate();
        for (int quarter = 0; quarter < 4 * 70; ++quarter) {  // long enough for everybody to blink
            stage.update(Stage::kFrameTime / 4);
            ASSERT_TRUE(picture() == held) << "after " << quarter << " quarters of a frame";
        }
        if (frame == 70) {
            EXPECT_FALSE(sounds());
        }

        game.activate();
        stage.update(Stage::kFrameTime / 2);
        EXPECT_EQ(film().frame(), frame + 1);
        EXPECT_EQ(film().clip("mc").frame(), shotFrame + 1);
        EXPECT_FALSE(picture() == held);
        if (frame == 70) {
            EXPECT_TRUE(sounds());
        }
    }
}

TEST_F(Finale, ItsLastFrameSavesStepTenAndStaysBehindTheLevelup) {
    playTo(550);
    EXPECT_FALSE(host.gameData().played(10));
    playTo(551);
    EXPECT_THAT(observer.rewards, ElementsAre(true));
    EXPECT_TRUE(host.climaxDone);

    // Coming back from the background must not set the film going again.
    game.deactivate();
    game.activate();
    game.backKey();
    // More frames than the whole film has, so a restart would show in the frame number or as a
    // ninth cue.
    stage.runFrames(600);
    EXPECT_EQ(film().frame(), 551);
    EXPECT_EQ(film().clip("mc").frame(), film().clip("mc").frameCount());
    EXPECT_EQ(host.GameState(), HostState::levelup);
    EXPECT_EQ(observer.cues.size(), 8U);

    // A second game on the same store must find step ten, which proves it was saved and not merely
    // set in memory.
    GameRig restarted(makeScreens(), {.store = &store});
    EXPECT_TRUE(restarted.host.gameData().played(10));
}

TEST_F(Finale, ReachedInTheBackgroundItWaitsForThePlayer) {
    host.enter("LevelSelection");
    game.deactivate();
    host.enter("Climax");
    stage.runFrames(100);
    EXPECT_EQ(film().frame(), 2);
    EXPECT_FALSE(sounds());

    game.activate();
    // Counting starts at the return: 2 + 10 = 12, with none of the hundred background frames made
    // up.
    stage.runFrames(10);
    EXPECT_EQ(film().frame(), 12);
    EXPECT_TRUE(sounds());
}

}  // namespace
}  // namespace nolie

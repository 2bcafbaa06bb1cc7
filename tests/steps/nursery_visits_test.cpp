#include "steps/step05/nursery.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

#include <functional>
#include <map>

namespace nolie {
namespace {

using testing::Contains;
using testing::Not;

TEST(NurseryFromStep3Test, AnEmptyChoiceIsShownAndKeptAsTheFirstItem) {
    GameData record;  // as a run starts: toy, lamp, speaker and sticker empty
    record.currentBed_template = "blank";
    record.currentCrib_template = "crib6";
    record.currentWall_template = "wall4";
    Step5 step;
    furnishNursery(step, record);

    EXPECT_EQ(step.currentWall, "wall4");
    EXPECT_EQ(step.currentCarpet, "carpet1");
    EXPECT_EQ(step.currentCrib, "crib6");
    const std::pair<std::string, std::string> shown[] = {{step.currentBed, "bed1"},
                                                         {step.currentPillow, "pillow1"},
                                                         {step.currentToy, "toy1"},
                                                         {step.currentLamp, "lamp1"},
                                                         {step.currentSpeaker, "speaker1"},
                                                         {step.currentSticker, "sticker1"},
                                                         {record.currentBed_template, "bed1"},
                                                         {record.currentToy_template, "toy1"},
                                                         {record.currentSticker_template, "sticker1"}};
    for (const auto& [value, expected] : shown) EXPECT_EQ(value, expected);
}

TEST(NurseryFromStep3Test, ANewStartKeepsTheNurseryAndForgetsTheChanging) {
    Step5 step;
    step.currentToy = "toy4";
    step.currentCrib = "crib3";
    step.currentMat = "mat3";
    step.currentDiaper = "diaper2";
    step.currentBabyDress = "dress";
    step.zoomScreenCntr = 2;
    step.taskup1Done = true;
    planOfStep5(step).resetScore();

    EXPECT_EQ(step.currentToy, "toy4");
    EXPECT_EQ(step.currentCrib, "crib3");
    EXPECT_EQ(step.currentMat, "mat1");
    EXPECT_EQ(step.currentDiaper, "blank");
    EXPECT_EQ(step.currentBabyDress, "noDress");
    EXPECT_EQ(step.zoomScreenCntr, 0);
    EXPECT_FALSE(step.taskup1Done);
}

class NurseryVisitsTest : public testing::Test {
protected:
    ~NurseryVisitsTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void start() { rig.start(step, planOfStep5(step)); }
    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    Node& child(std::string_view path) { return rig.scene().child(path); }
    /// The key of the bubble that stands ready, if it does.
    std::string asked(std::string_view bubble) {
        Clip& asking = clip(bubble);
        return asking.shows("canAct") ? std::string(clip(std::string(bubble) + ".hint").label()) : "";
    }
    void answer(std::string_view target, int frames = 60) {
        stage.runFrames(frames);
        rig.tap(target);
    }
    bool sent(std::string_view cue) const { return std::ranges::find(rig.cues, cue) != rig.cues.end(); }

    /// From the knock to the baby in the crib, and her laugh.
    void bringBabyIn() {
        answer("doorMC");
        answer("king2");
        rig.tap("hitPlaceKeepBoth");
        answer("hitPlacePickBaby", 120);
        rig.tap("hitPlaceKeepBaby");
        stage.runFrames(50);
    }
    /// Serves the activities until the queen asks for that one.
    void activitiesUntil(const std::string& key) {
        for (int round = 0; round < 8 && asked("bubbleQ") != key; ++round) {
            if (asked("bubbleK") == "fr_blanket") rig.tap("hitPlaceBlanket");
            if (asked("bubbleB") == "fr_toy") rig.tap("crib.toy");
            if (asked("bubbleQ") == "fr_speaker") rig.tap("speakerMC");
            if (asked("bubbleQ") == "fr_lamp") rig.tap("lampMC");
            stage.runFrames(200);
        }
        ASSERT_EQ(asked("bubbleQ"), key);
    }

    /// The second visit, up to the mat panel with one mat laid on the table.
    void layFirstMat() {
        step.taskup1Done = true;
        start();
        answer("btnIcon");
        answer("cupboard");
        answer("cupboard.mat");
        answer("matPannel.mat2", 20);
        rig.tap("crib");
        stage.runFrames(20);
    }

    Step5 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(NurseryVisitsTest, TheQueenWithTheBabyWaitsInTheTenseFormOfHerPose) {
    start();
    answer("doorMC");
    stage.runFrames(60);
    ASSERT_EQ(asked("bubbleQ"), "fr_crib");
    stage.runFrames(45);
    EXPECT_TRUE(clip("queen2").shows("tense_baby"));
}

// While the lamp's activity waits, the speaker plays nothing, and the lamp still answers.
TEST_F(NurseryVisitsTest, TheSpeakerDoesNotTakeTheLampsTurn) {
    start();
    bringBabyIn();
    activitiesUntil("fr_lamp");
    rig.cues.clear();
    rig.tap("speakerMC");
    EXPECT_THAT(rig.cues, Not(Contains(testing::StartsWith("speaker"))));
    EXPECT_TRUE(clip("speakerMC.nodes").shows("blank"));
    rig.tap("lampMC");
    EXPECT_TRUE(sent("moon"));
}

TEST_F(NurseryVisitsTest, ALampTapDuringAnEffectAddsNoSecondOne) {
    start();
    stage.runFrames(10);
    const std::size_t before = rig.scene().children().size();
    rig.tap("lampMC");
    rig.tap("lampMC");
    EXPECT_EQ(rig.scene().children().size(), before + 1);
    EXPECT_EQ(std::ranges::count(rig.cues, "moon"), 2);
}

TEST_F(NurseryVisitsTest, OnceDoneIsPressedTheMatsTakeNoTaps) {
    layFirstMat();
    ASSERT_TRUE(child("crib.matts").visible());
    rig.tap("btnDone");
    stage.runFrames(2);
    rig.tap("matPannel.mat3");
    EXPECT_FALSE(child("Dmat").visible());
    EXPECT_TRUE(clip("matPannel.mat3").shows("mat3"));
    EXPECT_EQ(step.currentMat, "mat2");
}

TEST_F(NurseryVisitsTest, TheLastMatLaidIsTheOneOnTheTable) {
    layFirstMat();
    answer("matPannel.mat4", 10);
    rig.tap("crib");
    EXPECT_EQ(step.currentMat, "mat4");
    EXPECT_TRUE(clip("crib.matts").shows("mat4"));
    EXPECT_TRUE(clip("matPannel.mat2").shows("mat2"));  // back in the panel
    EXPECT_TRUE(clip("matPannel.mat4").shows("used"));
}

// Back in the nursery after the close-up, the table shows the mat that was chosen, and gives it up.
TEST_F(NurseryVisitsTest, TheChosenMatIsOnTheTableAtTheNextVisit) {
    step.taskup1Done = true;
    step.currentMat = "mat3";
    step.zoomScreenCntr = 1;
    start();
    ASSERT_TRUE(child("crib.matts").visible());
    EXPECT_TRUE(clip("crib.matts").shows("mat3"));
}

// A finger that comes straight down on the bin, without sliding over it first, still throws.
TEST_F(NurseryVisitsTest, ATapOnTheBinOpensItAndThrows) {
    layFirstMat();
    rig.tap("btnDone");
    answer("hitPlacePickBaby");
    rig.tap("hitPlaceKeepBaby");
    answer("baby");
    stage.runFrames(10);
    ASSERT_TRUE(child("DwrappingBlanket").visible());
    rig.cues.clear();
    rig.tap(child("dustbin").bounds().centre());
    EXPECT_TRUE(sent("dustbinOpen"));
    EXPECT_FALSE(child("DwrappingBlanket").visible());
    EXPECT_TRUE(clip("dustbin").shows("goOut"));
}

/// Runs frames until the test holds, and says how many it took (or the limit, if it never did).
int framesUntil(Stage& stage, const std::function<bool()>& holds, int limit = 400) {
    int frames = 0;
    while (!holds() && frames < limit) {
        stage.runFrames();
        ++frames;
    }
    return frames;
}

// After the feeding the child is asked for the next thing as soon as the feeding's own passes allow:
// the bottle when the second doze reaches its 10th frame, the rocking when the yawn ends.
TEST_F(NurseryVisitsTest, TheRockingIsAskedForAsSoonAsTheFeedingEnds) {
    step.taskup1Done = true;
    step.zoomScreenCntr = 2;
    start();
    answer("cupboard");
    answer("cupboard.tape");
    rig.tap("queen3");
    answer("hitPlaceDress", 130);
    rig.tap("baby");
    answer("hitPlaceSocks", 80);
    rig.tap("baby");
    answer("milk", 60);
    ASSERT_TRUE(child("Dmilk").visible());
    rig.tap("queen3");
    ASSERT_TRUE(clip("baby").shows("drink"));

    // The drink shows its first frame at the drop and goes on at its 16th; then four sips of 16 frames,
    // two dozes of 10, and the bubble's rise.
    EXPECT_EQ(framesUntil(stage, [&] { return asked("bubbleQ") == "fr_keepBottle"; }),
              15 + 4 * 16 + 2 * 10 + 4);
    // The yawn, to its 16th frame.
    rig.tap("hitPlaceBabyFace");
    EXPECT_EQ(framesUntil(stage, [&] { return child("arrow2").visible(); }), 15);
}

/// Remembers the volume of everything that plays.
class VolumeMixer final : public Mixer {
public:
    std::optional<Channel> play(const Playback& playback) override {
        const auto channel = static_cast<Channel>(++count_);
        volumes[channel] = playback.volume;
        if (playback.loops) lastLoop = channel;
        return channel;
    }
    void stop(Channel) override {}
    void setVolume(Channel channel, double volume) override { volumes[channel] = volume; }
    std::optional<std::chrono::milliseconds> position(Channel) const override { return std::nullopt; }
    void releaseDecoded() override {}
    std::size_t decodedBytes() const override { return 0; }

    std::map<Channel, double> volumes;
    std::optional<Channel> lastLoop;

private:
    unsigned count_ = 0;
};

/// A scene rig whose music really plays, into the mixer above.
class MusicRig : public SceneRig {
public:
    MusicRig() { music_.changeScreen("Step5"); }
    /// The volume of the music that plays now.
    double musicVolume() const { return mixer_.volumes.at(*mixer_.lastLoop); }

private:
    GameSound& sound() override { return music_; }
    void decideMusic() override { music_.decideMusic("game", currentLevel_Game); }

    VolumeMixer mixer_;
    GameSound music_{mixer_};
};

// Leaving the nursery while a rhyme plays brings the music back up.
TEST(NurseryRhymesTest, TheSceneEndsItsRhymes) {
    Step5 step;
    step.taskup1Done = true;
    MusicRig rig;
    rig.start(step, planOfStep5(step));
    rig.stage().runFrames(10);
    const double normal = rig.musicVolume();
    rig.tap("speakerMC");
    ASSERT_LT(rig.musicVolume(), normal);

    rig.runner().startLevel();
    EXPECT_DOUBLE_EQ(rig.musicVolume(), normal);
    EXPECT_THAT(rig.stage().faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace nolie

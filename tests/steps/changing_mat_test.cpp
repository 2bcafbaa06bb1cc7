/*
 * Plays the changing mat of Step5 by strokes and taps, in two halves chosen by zoomScreenCntr. The
 * first half wipes the mat and the baby and ends back on level 1; the second goes on to the panel
 * of diapers and the folds. Things come from the helping hand, are used by rubbing or tapping and
 * then go into the bin, and the helpers wait some frames before they answer, because strokes made
 * too early do not count.
 */
#include "steps/step05/changing_mat.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

class ChangingMatTest : public testing::Test {
protected:
    ~ChangingMatTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    // The step's fields are set before the rig starts, so the scene is built for the chosen half.
    void start(int half) {
        step.taskup1Done = true;
        step.zoomScreenCntr = half;
        step.currentLevel = 2;
        rig.start(step, planOfStep5(step));
    }
    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    Node& child(std::string_view path) { return rig.scene().child(path); }
    // The frames run before the tap, to give the scene time to ask; nothing runs after it.
    void answer(std::string_view target, int frames = 40) {
        stage.runFrames(frames);
        rig.tap(target);
    }
    /// Strokes to and fro within it until so many moves have been made.
    void rub(std::string_view place, int moves) {
        // Keeps 8 inside the left and right edges, so the stroke does not leave the place at its
        // turning points.
        const Rect box = child(place).bounds();
        rig.stroke({box.x + 8, box.centre().y}, {box.right() - 8, box.centre().y}, moves);
    }
    void intoBin() {
        stage.runFrames(20);
        rig.tap(child("dustbin").bounds().centre());
    }
    /// The second half up to the panel of diapers.
    void untilDiapers() {
        // The order is that of the scene: take, rub and bin twice, then take a third time and tap
        // the baby. The last 40 frames let the panel arrive.
        answer("helpingHand.hitHelpingHand");
        stage.runFrames(10);
        rub("hitPlaceBaby", 24);
        intoBin();
        answer("helpingHand.hitHelpingHand");
        stage.runFrames(10);
        rub("baby", 34);
        intoBin();
        answer("helpingHand.hitHelpingHand");
        answer("baby", 5);
        stage.runFrames(40);
    }

    Step5 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(ChangingMatTest, TheWipingCountsOnlyOnceTheQueenHasAsked) {
    start(1);
    rub("hitPlaceWipe", 4);  // within the first frames, before she asks
    stage.runFrames(20);
    rub("hitPlaceWipe", 8);  // and the press: nine
    // Nine strokes count so far. Had the early four and their press counted as well, there would
    // be 14, more than the 12 reached below, and the smoke would already show.
    EXPECT_FALSE(clip("gSmoke2").visible());
    rub("hitPlaceWipe", 2);
    EXPECT_TRUE(clip("gSmoke2").visible());
}

TEST_F(ChangingMatTest, TheFirstHalfEndsInTheNurseryOnceTheSpongeIsInTheBin) {
    start(1);
    stage.runFrames(20);
    rub("hitPlaceWipe", 12);
    intoBin();
    answer("helpingHand.hitHelpingHand");
    stage.runFrames(10);
    rub("hitPlaceBaby", 24);
    intoBin();
    stage.runFrames(20);
    // Back on level 1 with the counter still at 1, so finishing the first half does not itself
    // move on to the second.
    EXPECT_EQ(step.currentLevel, 1);
    EXPECT_EQ(step.zoomScreenCntr, 1);
}

TEST_F(ChangingMatTest, ASecondDiaperSendsTheFirstBackAndDoneTakesOnePress) {
    start(2);
    untilDiapers();
    ASSERT_TRUE(child("diaperPannel").visible());
    answer("diaperPannel.diaper2", 10);
    rig.tap("baby");
    answer("diaperPannel.diaper4", 20);
    rig.tap("baby");
    EXPECT_EQ(step.currentDiaper, "diaper4");
    // The first diaper is back in its own place on the panel, while the place of the one she now
    // wears is blank.
    EXPECT_TRUE(clip("diaperPannel.diaper2").shows("diaper2"));
    EXPECT_TRUE(clip("diaperPannel.diaper4").shows("blank"));

    answer("btnDone", 20);
    // The first press has been made and its cues are dropped, so whatever is recorded from here on
    // would come from the second press or from the diaper tapped after it.
    rig.cues.clear();
    rig.tap("btnDone");
    rig.tap("diaperPannel.diaper1");
    EXPECT_FALSE(child("Ddiaper").visible());
    EXPECT_THAT(rig.cues, testing::IsEmpty());
}

TEST_F(ChangingMatTest, TheFoldsComeInTurnAsTheHandShowsThem) {
    start(2);
    untilDiapers();
    answer("diaperPannel.diaper3", 10);
    rig.tap("baby");
    answer("btnDone", 20);
    stage.runFrames(20);
    // Not yet: the bottom end of the diaper, which the first fold's place does not reach.
    const Rect third = rig.scene().child("hitPlaceFold3").bounds();
    rig.tap(Point{third.centre().x, third.bottom() - 8});
    // The early tap on the third place has not moved the folding on.
    EXPECT_TRUE(clip("baby").shows("fold"));
    for (const char* place : {"hitPlaceFold1", "hitPlaceFold2", "hitPlaceFold3"}) rig.tap(place);
    // Reached from diaper3, so the number in this label is not the number of the diaper on the
    // panel.
    EXPECT_TRUE(clip("baby").shows("laugh_newDiaper2"));
}

}  // namespace
}  // namespace nolie

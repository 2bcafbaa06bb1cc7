// The pony ride: the princess in the saddle is the one who waits, through every pose of the pony.

#include "steps/step06/pony_ride.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

using testing::Contains;
using testing::Not;

class PonyRideTest : public testing::Test {
protected:
    PonyRideTest() {
        step.currentLevel = 2;
        rig.start(step, planOfStep6(step));
    }
    // Runs after each test while the members still exist, so a fault on the stage fails a test
    // whose own checks all passed.
    ~PonyRideTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Clip& bubble() { return rig.scene().clip("bubbleH"); }
    // Looked up anew at each call and null when the pony carries nobody, so call it again after
    // running frames instead of keeping the pointer.
    Clip* rider() { return dynamic_cast<Clip*>(rig.scene().find("horse1.nolie")); }
    // Returns at once if the bubble is already ready, and gives up silently after the limit; the
    // checks that follow have to notice that.
    void waitForBubble(int most = 200) {
        for (int frame = 0; frame < most && !bubble().shows("canAct"); ++frame) stage.runFrames();
    }
    /// The cues sent from now on.
    std::vector<std::string> cuesFrom(std::size_t start) {
        // A copy, so cues sent later do not show up in it. The start must not lie beyond the
        // present number of cues.
        return {rig.cues.begin() + static_cast<std::ptrdiff_t>(start), rig.cues.end()};
    }

    // The order matters: the stage reference is taken from the rig, and the rig is destroyed
    // before the step it was started with.
    Step6 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(PonyRideTest, AfterThePonyRearsTheRiderSobsForHerFatherUntilSheIsLiftedDown) {
    waitForBubble();
    ASSERT_TRUE(rider());
    rig.tap(rider()->bounds().centre());
    stage.runFrames(2);
    ASSERT_TRUE(rider());
    EXPECT_EQ(rig.scene().clip("horse1").label(), "up");

    // Rearing, prancing, and then she asks, in the saddle of each pose in turn.
    stage.runFrames(40);
    waitForBubble();
    ASSERT_TRUE(rider());
    EXPECT_EQ(rig.scene().clip("horse1").label(), "withNolie");
    EXPECT_EQ(rider()->label(), "tense");

    // Counting from here ties the sob to the 32 frames in which the tense pose gives way to
    // sobbing.
    const std::size_t before = rig.cues.size();
    stage.runFrames(32);
    EXPECT_EQ(rider()->label(), "sobbing");
    EXPECT_THAT(cuesFrom(before), Contains("sob"));

    const std::size_t sobbing = rig.cues.size();
    rig.tap(rider()->bounds().centre());
    stage.runFrames(2);
    // Lifting moves her from the saddle to the pointer: Dnolie is being dragged and the pony has
    // no rider, so she is not there twice.
    EXPECT_EQ(stage.pointer().dragged(), &rig.scene().child("Dnolie"));
    EXPECT_EQ(rider(), nullptr);
    EXPECT_THAT(cuesFrom(sobbing), Contains("stopSob"));
}

// The same tap is made twice, before and after the bubble is ready. The second one rears the pony,
// which shows that the first was refused for its timing and not because it missed her.
TEST_F(PonyRideTest, NoTapOnTheRiderCountsBeforeHerBubbleIsReady) {
    stage.runFrames(6);
    ASSERT_TRUE(rider());
    ASSERT_FALSE(bubble().shows("canAct"));
    rig.tap(rider()->bounds().centre());
    stage.runFrames(2);
    EXPECT_EQ(rig.scene().clip("horse1").label(), "withNolie");
    waitForBubble();
    rig.tap(rider()->bounds().centre());
    stage.runFrames(1);
    EXPECT_EQ(rig.scene().clip("horse1").label(), "up");
    EXPECT_THAT(rig.cues, Not(Contains("sob")));
}

/// Who of the cast a picture draws.
std::vector<std::string> facesIn(const Node& picture) {
    // Parents come before their children and repeats are kept, so a picture that draws the same
    // person twice gives two entries and fails a check for exactly one.
    std::vector<std::string> faces;
    const auto* puppet = dynamic_cast<const Puppet*>(&picture);
    if (puppet && puppet->symbol().folder() == "cast") faces.push_back(puppet->symbol().name);
    for (const auto& each : picture.children()) {
        for (std::string& face : facesIn(*each)) faces.push_back(std::move(face));
    }
    return faces;
}

TEST_F(PonyRideTest, EachTapMeBubbleShowsTheOneWhoAsksToBeTapped) {
    for (const auto& [bubbleName, who] :
         {std::pair{"bubbleH", "cast/liravelGirl"}, std::pair{"bubbleK", "cast/king"},
          std::pair{"bubbleJ", "cast/jasmine"}}) {
        Clip& bubble = rig.scene().clip(bubbleName);
        // The bubble and its hint are set by hand, without playing up to them. All three get the
        // same hint key, so the face must follow from the bubble itself.
        bubble.show("canAct");
        Clip& hint = bubble.clip("hint");
        hint.show("fr_clickMe");
        EXPECT_THAT(facesIn(hint), testing::ElementsAre(who)) << bubbleName;
    }
}

}  // namespace
}  // namespace nolie

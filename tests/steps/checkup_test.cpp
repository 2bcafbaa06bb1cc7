#include "steps/step04/checkup.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "autoplay/sight.h"
#include "steps/step4_rig.h"

namespace nolie {
namespace {

class CheckUpTest : public Step4Test {
protected:
    CheckUpTest() {
        step.taskup1Done = true;
        enter(3);
    }
    /// Lets the story run until the maid asks again.
    void awaitMaid() { await("bubbleM"); }
    /// Strokes to and fro over the middle of that child, a move a frame.
    void rub(std::string_view path, int moves) {
        const Point middle = scene().child(path).bounds().centre();
        rig.stroke(middle - Point{24, 0}, middle + Point{24, 0}, moves);
    }
    void knockAndComeIn() {
        stage.runFrames(30);
        rig.tap("doorMC");
        stage.runFrames(20);
    }
    /// In through the door, to the bath and into bed, until the tools blink.
    void putToBed() {
        knockAndComeIn();
        awaitMaid();
        rig.tap("queen1");
        rig.tap("hitPlaceBathroom");
        await("bubbleQ");
        rig.tap("queen2");
        rig.tap("hitPlaceBed");
        stage.runFrames(45);
        awaitMaid();
    }
    /// The gel, its strokes, the scan, the laugh at the baby, and the covers up again.
    void gelAndScan() {
        rig.tap("creamMC");
        rig.tap("hitPlaceStomach");
        stage.runFrames(15);
        awaitMaid();
        rub("hitPlaceStomach", 20);
        awaitMaid();
        rig.tap("ultraMachineMC");
        // The first three moves are within a wobble of the press, so the last is the 30th.
        rub("hitPlaceStomach", 33);
    }

    /// A tool's drawing that shows on the stage, outside the bubbles: on its way, or in its place.
    struct Seen {
        const Node* drawing = nullptr;
        /// Above every thing of the trolley that it overlaps.
        bool aboveTheTrolley = true;
    };
    Seen seen(std::initializer_list<std::string_view> drawings) {
        static constexpr std::string_view kTrolley[] = {"syrupMC",       "spoonMC",        "lotionMC",
                                                        "thermometerMC", "aalaMC",         "bpMachineMC",
                                                        "creamMC",       "ultraMachineMC", "musicMC"};
        Seen found;
        std::vector<Rect> above;  // the trolley's things drawn above whatever comes next
        forEachShowing(scene(), [&](Node& node) {
            if (std::ranges::find(kTrolley, node.name()) != std::end(kTrolley))
                above.push_back(node.bounds());
            const auto* drawn = dynamic_cast<const Puppet*>(&node);
            if (found.drawing || !drawn ||
                std::ranges::find(drawings, drawn->symbol().shortName()) == drawings.end())
                return;
            if (node.isWithin(scene().child("bubbleM")) || node.isWithin(scene().child("bubbleQ"))) return;
            found.drawing = drawn;
            found.aboveTheTrolley = std::ranges::none_of(
                above, [&](const Rect& thing) { return !thing.intersected(node.bounds()).empty(); });
        });
        return found;
    }
};

TEST_F(CheckUpTest, TheMaidKeptWaitingAtTheDoorTurnsTense) {
    knockAndComeIn();
    awaitMaid();
    stage.runFrames(41);
    EXPECT_TRUE(clipOf("maid1").shows("tense"));
    // Either of the two is taken to the bathroom.
    rig.tap("maid1");
    EXPECT_TRUE(clipOf("hand1").frame() == 3);
}

TEST_F(CheckUpTest, TheScanEndsItsSoundWithTheStrokeThatCompletesIt) {
    putToBed();
    gelAndScan();
    ASSERT_EQ(count("scanComplete"), 1);
    // Nothing moves after the stroke that completes it, and the sound has stopped all the same.
    ASSERT_GE(rig.cues.size(), 2U);
    EXPECT_EQ(rig.cues.end()[-2], "scanComplete");
    EXPECT_EQ(rig.cues.back(), "stopScan");
}

TEST_F(CheckUpTest, TheHeartBeatsAfterTheScanHasCountedItsStrokes) {
    putToBed();
    gelAndScan();
    stage.runFrames(60);
    awaitMaid();
    rig.tap("blanket");
    awaitMaid();

    rig.tap("aalaMC");
    rub("hitPlaceStomach", 40);
    stage.runFrames(30);
    EXPECT_EQ(scene().find("heartMC"), nullptr);  // it beat twice, and the tool is back on the tray
    EXPECT_TRUE(clipOf("aalaMC").visible());
    EXPECT_EQ(step.blanketPos, "up");
}

TEST_F(CheckUpTest, LotionTakenWhileTheMaidsHandSlidesInLeavesNoHandPointingAtIt) {
    putToBed();
    rig.tap("lotionMC");
    stage.runFrames(2);
    rig.tap("footZoom.maidHand.hand2");
    ASSERT_EQ(clipOf("footZoom.maidHand.hand2").frame(), 2);
    stage.runFrames(30);
    EXPECT_EQ(clipOf("hand1").frame(), 1);
}

// The cuff goes round her arm, so the quilt is turned down while it is on and drawn up again after.
TEST_F(CheckUpTest, TheQuiltIsDownWhileTheCuffIsOnHerArm) {
    putToBed();
    rig.tap("bpMachineMC");
    const Point arm = scene().child("hitPlaceArm").bounds().centre();
    rig.tap("hitPlaceArm");
    EXPECT_TRUE(clipOf("blanket").shows("down"));
    EXPECT_GT(clipOf("blanket").bounds().y, arm.y) << "the quilt covers the arm with the cuff";

    awaitMaid();
    rig.tap("bpMachine.pumpMC");
    stage.runFrames(40);
    EXPECT_EQ(scene().find("bpMachine"), nullptr);
    EXPECT_TRUE(clipOf("blanket").shows("up"));
    EXPECT_EQ(step.blanketPos, "up");
}

// The bottle pours only while the finger holds it over the spoon; taken away it stands upright on the
// finger, and the spoon waits half full. Once the spoon is full, the bottle is put back on the trolley.
TEST_F(CheckUpTest, TheSyrupPoursOnlyWhileTheBottleIsHeldOverTheSpoon) {
    putToBed();
    rig.tap("syrupMC");
    Clip& bottle = clipOf("Dsyrup");
    ASSERT_EQ(stage.pointer().dragged(), &bottle);
    EXPECT_TRUE(bottle.shows("upright"));

    const Point spoon = scene().child("spoonMC").bounds().centre();
    rig.tap(spoon);
    stage.runFrames(4);
    Clip& filling = clipOf("spoonMC.aniMC");
    EXPECT_TRUE(bottle.shows("pouring"));
    EXPECT_TRUE(bottle.visible());
    const int poured = filling.frame();
    EXPECT_GT(poured, 1);

    stage.pointer().move(spoon + Point{0, -150});
    stage.runFrames(10);
    EXPECT_TRUE(bottle.shows("upright")) << "taken away from the spoon";
    EXPECT_EQ(stage.pointer().dragged(), &bottle) << "and still on the finger";
    EXPECT_EQ(filling.frame(), poured) << "the spoon waits";
    EXPECT_EQ(clipOf("hand1").frame(), 5) << "the hand points at the spoon again";

    rig.tap(spoon);
    EXPECT_TRUE(bottle.shows("pouring"));
    for (int frame = 0; frame < 12 && !filling.shows("end"); ++frame) stage.runFrames(1);
    ASSERT_TRUE(filling.shows("end"));
    // Off the finger, the bottle is put back by hand: it moves from over the spoon to its place.
    const Point overTheSpoon = bottle.toStage().origin();
    const Point onTheTrolley = clipOf("syrupMC").toStage().origin();
    stage.runFrames(2);
    EXPECT_EQ(stage.pointer().dragged(), nullptr);
    EXPECT_TRUE(bottle.visible() && bottle.shows("upright")) << "on its way back";
    const float travelled = bottle.toStage().origin().x - overTheSpoon.x;
    EXPECT_LT(travelled, 0);
    EXPECT_GT(travelled, onTheTrolley.x - overTheSpoon.x);
    EXPECT_EQ(clipOf("syrupMC").frame(), 2) << "its place still empty";
    stage.runFrames(8);
    EXPECT_FALSE(bottle.visible()) << "put down";
    EXPECT_EQ(stage.pointer().dragged(), nullptr);
    EXPECT_EQ(clipOf("syrupMC").frame(), 1) << "upright on the trolley";
}

// From the trolley to her lips the spoon keeps its size; once she has taken her syrup it goes back in front
// of the trolley's things, growing or shrinking no more than a little a frame, until it lies in its place.
TEST_F(CheckUpTest, TheSpoonKeepsItsSizeToHerLipsAndGoesBackAboveTheTrolley) {
    putToBed();
    rig.tap("syrupMC");
    rig.tap("spoonMC");
    for (int frame = 0; frame < 40 && !clipOf("spoonMC.aniMC").shows("end"); ++frame) stage.runFrames(1);
    awaitMaid();
    const Node* full = seen({"spoonFull"}).drawing;
    ASSERT_NE(full, nullptr);
    const float onTheTrolley = full->toStage().meanScale();
    rig.tap("spoonMC");
    const Node* carried = seen({"spoonFull"}).drawing;
    ASSERT_NE(carried, nullptr);
    EXPECT_NEAR(carried->toStage().meanScale(), onTheTrolley, 0.01F) << "on the finger";

    rig.tap("hitPlaceFace");
    ASSERT_TRUE(clipOf("queen3").shows("takeSyrup"));
    float size = onTheTrolley;
    bool back = false;
    for (int frame = 0; frame < 60 && !back; ++frame, stage.runFrames(1)) {
        const Seen spoon = seen({"spoon", "spoonFull"});
        ASSERT_NE(spoon.drawing, nullptr) << "frame " << frame;
        const float now = spoon.drawing->toStage().meanScale();
        EXPECT_NEAR(now / size, 1, 0.05F) << "frame " << frame;
        size = now;
        back = spoon.drawing->isWithin(scene().child("spoonMC"));
        EXPECT_TRUE(back || spoon.aboveTheTrolley) << "frame " << frame;
    }
    EXPECT_TRUE(back) << "it lies on the trolley again";
    EXPECT_EQ(clipOf("spoonMC").frame(), 1) << "empty";
}

// The thermometer keeps its size from the trolley onto the finger, and shrinks into her mouth a little a
// frame; there it stays, still, for as long as it reads, and comes out only once it has read. From there
// the hand puts it back on the trolley, above the trolley's things, until it lies in its place.
TEST_F(CheckUpTest, TheThermometerShrinksIntoHerMouthAndStaysThereUntilItHasRead) {
    putToBed();
    const auto sizeSeen = [this] {
        const Node* thermometer = seen({"thermometer"}).drawing;
        return thermometer ? thermometer->toStage().meanScale() : 0;
    };
    float size = sizeSeen();
    rig.tap("thermometerMC");
    EXPECT_NEAR(sizeSeen(), size, 0.01F) << "on the finger";
    rig.tap("hitPlaceFace");
    const auto reading = [this] {
        const auto* level = dynamic_cast<const Clip*>(scene().find("feverMeter.meter"));
        return clipOf("feverMeter").visible() && !(level && level->frame() == level->frameCount());
    };
    for (int frame = 0; frame < 20 && !reading(); ++frame, stage.runFrames(1)) {
        const float now = sizeSeen();
        EXPECT_NEAR(now / size, 1, 0.1F) << "frame " << frame;
        size = now;
    }
    const Node* inHerMouth = clipOf("queen3").find("thermometerInMouth");
    ASSERT_NE(inHerMouth, nullptr);
    EXPECT_NEAR(inHerMouth->toStage().meanScale() / size, 1, 0.1F);
    const Point put = inHerMouth->toStage().origin();
    int frames = 0;
    for (; frames < 80 && reading(); ++frames, stage.runFrames(1)) {
        const Seen thermometer = seen({"thermometer"});
        ASSERT_NE(thermometer.drawing, nullptr) << "frame " << frames;
        ASSERT_TRUE(thermometer.drawing->isWithin(clipOf("queen3"))) << "in her mouth on frame " << frames;
        EXPECT_LT((thermometer.drawing->toStage().origin() - put).length(), 0.01F) << "frame " << frames;
    }
    ASSERT_GT(frames, 20) << "it reads";
    ASSERT_LT(frames, 80) << "and is done";

    Matrix last;
    bool takenOut = false;
    bool back = false;
    for (int frame = 0; frame < 40 && !back; ++frame, stage.runFrames(1)) {
        const Seen thermometer = seen({"thermometer"});
        ASSERT_NE(thermometer.drawing, nullptr) << "frame " << frame;
        const Matrix now = thermometer.drawing->toStage();
        back = thermometer.drawing->isWithin(clipOf("thermometerMC"));
        if (back || thermometer.drawing->isWithin(clipOf("queen3"))) {
            last = now;
            continue;
        }
        EXPECT_TRUE(thermometer.aboveTheTrolley) << "frame " << frame;
        if (std::exchange(takenOut, true)) continue;
        // The hand takes it where it has come out, within a frame's slide, turned and sized as it was there.
        EXPECT_LT((now.origin() - last.origin()).length(), 20) << "frame " << frame;
        EXPECT_NEAR(now.a, last.a, 0.01F);
        EXPECT_NEAR(now.b, last.b, 0.01F);
    }
    EXPECT_TRUE(takenOut && back) << "it lies on the trolley again";
    EXPECT_FALSE(scene().child("Dtherometer").visible());
}

TEST_F(CheckUpTest, TheLotionGoesOnFourCirclesInAnyOrderAndIsRubbedIn) {
    putToBed();
    rig.tap("lotionMC");
    stage.runFrames(20);
    EXPECT_EQ(clipOf("hand1").frame(), 16);
    rig.tap("footZoom.maidHand.hand2");
    for (const char* circle : {"circle3", "circle1", "circle4", "circle2"}) {
        rig.tap(fmt::format("footZoom.{}", circle));
        stage.runFrames(8);
    }
    stage.runFrames(20);
    for (const char* circle : {"circle1", "circle2", "circle3", "circle4"}) {
        ASSERT_TRUE(clipOf(fmt::format("footZoom.{}", circle)).shows("dropped")) << circle;
        rub(fmt::format("footZoom.{}", circle), 14);
    }
    EXPECT_EQ(scene().find("footZoom"), nullptr);
    EXPECT_FALSE(clipOf("lotionMC").touchable());  // done, and off the tray
}

}  // namespace
}  // namespace nolie

/*
 * Checks how a posed drawing chooses its mouth, reaches with its hands and shows some of its
 * parts, and how a motion and a number are fitted to a given size. One doll and one text of poses
 * serve most of the puppet tests, each of which builds its own TestStage from them. A test shows a
 * clip, picks a pose by name, runs frames and reads back what the puppet wears or where a part
 * lies. Time passes on the stage only as frames are run, so the frame counts belong to what is
 * checked.
 */
#include "stage/number_field.h"
#include "stage/test_stage.h"

namespace nolie {
namespace {

// The limb is drawn once and used twice, the second time mirrored. The star in its names takes the
// side, so a pose can name both hands as hand* or one as handR. The lips lie off the middle, at x
// = 8, so that a mark and its mirror image at -8 can be told apart.
constexpr const char* kDoll = R"svg(
<defs><g id="limb"><g data-part="arm*" transform="translate(20 0) rotate(-20)"><g data-part="fore*" transform="translate(0 30)">
  <g data-part="hand*" transform="translate(0 30)"><g data-slot="hold*" data-upright=""/></g></g></g></g></defs>
<g id="doll" data-symbol="drawing">
  <circle data-mark="lips" cx="8" cy="-25" r="1"/>
  <g data-slot="mouth"><g data-variant="smile"/><g data-variant="talk talkSmall oh"/><g data-variant="sad"/><g data-variant="yawn"/></g>
  <use href="#limb" data-side="R"/><use href="#limb" data-side="L" transform="scale(-1 1)"/>
</g>)svg";

constexpr const char* kPoses = R"(
face sad mouth=sad
face glad mouth=smile
motion frown 10
  face show 0:sad
motion yawn 10
  mouth show 0:yawn
motion kiss 4
  hand* reach=lips 0:0 4:1
motion rest 1 pins=handR
  armR rot 0:0
holder actor doll
  frown        - 10 frown
  overruled    - 10 frown face=glad
  yawn         - 10 yawn face=glad
  fixed        - 10 yawn mouth=sad
  asked        - 10 - mouth=$mood
  kiss         - 20 kiss@1-4 hold*=box
  pinned       - 20 kiss@1-4+rest holdR=box
)";

TEST(Puppet, WhatASlotShows) {
    TestStage t(kPoses, kDoll);
    std::string mood = "yawn";
    // The function refers to the local variable, so a later change to mood would show at once if
    // the puppet asked again.
    t.scope.script().look("mood", [&] { return mood; });
    Clip& actor = t.show("actor");
    // The rows set the sources of a mouth against each other. The face on the pose's line beats
    // the motion's face (overruled), a mouth in the motion beats the line's face (yawn), and a
    // mouth on the line beats them all (fixed).
    const std::pair<const char*, const char*> cases[] = {
        {"frown", "sad"}, {"overruled", "smile"}, {"yawn", "yawn"}, {"fixed", "sad"}, {"asked", "yawn"}};
    for (const auto& [pose, mouth] : cases) {
        actor.show(pose);
        EXPECT_EQ(actor.puppet()->wearing("mouth"), mouth) << pose;
    }

    mood = "sad";  // a look is asked for only when a pose begins
    t.stage.runFrames(12);
    EXPECT_EQ(actor.puppet()->wearing("mouth"), "yawn");
    actor.puppet()->wear("mouth", "smile");
    EXPECT_EQ(actor.puppet()->wearing("mouth"), "smile");
}

TEST(Puppet, AFoldersLooksComeFirstAndAnUnknownLookIsAFault) {
    TestStage t(std::string(kPoses) + R"(
looks doll mouth=$mood
clip pair 1
  + doll name=left
  + doll name=right mouth=smile
)",
                kDoll);
    t.scope.script().look("mood", [] { return "sad"; });
    Clip& pair = t.show("pair");
    EXPECT_EQ(pair.child("left").puppet()->wearing("mouth"), "sad");
    EXPECT_EQ(pair.child("right").puppet()->wearing("mouth"), "smile") << "the line's own word wins";
    EXPECT_THAT(t.stage.faults(), testing::IsEmpty());

    TestStage untold(std::string(kPoses) + "looks doll mouth=$mood\nclip one 1\n  + doll\n", kDoll);
    // A look that nobody answers does not throw when the clip is shown; it is noted among the
    // stage's faults.
    untold.scope.script();  // nobody tells it the mood
    untold.show("one");
    EXPECT_THAT(untold.stage.faults(), testing::Contains(testing::HasSubstr("$mood")));

    // TestStage builds in its constructor, so a build that must fail uses TestAssets alone.
    TestAssets twice;
    twice.write("a.svg", kDoll);
    twice.write("a.clips", "looks doll mouth=sad\nlooks doll mouth=smile\n");
    EXPECT_THROW(twice.build(), std::exception);
}

TEST(Puppet, TheMouthMovesForTheLengthOfTheLineEvenIntoTheNextPose) {
    TestStage t(kPoses, kDoll);
    Clip& actor = t.show("actor");
    // Counts the different mouths over that many frames, reading before each frame is run, and
    // leaves the stage that much further on. Three calls of ten therefore cover frames 0 to 29
    // after speak(20): two while she talks, one after.
    const auto mouthsOver = [&](int frames) {
        std::set<std::string_view> seen;
        for (; frames > 0; --frames, t.stage.runFrames()) seen.insert(actor.puppet()->wearing("mouth"));
        return seen.size();
    };
    actor.puppet()->speak(20);
    EXPECT_GT(mouthsOver(10), 2U);
    actor.show("overruled");
    EXPECT_GT(mouthsOver(10), 2U);
    EXPECT_EQ(mouthsOver(10), 1U);
}

TEST(Puppet, HandsReachTheirMarkAndItsMirrorImageUnlessPinned) {
    TestStage t(kPoses, kDoll);
    Clip& actor = t.show("actor");
    // The puppet's children here are the boxes held in its slots, so a box's origin is the place
    // of the palm.
    const auto palm = [&](std::size_t hand) {
        return actor.puppet()->children().at(hand)->toStage().origin();
    };
    actor.show("kiss");
    t.stage.runFrames(8);
    EXPECT_LT((palm(0) - Point{-8, -25}).length(), 0.1);
    EXPECT_LT((palm(1) - Point{8, -25}).length(), 0.1);
    // A box that turned with the hand would have wider bounds: at 20 degrees, about 128 instead of
    // 100.
    EXPECT_NEAR(actor.puppet()->children()[0]->bounds().width, 100, 0.1) << "what is held stays upright";

    actor.show("pinned");
    t.stage.runFrames(8);
    // A hanging arm puts the palm nearly 60 below the shoulder, two lengths of 30, while the mark
    // is at y = -25.
    EXPECT_GT(palm(0).y, 50);
}

// A copy that shows only her arm draws it where the whole figure's pose puts it, and nothing else of her.
TEST(Puppet, ACopyWithSomePartsDrawsThemWhereTheWholeFigureHasThem) {
    const char* figure = R"svg(<g id="figure" data-symbol="drawing">
  <rect x="-10" y="-40" width="20" height="40" fill="#F00"/>
  <g data-part="armR" transform="translate(10 -35)"><rect width="30" height="6" fill="#00F"/></g>
</g>)svg";
    TestStage t(R"(
motion raise 10
  armR rot 0:0 10:-90
clip pair 10
  + figure raise name=whole
  + figure raise parts=armR name=arm
)",
                figure);
    Clip& pair = t.show("pair");
    t.stage.runFrames(9);
    const Node& whole = pair.child("whole");
    const Node& arm = pair.child("arm");
    // The arm's own point (15, 3), from its joint at (10, -35), lies at (25, -32) when lowered and
    // at (13, -50) after a turn of -90 degrees.
    const Point raised{13, -50}, lowered{25, -32}, body{0, -20};
    EXPECT_TRUE(whole.drawsAt(raised));
    EXPECT_TRUE(arm.drawsAt(raised));
    EXPECT_FALSE(arm.drawsAt(lowered));
    EXPECT_TRUE(whole.drawsAt(body));
    EXPECT_FALSE(arm.drawsAt(body));

    TestAssets unknown;
    unknown.write("a.svg", figure);
    unknown.write("a.clips", "clip one 1\n  + figure parts=wing\n");
    EXPECT_THROW(unknown.build(), std::exception);
}

TEST(Motion, FitsAnyLengthByRepeatingItsMiddle) {
    Motion motion{"clap", 20, 5, 15, {}, {}};
    const struct {
        float time, span, frame;
    } cases[] = {{5, 10, 10}, {3, 60, 3}, {17, 60, 7}, {52, 60, 12}, {58, 60, 18}, {63, 63, 20}};
    for (const auto& row : cases)
        EXPECT_NEAR(fitted(motion, row.time, row.span), row.frame, 0.01) << row.time;
    // Without a middle to repeat, the whole motion is stretched: 30 of 60 is frame 10.
    motion.repeatTo = 0;
    EXPECT_EQ(fitted(motion, 30, 60), 10);
}

TEST(NumberField, IsCentredAndShrinksToFit) {
    TestStage t("", R"(<g id="d0" data-symbol="drawing"><rect width="10" height="20"/></g>
                       <g id="d1" data-symbol="drawing"><rect width="4" height="20"/></g>)");
    const auto field = t.stage.make<NumberField>("t/d", 30.0F);
    field->setValue(110);
    // The digits are 4, 4 and 10 wide, 18 together, so half of that lies left of 0.
    EXPECT_EQ(field->bounds(), (Rect{-9, 0, 18, 20}));
    field->setValue(1'000'000'000);
    // One narrow digit and nine wide ones would take 94.
    EXPECT_NEAR(field->bounds().width, 30, 0.01);
}

}  // namespace
}  // namespace nolie

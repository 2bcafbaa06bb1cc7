/*
 * Sends presses, moves and releases through the stage's pointer and checks which node they find
 * and what the listeners hear. The room drawing serves the tests of targets and events, which
 * write what they hear to the log and compare it in order. The later tests follow a dragged node
 * and check the bounds and positions that pointing and dragging rest on.
 */
#include "stage/test_stage.h"

namespace nolie {
namespace {

using testing::ElementsAre;

// Later elements lie in front. The rug covers x 0 to 100 and the book 50 to 150, so x 70 is on
// both and x 20 only on the rug. The rectangles without a name are the scenery.
constexpr const char* kRoom = R"svg(
<g id="room" data-symbol="layout">
  <rect width="800" height="480" fill="#FFF"/>
  <use href="#box" data-name="rug"/>
  <g data-name="shelf"><use href="#box" data-name="book" transform="translate(50 0)"/></g>
  <rect data-name="hitSpot" data-hit="" x="300" width="60" height="60"/>
  <rect x="60" y="80" width="20" height="20" fill="#0F0"/>
</g>)svg";

void logEvents(TestStage& t, Node& node, const std::string& who) {
    const std::pair<PointerAction, std::string> kinds[] = {{PointerAction::Press, "press"},
                                                           {PointerAction::Move, "move"},
                                                           {PointerAction::Release, "release"},
                                                           {PointerAction::Click, "click"}};
    for (const auto& kind : kinds) {
        t.scope.on(kind.first, node, [&t, who, kind](const PointerEvent& event) {
            // The event gives the name of the thing that was hit, not of the node that listens, so
            // a line such as "shelf press book" shows both.
            t.log.push_back(who + kind.second + " " + event.name());
        });
    }
}

TEST(Pointer, WhatAPressFinds) {
    const auto asItIs = [](Clip&) {};
    const struct {
        const char* what;
        std::function<void(Clip& room)> change;
        Point at;
        const char* target;
    } cases[] = {
        {"the topmost and deepest", asItIs, {70, 50}, "book"},
        {"scenery stands for its holder", asItIs, {500, 300}, "room"},
        {"scenery in front gives way", asItIs, {70, 90}, "book"},
        {"a transparent hit area", asItIs, {330, 30}, "hitSpot"},
        {"hidden", [](Clip& room) { room.child("shelf").setVisible(false); }, {70, 50}, "rug"},
        {"as a whole", [](Clip& room) { room.child("shelf").touchAsWhole(); }, {70, 50}, "shelf"},
        {"only itself untouchable",
         [](Clip& room) { room.child("shelf").setTouchable(false); },
         {70, 50},
         "book"},
        {"both switches off", [](Clip& room) { room.child("shelf").ignoreTouch(); }, {70, 50}, "rug"},
        {"outside its mask",
         [](Clip& room) { room.child("shelf").setMask(room.find("hitSpot")); },
         {70, 50},
         "rug"},
        {"inside its mask",
         [](Clip& room) { room.child("shelf").setMask(room.find("rug")); },
         {70, 50},
         "book"},
        {"mirrored", [](Clip& room) { room.child("shelf.book").mirror(); }, {20, 50}, "book"},
    };
    TestStage t("", kRoom);
    for (const auto& row : cases) {
        Clip& room = t.show("room");
        row.change(room);
        EXPECT_EQ(t.stage.targetAt(row.at).name(), row.target) << row.what;
        // The changes stay on the clip, so each row shows a new room and takes it away again.
        room.remove();
    }
}

TEST(Pointer, EventsBubbleAndAClickNeedsBothEndsOnOneThing) {
    TestStage t("", kRoom);
    Clip& room = t.show("room");
    logEvents(t, t.stage.root(), "stage ");
    logEvents(t, room.child("shelf"), "shelf ");
    Pointer& pointer = t.stage.pointer();

    pointer.press({70, 50});
    pointer.release({70, 50});
    EXPECT_THAT(t.takeLog(), ElementsAre("shelf press book", "stage press book", "shelf release book",
                                         "stage release book", "shelf click book", "stage click book"));
    pointer.press({20, 50});
    pointer.release({330, 30});
    // Pressed on the rug and released on the hit spot, so there is no click. The shelf holds
    // neither of them and hears nothing.
    EXPECT_THAT(t.takeLog(), ElementsAre("stage press rug", "stage release hitSpot"));
}

TEST(Pointer, AWobblyTapIsATapAndASecondFingerIsIgnored) {
    TestStage t("", kRoom);
    t.show("room");
    logEvents(t, t.stage.root(), "");
    Pointer& pointer = t.stage.pointer();

    pointer.press({359, 30}, 1);
    pointer.press({20, 50}, 2);
    pointer.move({25, 50}, 2);
    pointer.release({25, 50}, 2);
    // Four units from the press still belong to the tap: no move is logged, and the release counts
    // for the hit spot although it ends at x 360.
    pointer.move({363, 30}, 1);
    pointer.release({363, 30}, 1);  // just outside the hit area
    EXPECT_THAT(t.takeLog(), ElementsAre("press hitSpot", "release hitSpot", "click hitSpot"));

    pointer.press({330, 30});
    pointer.move({336, 30});
    pointer.move({331, 30});  // once it has left the circle, every move counts
    // A cancel ends the press with a release that goes to the stage, so no click follows.
    pointer.cancel();
    EXPECT_THAT(t.takeLog(), ElementsAre("press hitSpot", "move hitSpot", "move hitSpot", "release stage"));
}

TEST(Pointer, APressFirstMovesTheDraggedThingAndTheDragEndsWithItsScope) {
    TestStage t;
    Node& copy = t.addBox();
    Scope scene(t.stage);
    scene.drag(copy);
    Point seenAt;
    // Added after the drag, so it sees the position the drag has already set.
    t.scope.on(PointerAction::Press, t.stage.root(), [&](const PointerEvent&) { seenAt = copy.position(); });
    t.stage.pointer().press({300, 200});
    EXPECT_EQ(seenAt, (Point{300, 200}));

    scene.end();
    // The finger is still down, but the scope that held the drag has ended.
    t.stage.pointer().move({10, 10});
    EXPECT_EQ(copy.position(), (Point{300, 200}));
}

TEST(Pointer, WhatIsCarriedStaysInSightWhenItGrowsWhileTheFingerRests) {
    TestStage t;
    Node& copy = t.addBox();
    Scope scene(t.stage);
    scene.drag(copy, {50, 50});
    t.stage.pointer().move({400, 430});
    // The box is 100 high and just touches the lower edge of the stage. At 1.5 times its size it
    // would reach 530, and since the finger does not move, the frame has to bring it back.
    ASSERT_EQ(copy.bounds().bottom(), 480);

    copy.setScale(1.5F);  // as a new pose would, or a swinging leg
    t.stage.runFrames(1);
    EXPECT_LE(copy.bounds().bottom(), 480);
    EXPECT_GE(copy.bounds().y, 0);
}

TEST(Pointer, BoundsHoldHiddenAndMirroredAndABlankClipHasNone) {
    TestStage t("holder thing box\n  blank\n  there - 1 -\n");
    Clip& thing = t.show("thing");
    EXPECT_TRUE(thing.bounds().empty());
    thing.show("there");
    thing.setVisible(false);
    thing.setPosition({300, 10});
    thing.setScale(-2, 1);
    // Scaled by -2, the box of 100 reaches from x 300 back to 100; being hidden changes nothing.
    EXPECT_EQ(thing.bounds(), (Rect{100, 10, 200, 100}));
}

TEST(Pointer, AThingPlacedOnTheStageLandsThereInsideAnyParentAndOneOnNothingStays) {
    TestStage t("holder thing box\n  blank\n  there - 1 -\n");
    Clip& thing = t.show("thing");
    thing.show("there");
    thing.setPosition({100, 50});
    thing.setScale(2);
    ASSERT_FALSE(thing.children().empty());
    Node& box = *thing.children().front();
    box.placeOnStage({300, 250});
    // The parent stands at 100, 50 with scale 2, so inside it the box has to lie at 100, 100 to
    // land here.
    EXPECT_EQ(box.toStage().origin(), (Point{300, 250}));

    const auto alone = t.stage.make("t/box");
    alone->setPosition({7, 8});
    alone->placeOnStage({300, 250});
    // Without a parent there is no way to the stage to reckon with, and the position is left as it
    // was.
    EXPECT_EQ(alone->position(), (Point{7, 8}));
}

}  // namespace
}  // namespace nolie

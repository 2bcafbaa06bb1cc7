// The lists that slide in, pan, give up their items and leave, tried on the cap page of step 1.

#include "steps/runner/item_list.h"
#include "steps/step01/cap_game.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step01/step1.h"
#include "steps/step10/step10.h"
#include "support/fakes.h"

namespace nolie {
namespace {

/// A page with nobody on it, the cap page unless it is told another: a list, opened and closed by the test.
class ListPage : public StepScene {
public:
    explicit ListPage(StepRunner& runner, std::string_view page = "Step1_B", ListLayout layout = kCapList)
        : StepScene(runner, page), layout_(std::move(layout)) {}

    // Works on a copy of the layout, so the changes for one opening don't carry over to the next.
    // The emplace destroys a list that is still there before it builds the new one, which is why a
    // test may call this twice in a row.
    void open(bool& slowPan, bool picksWhileSliding = false) {
        ListLayout layout = layout_;
        layout.quickPanSeconds = 0.1F;  // as the wardrobes have it
        layout.picksWhileSliding = picksWhileSliding;
        list.emplace(
            scope, view(), layout, slowPan, [] { return false; }, [this] { ++pans; });
    }

    std::optional<ItemList> list;
    // Counts the calls of the list's last callback. A test that waits for a pan has to set it back
    // to 0 before it opens the list again.
    int pans = 0;
    using StepScene::view;

private:
    ListLayout layout_;
};

// Builds the event by hand and leaves the stage's pointer alone, so a test can offer an item to
// take() while a real press is still held down.
PointerEvent releaseOn(Clip& item) {
    return {.action = PointerAction::Release, .at = item.bounds().centre(), .target = item};
}

class ItemListTest : public testing::Test {
protected:
    ItemListTest() {
        step.currentLevel = 2;
        // The page is listed twice because currentLevel is 2; the fixtures with a single sub-level
        // set it to 1. The builder keeps a plain pointer to the page before it hands over
        // ownership, so scene is set only once the rig has started.
        const SubLevel page{"Step1_B", MusicLevel{2}, [this](StepRunner& runner) {
                                auto made = std::make_unique<ListPage>(runner);
                                scene = made.get();
                                return made;
                            }};
        rig.start(
            step,
            {.subLevels = {page, page}, .resetScore = {}, .looks = {{"currentHair", [] { return "two"; }}}});
    }
    ~ItemListTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Node* container() { return scene->view().find("capList"); }

    Step1 step;
    SceneRig rig;
    Stage& stage = rig.stage();
    ListPage* scene = nullptr;
};

TEST_F(ItemListTest, ThePanIsSlowWhileTheRecordsFlagIsSetAndClearsItThenQuickAfter) {
    for (const bool slow : {true, false}) {
        bool flag = slow;
        scene->open(flag);
        int frames = 0;
        // The limit of 100 frames turns a pan that never comes into a failed range check instead
        // of an endless loop.
        while (scene->pans == 0 && frames < 100) {
            stage.runFrames(1);
            ++frames;
        }
        // It slides in for 6 frames, then pans for 2 s or 0.1 s.
        EXPECT_THAT(frames, slow ? testing::AllOf(testing::Ge(44), testing::Le(50))
                                 : testing::AllOf(testing::Ge(7), testing::Le(11)));
        // With the 6 frames of sliding taken off, the ranges allow 38 to 44 frames for the slow
        // pan and 1 to 5 for the quick one. The flag ends up false in both cases.
        EXPECT_FALSE(flag);
        EXPECT_FLOAT_EQ(container()->y(), 84.2F);
        scene->list.reset();
        scene->pans = 0;
        EXPECT_EQ(container(), nullptr) << "a dropped list leaves the scene";
    }
}

TEST_F(ItemListTest, ThePressThatOpensTheListPicksNothingWhenItLiftsOverAnItem) {
    bool flag = false;
    // This first opening only finds out where the first item comes to rest, so that the press
    // below can land there before the list exists.
    scene->open(flag);
    stage.runFrames(20);
    Clip& first = *scene->list->items().front();
    const Point on = first.bounds().centre();
    scene->list.reset();

    // The press that a wardrobe answers with its list, which comes in under the finger.
    stage.pointer().press(on, 0);
    scene->open(flag);
    stage.runFrames(20);
    Clip& under = *scene->list->items().front();
    ASSERT_TRUE(stage.targetAt(on).isWithin(under));
    // The same event is refused here and accepted below; the only difference is that the second
    // press began when the list was already in place.
    EXPECT_EQ(scene->list->take(releaseOn(under)), nullptr);
    stage.pointer().release(on, 0);

    stage.pointer().press(on, 0);
    EXPECT_EQ(scene->list->take(releaseOn(under)), &under) << "the next tap takes it";
    stage.pointer().release(on, 0);
}

TEST_F(ItemListTest, ALeavingListTakesNothingLetsItsItemsGoAndCanBeOpenedAgain) {
    bool flag = false;
    scene->open(flag);
    stage.runFrames(20);
    Clip& first = *scene->list->items().front();
    // The list destroys its items when it has left, so the plain reference must not be used after
    // the frames below. The Held turns false instead, and can still be asked.
    const Held<Clip> kept(first, scene->view());
    scene->list->slideOut();
    EXPECT_EQ(scene->list->take(releaseOn(first)), nullptr);
    stage.runFrames(12);
    EXPECT_FALSE(kept) << "gone with its list";
    EXPECT_EQ(container(), nullptr);

    scene->open(flag);
    scene->open(flag);  // reopened at once: still one list of that name
    // Counts the children by name, because find() would give one node even if two lists stood
    // there.
    const auto named = std::ranges::count_if(scene->view().children(),
                                             [](const auto& child) { return child->name() == "capList"; });
    EXPECT_EQ(named, 1);
}

/// The dresses of step 10's wardrobe, in its room.
const ListLayout kDresses{.symbol = "step10/DressList",
                          .itemPrefix = "dress",
                          .mask = "panel1",
                          .window = {Axis::Y, 112, 280},
                          .hidden = {886, -108},
                          .shownAcross = 722.25F,
                          .pannedTo = 112};

// Compares every later opening with the first one, not with an empty stage, so whatever the first
// opening loads for good doesn't count as left behind.
TEST(ItemLists, OpenedAndClosedManyTimesTheyLeaveNoNodeTextureOrListenerBehind) {
    Step1 caps;
    Step10 room;
    caps.currentLevel = room.currentLevel = 1;
    ListPage* page = nullptr;
    const auto pageOf = [&page](const char* scene, const ListLayout& layout) {
        // The scene name and the layout are captured by value because the builder runs after
        // pageOf has returned. Only page is captured by reference, to hand the new page back to
        // the test.
        return SubLevel{scene, MusicLevel{1}, [&page, scene, layout](StepRunner& runner) {
                            auto made = std::make_unique<ListPage>(runner, scene, layout);
                            page = made.get();
                            return made;
                        }};
    };
    const std::pair<std::string, std::function<void(SceneRig&)>> lists[] = {
        {"the caps of step 1",
         [&](SceneRig& rig) {
             rig.start(caps, {.subLevels = {pageOf("Step1_B", kCapList)},
                              .resetScore = {},
                              .looks = {{"currentHair", [] { return "two"; }}}});
         }},
        {"the dresses of step 10",
         [&](SceneRig& rig) {
             StepPlan plan = planOfStep10(room);
             plan.subLevels = {pageOf("Step10_A", kDresses)};
             rig.start(room, std::move(plan));
         }},
    };
    for (const auto& [what, start] : lists) {
        NotingCanvas canvas;  // so that textures are read, and can be seen to go
        SceneRig rig(&canvas);
        start(rig);
        Stage& stage = rig.stage();
        bool flag = false;
        // Closed by sliding out or dropped at once, with one of its items taken and given back or not.
        const auto openAndClose = [&](int time) {
            page->open(flag);
            stage.runFrames(20);
            Clip& first = *page->list->items().front();
            // The remainders by 3 and 2 mix the cases: time 2 slides out with nothing taken, 3
            // takes an item and is dropped at once, 6 does both, and 7 does neither.
            if (time % 3 == 0 && page->list->take(releaseOn(first))) page->list->giveBack(first);
            if (time % 2 == 0) {
                page->list->slideOut();
                stage.runFrames(12);
            }
            page->list.reset();
            // The release takes place after a frame, so frames have to run before the bytes are
            // read. Waiting for the read-ahead keeps a texture that is still loading from changing
            // the count.
            stage.releaseTexturesAfterFrame();
            stage.runFrames(2);
            EXPECT_TRUE(stage.library().readAheadDone(std::chrono::seconds(10)));
            return std::pair(stage.holdings(), stage.library().textureBytes());
        };
        const auto afterFirst = openAndClose(1);
        // Without any texture bytes the comparisons below would hold as 0 against 0 and prove
        // nothing.
        EXPECT_GT(afterFirst.second, 0U) << what;
        for (int time = 2; time <= 12; ++time) {
            const auto after = openAndClose(time);
            EXPECT_EQ(after.first, afterFirst.first) << what << ", time " << time;
            EXPECT_EQ(after.second, afterFirst.second) << what << ", time " << time;
        }
        EXPECT_THAT(stage.faults(), testing::IsEmpty()) << what;
    }
}

/// Step 10's wardrobe, whose dresses are in the window while they slide in.
class DressListTest : public testing::Test {
protected:
    DressListTest() {
        room.currentLevel = 1;
        StepPlan plan = planOfStep10(room);
        plan.subLevels = {{"Step10_A", MusicLevel{1}, [this](StepRunner& runner) {
                               auto made = std::make_unique<ListPage>(runner, "Step10_A", kDresses);
                               page = made.get();
                               return made;
                           }}};
        rig.start(room, std::move(plan));
    }
    ~DressListTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Step10 room;
    SceneRig rig;
    Stage& stage = rig.stage();
    ListPage* page = nullptr;
};

TEST_F(DressListTest, APressWhileItSlidesInNeitherStopsNorScrollsItAndPicksOnlyIfTheSceneSaysSo) {
    for (const bool picks : {false, true}) {
        bool flag = false;
        page->open(flag, picks);
        // A dress that has come into the window, part way in.
        Clip* reached = nullptr;
        // Stops after 5 frames at the latest, so that the list is still on its way in. The inner
        // loop doesn't break, so the last item hit in a frame is the one used.
        for (int frame = 0; frame < 5 && !reached; ++frame) {
            stage.runFrames(1);
            for (Clip* item : page->list->items()) {
                if (stage.targetAt(item->bounds().centre()).isWithin(*item)) reached = item;
            }
        }
        ASSERT_TRUE(page->list->sliding());
        ASSERT_NE(reached, nullptr) << "the press reaches the sliding list";
        Clip& first = *reached;
        const Point on = first.bounds().centre();
        const Node& container = *page->view().find("itemList");
        const Point before = container.position();
        stage.pointer().press(on, 0);
        // The finger moves 60 along y, the axis in which this list scrolls, while the slide runs
        // along x from 886 down to 722.25. A scroll would therefore show in y, and a halted slide
        // in x.
        stage.pointer().move(on + Point{0, 60}, 0);
        stage.runFrames(1);
        EXPECT_LT(container.x(), before.x) << "the slide goes on";
        EXPECT_FLOAT_EQ(container.y(), before.y) << "and the finger does not scroll it";
        EXPECT_EQ(page->list->take(releaseOn(first)) != nullptr, picks);
        stage.pointer().release(on, 0);
        stage.runFrames(20);
        EXPECT_FLOAT_EQ(container.x(), kDresses.shownAcross) << "the slide went on to its end";
        page->list.reset();
    }
}

}  // namespace
}  // namespace nolie

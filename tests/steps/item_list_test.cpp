// The lists that slide in, pan, give up their items and leave, tried on the cap page of step 1.

#include "steps/runner/item_list.h"
#include "steps/step01/cap_game.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step01/step1.h"

namespace nolie {
namespace {

/// The cap page with nobody on it: a list of caps, opened and closed by the test.
class ListPage : public StepScene {
public:
    explicit ListPage(StepRunner& runner) : StepScene(runner, "Step1_B") {}

    void open(bool& slowPan, bool picksWhileSliding = false) {
        ListLayout layout = kCapList;
        layout.quickPanSeconds = 0.1F;  // as the wardrobes have it
        layout.picksWhileSliding = picksWhileSliding;
        list.emplace(
            scope, view(), layout, slowPan, [] { return false; }, [this] { ++pans; });
    }

    std::optional<ItemList> list;
    int pans = 0;
    using StepScene::view;
};

class ItemListTest : public testing::Test {
protected:
    ItemListTest() {
        step.currentLevel = 2;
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
    static PointerEvent releaseOn(Clip& item) {
        return {.action = PointerAction::Release, .at = item.bounds().centre(), .target = item};
    }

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
        while (scene->pans == 0 && frames < 100) {
            stage.runFrames(1);
            ++frames;
        }
        // It slides in for 6 frames, then pans for 2 s or 0.1 s.
        EXPECT_THAT(frames, slow ? testing::AllOf(testing::Ge(44), testing::Le(50))
                                 : testing::AllOf(testing::Ge(7), testing::Le(11)));
        EXPECT_FALSE(flag);
        EXPECT_FLOAT_EQ(container()->y(), 84.2F);
        scene->list.reset();
        scene->pans = 0;
        EXPECT_EQ(container(), nullptr) << "a dropped list leaves the scene";
    }
}

TEST_F(ItemListTest, APressWhileItSlidesInNeitherStopsNorScrollsItAndPicksOnlyIfTheSceneSaysSo) {
    for (const bool picks : {false, true}) {
        bool flag = false;
        scene->open(flag, picks);
        stage.runFrames(2);
        Clip& first = *scene->list->items().front();
        const Point on = first.bounds().centre();
        stage.pointer().press(on, 0);
        stage.runFrames(1);
        EXPECT_EQ(scene->list->take(releaseOn(first)) != nullptr, picks);
        stage.pointer().release(on, 0);
        stage.runFrames(20);
        EXPECT_FLOAT_EQ(container()->x(), 600.5F) << "the slide went on to its end";
        scene->list.reset();
    }
}

TEST_F(ItemListTest, ALeavingListTakesNothingLetsItsItemsGoAndCanBeOpenedAgain) {
    bool flag = false;
    scene->open(flag);
    stage.runFrames(20);
    Clip& first = *scene->list->items().front();
    const Held<Clip> kept(first, scene->view());
    scene->list->slideOut();
    EXPECT_EQ(scene->list->take(releaseOn(first)), nullptr);
    stage.runFrames(12);
    EXPECT_FALSE(kept) << "gone with its list";
    EXPECT_EQ(container(), nullptr);

    scene->open(flag);
    scene->open(flag);  // reopened at once: still one list of that name
    const auto named = std::ranges::count_if(scene->view().children(),
                                             [](const auto& child) { return child->name() == "capList"; });
    EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace nolie

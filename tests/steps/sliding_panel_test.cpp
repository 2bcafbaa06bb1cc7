// A panel of things to choose slides in with its Done button, and once Done is pressed nothing more is
// taken from it: tried with step 5's mats on the cap page of step 1.

#include "steps/runner/sliding_panel.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step01/step1.h"

namespace nolie {
namespace {

/// Where the mats wait out of sight, and where their Done rests and waits.
constexpr Point kWaits{865, 300};
constexpr float kDoneUp = 436, kDoneAway = 526;
// Sliding in takes the panel from x 865 to 730, which is 135 to the left; Done travels 90, between
// y 526 and 436.
constexpr SlidingPanel::Slide kSlide{.shownX = 730, .goneX = 864.75F, .doneAwayY = kDoneAway};

// A page that has its Done from the start, at the height where it waits, while the panel exists
// only once open() has been called.
class PanelPage : public StepScene {
public:
    explicit PanelPage(StepRunner& runner) : StepScene(runner, "Step1_B") {
        done->setPosition({700, kDoneAway});
        view().add(done);
    }

    void open() {
        const std::shared_ptr<Clip> mats = stage().build("step05/MatPannel");
        mats->setPosition(kWaits);
        view().add(mats);
        panel.emplace(scope, *mats, *done, kSlide, [this] { ++rested; });
    }

    // Declared before the panel, which is given a reference to it, so that it is destroyed after
    // the panel.
    std::shared_ptr<Node> done = stage().make<Node>();
    std::optional<SlidingPanel> panel;
    int rested = 0;
};

class SlidingPanelTest : public testing::Test {
protected:
    SlidingPanelTest() {
        step.currentLevel = 2;
        const SubLevel page{"Step1_B", MusicLevel{2}, [this](StepRunner& runner) {
                                auto made = std::make_unique<PanelPage>(runner);
                                // Only a borrowed pointer, as ownership leaves with the return
                                // below. rig.start() has to have run this maker by the time it
                                // returns, because open() is called through the pointer next.
                                scene = made.get();
                                return made;
                            }};
        rig.start(
            step,
            {.subLevels = {page, page}, .resetScore = {}, .looks = {{"currentHair", [] { return "two"; }}}});
        scene->open();
    }
    ~SlidingPanelTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    SlidingPanel& panel() { return *scene->panel; }
    Node& done() { return *scene->done; }

    Step1 step;
    SceneRig rig;
    Stage& stage = rig.stage();
    PanelPage* scene = nullptr;
};

TEST_F(SlidingPanelTest, ItSlidesInAndItsDoneComesUpOnlyWhenAskedFor) {
    Clip& mats = *panel().view();
    EXPECT_FLOAT_EQ(mats.x(), kWaits.x);
    // Five frames catch the panel on its way; with the ten below, 15 in all, it must have arrived
    // at 730 and reported its rest exactly once.
    stage.runFrames(5);
    EXPECT_LT(mats.x(), kWaits.x);
    EXPECT_EQ(scene->rested, 0) << "still sliding";
    EXPECT_TRUE(panel().offers()) << "its things may be taken as it comes";
    EXPECT_FALSE(panel().resting());
    stage.runFrames(10);
    EXPECT_FLOAT_EQ(mats.x(), kSlide.shownX);
    EXPECT_EQ(scene->rested, 1);
    EXPECT_TRUE(panel().resting());
    EXPECT_FALSE(panel().doneAnswers()) << "nothing has been chosen yet";

    panel().showDone(kDoneUp);
    stage.runFrames(15);
    EXPECT_FLOAT_EQ(done().y(), kDoneUp);
    EXPECT_TRUE(panel().doneAnswers());
    EXPECT_TRUE(done().touchable());
}

TEST_F(SlidingPanelTest, AfterDoneNothingIsTakenFromItAndItGoesOnce) {
    stage.runFrames(15);
    panel().showDone(kDoneUp);
    stage.runFrames(15);
    Clip& mats = *panel().view();
    // Taken while the panel rests. No frame runs between close() and the second look at this
    // point, so the mat must stop answering because of the close itself, not because it has slid
    // away.
    const Point onAMat = mats.clip("mat2").bounds().centre();
    ASSERT_TRUE(stage.targetAt(onAMat).isWithin(mats.clip("mat2")));

    // The second close() would add 10, so a final count of 1 shows that the first callback ran
    // once and the second not at all.
    int gone = 0;
    panel().close([&gone] { ++gone; });
    // Pressed again, or a mat tapped while it leaves: none of it counts.
    panel().close([&gone] { gone += 10; });
    panel().showDone(kDoneUp);
    EXPECT_FALSE(panel().offers());
    EXPECT_FALSE(panel().resting());
    EXPECT_FALSE(panel().doneAnswers());
    EXPECT_FALSE(done().touchable());
    EXPECT_FALSE(stage.targetAt(onAMat).isWithin(mats.clip("mat2"))) << "its mats no longer answer";

    stage.runFrames(15);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(panel().view(), nullptr) << "removed once out of sight";
    EXPECT_EQ(scene->view().find("MatPannel"), nullptr);
    // Had the showDone() that followed close() counted, Done would have been sent to 436 instead
    // of ending at 526.
    EXPECT_FLOAT_EQ(done().y(), kDoneAway);
}

}  // namespace
}  // namespace nolie

/*
 * Plays step 10 by itself on a SceneRig and checks that things are picked up where and at the size
 * they are drawn, and that dresses and hairbands leave their lists and come back to them. The
 * fixture's helpers wait for a bubble to ask for a certain thing and then tap the answer. The
 * story has to be walked in order, so a test calls untilDressList before it looks for a dress or
 * the Done button. The last test does without the fixture and goes in through rig.enter, because
 * it is about the step's set-up, which rig.start leaves out.
 */
#include "steps/step10/room.h"

#include <gmock/gmock.h>

#include "steps/scene_rig.h"

namespace nolie {
namespace {

class PrincessRoomTest : public testing::Test {
protected:
    // The members still live while this body runs, so a fault noted at any point of a test fails
    // it here.
    ~PrincessRoomTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    Node& child(std::string_view path) { return rig.scene().child(path); }
    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    void answer(std::string_view target, int frames) {
        stage.runFrames(frames);
        rig.tap(target);
    }
    // Both must hold, the bubble's pose and its hint, since one bubble serves several requests.
    // After 400 frames it gives up without a failure of its own, so a request that never came
    // shows in the tap or check that follows.
    void waitFor(std::string_view bubble, std::string_view key) {
        for (int frame = 0;
             frame < 400 && !(clip(bubble).shows("canAct") && clip(std::string(bubble) + ".hint").shows(key));
             ++frame)
            stage.runFrames(1);
    }
    /// Waits for the bubble to ask for that, and taps the target.
    void answer(std::string_view target, std::string_view bubble, std::string_view key) {
        waitFor(bubble, key);
        rig.tap(target);
    }
    /// The area by which she is asked for what she holds out lies on it.
    void expectOnWhatSheHolds(std::string_view area) {
        const Node* held = clip("nolie2").puppet()->worn("holdR");
        ASSERT_NE(held, nullptr) << area;
        EXPECT_TRUE(held->drawsAt(child(area).bounds().centre())) << area << " lies beside it";
    }
    /// From Bruno's hop through the door to the dress list, which pans in.
    void untilDressList() {
        // The calls with a number put down or hand over what was just taken, two frames later;
        // those with a bubble wait for the next request first.
        rig.start(step, planOfStep10(step));
        answer("bunny2", "bubbleB", "fr_corner");
        answer("hitPlaceHideBunny", 2);
        answer("nolie1", "bubbleH", "fr_center");
        answer("hitPlaceCenter", 2);
        answer("hitPlacePickBasket", "bubbleH", "fr_keepBasket");
        answer("hitPlaceKeepBasket", 2);
        answer("glass", "bubbleH", "fr_water");
        answer("nolie2", 2);
        answer("hitPlacePickGlass", "bubbleH", "fr_keepGlass");
        answer("hitPlaceKeepGlass", 2);
        answer("wardrobe", "bubbleH", "fr_wardrobe");
        stage.runFrames(60);
    }
    Node* carried() const { return stage.pointer().dragged(); }
    /// What the finger carries is as large as that was where it was taken.
    void expectCarriedAsLargeAs(const Rect& taken) {
        ASSERT_NE(carried(), nullptr);
        const Rect box = carried()->bounds();
        // The root of the ratio of areas is the change in length, whichever way the thing is
        // turned: 110 by 55 against a taken 100 by 50 gives 1.1 and passes, 120 by 60 gives 1.2
        // and fails.
        EXPECT_NEAR(std::sqrt(box.width * box.height / (taken.width * taken.height)), 1, 0.15)
            << carried()->name() << " " << box.width << " by " << box.height << ", taken " << taken.width
            << " by " << taken.height;
    }
    Rect heldBy(std::string_view holder, std::string_view slot) {
        const Node* held = clip(holder).puppet()->worn(slot);
        return held ? held->bounds() : Rect{};
    }
    /// A dress of the list, however deep it lies in it.
    Clip& dress(std::string_view name) {
        // Goes depth first, and is a std::function because the lambda has to call itself. The
        // first node of that name ends the search among its siblings, and gives null if it is not
        // a Clip.
        std::function<Clip*(Node&)> search = [&](Node& within) -> Clip* {
            for (const auto& each : within.children()) {
                if (each->name() == name) return dynamic_cast<Clip*>(each.get());
                if (Clip* found = search(*each)) return found;
            }
            return nullptr;
        };
        Clip* found = search(child("dressList"));
        if (!found) throw std::logic_error("no such dress");
        return *found;
    }
    // Taps a point on the stage, not a path, because the dresses are found by search and not by a
    // path from the scene.
    void tapDress(std::string_view name, int frames) {
        stage.runFrames(frames);
        rig.tap(dress(name).bounds().centre());
    }

    // Declared before rig, so that it is destroyed after the runner that rig keeps and that is
    // started on this state.
    Step10 step;
    /// Takes what she holds in her right hand by its area, which lies on it, and carries it at its size.
    void takeWhatSheHolds(const char* area) {
        expectOnWhatSheHolds(area);
        // Measured before the tap, while it is still in her hand.
        const Rect held = heldBy("nolie2", "holdR");
        rig.tap(area);
        expectCarriedAsLargeAs(held);
    }

    SceneRig rig;
    // Has to stay below rig, from which it is initialised.
    Stage& stage = rig.stage();
};

TEST_F(PrincessRoomTest, TheBasketAndTheGlassAreTakenFromHerHandWhereAndAsTheyAreDrawn) {
    rig.start(step, planOfStep10(step));
    answer("bunny2", "bubbleB", "fr_corner");
    answer("hitPlaceHideBunny", 2);
    answer("nolie1", "bubbleH", "fr_center");
    answer("hitPlaceCenter", 2);
    // Only waits, where answer would tap at once: the size in her hand must be read between the
    // request and the tap.
    waitFor("bubbleH", "fr_keepBasket");
    takeWhatSheHolds("hitPlacePickBasket");
    answer("hitPlaceKeepBasket", 2);
    answer("glass", "bubbleH", "fr_water");
    answer("nolie2", 2);
    waitFor("bubbleH", "fr_keepGlass");
    takeWhatSheHolds("hitPlacePickGlass");
}

TEST_F(PrincessRoomTest, DoneWaitsBelowTheStageAndNoDressIsTakenOnceItIsPressed) {
    untilDressList();
    ASSERT_NE(rig.scene().find("dressList"), nullptr);
    // y grows downwards, so a top edge at 480 or more is off the stage. Once she has a dress on,
    // the bottom edge has to come up to 480 or less.
    EXPECT_GE(child("btnDone").bounds().y, 480);

    tapDress("dress2", 1);
    ASSERT_NE(carried(), nullptr);
    EXPECT_EQ(carried()->name(), "Ddress2");
    rig.tap("nolie2");
    EXPECT_EQ(step.currentDress, "dress2");
    stage.runFrames(10);
    EXPECT_LE(child("btnDone").bounds().bottom(), 480);

    rig.tap("btnDone");
    // As it slides out, the finger comes down on a dress that is still under it.
    const Point onADress = dress("dress3").bounds().centre();
    // Shows that the tap would reach the dress, so that an empty finger afterwards means a refusal
    // and not a miss.
    ASSERT_EQ(stage.targetAt(onADress).name(), "dress3");
    rig.tap(onADress);
    EXPECT_EQ(carried(), nullptr);
    stage.runFrames(30);
    EXPECT_EQ(rig.scene().find("dressList"), nullptr);
    EXPECT_EQ(step.currentDress, "dress2");
    EXPECT_TRUE(clip("bubbleB.hint").shows("fr_askmirror"));
}

TEST_F(PrincessRoomTest, EachNewDressGivesTheOneBeforeBackToTheList) {
    untilDressList();
    tapDress("dress1", 1);
    rig.tap("nolie2");
    tapDress("dress2", 60);
    rig.tap("nolie2");
    // A dress that is out of the list shows "blank" in its place there, so dress1 must have its
    // picture again and dress2 must not.
    EXPECT_FALSE(dress("dress1").shows("blank"));
    EXPECT_TRUE(dress("dress2").shows("blank"));
    EXPECT_FALSE(step.wet);
}

TEST_F(PrincessRoomTest, TheHairbandPanelKeepsHiddenOnlyTheOneSheWears) {
    untilDressList();
    tapDress("dress1", 1);
    rig.tap("nolie2");
    answer("btnDone", 40);
    answer("bunny4", "bubbleB", "fr_askmirror");
    answer("bunny5", "bubbleB", "fr_nolie");
    answer("hitPlaceKeepBunny", 2);
    waitFor("bubbleH", "fr_hairband");
    // Read before the tap, as the bow leaves his paws with it.
    const Rect inHisPaws = heldBy("bunny4", "hug");
    rig.tap("bunny4");
    expectCarriedAsLargeAs(inHisPaws);
    answer("nolie2", 2);
    stage.runFrames(20);
    // The one that Bruno fetched is on her head before she chooses from the panel.
    EXPECT_EQ(clip("nolie2").puppet()->wearing("hairband"), "bow1");

    std::vector<float> headAt;
    for (const char* hairband : {"hairband2", "hairband3"}) {
        const std::string item = std::string("HairbandPannel.") + hairband;
        // Follows the last child down to a leaf, because the card around the picture is larger and
        // would spoil the comparison of sizes.
        const Node* picture = &rig.scene().child(item);  // on the card, drawn last
        while (!picture->children().empty()) picture = picture->children().back().get();
        const Rect onItsCard = picture->bounds();
        rig.tap(item);
        expectCarriedAsLargeAs(onItsCard);
        // Noted after each pick and before the drop, to show that a second pick does not shift the
        // place.
        headAt.push_back(child("hitPlaceHead").x());
        answer("hitPlaceHead", 2);
        stage.runFrames(30);
    }
    EXPECT_EQ(step.currentHairband, "hairband3");
    EXPECT_FALSE(clip("HairbandPannel.hairband2").shows("blank"));
    EXPECT_TRUE(clip("HairbandPannel.hairband3").shows("blank"));
    // The puppet's name for the piece differs from the one in the state: hairband3 is worn as
    // bow3.
    EXPECT_EQ(clip("nolie2").puppet()->wearing("hairband"), "bow3");
    // Each pick finds the place on her head where it was.
    EXPECT_THAT(headAt, testing::Each(testing::AllOf(testing::Gt(250), testing::Lt(360))));
    EXPECT_EQ(carried(), nullptr);
}

TEST(Step10EntryTest, AReplayFromTheFinaleStartsInHerRoomWithoutTheCard) {
    SceneRig rig;
    Step10 step;
    step.currentDress = "dress3";
    step.SHOW_AUTOPAN_H_DRESS = false;
    // The dress, the autopan flag and climaxDone all start with values that a finished game could
    // leave, so the checks below pass only if entering resets them.
    rig.level10Replay = true;
    rig.climaxDone = true;
    rig.enter(step, planOfStep10(step));
    EXPECT_EQ(rig.scene().name(), "Step10_A");
    EXPECT_EQ(step.currentDress, "default");
    EXPECT_TRUE(step.SHOW_AUTOPAN_H_DRESS);
    EXPECT_FALSE(rig.climaxDone);
    EXPECT_THAT(rig.cues, testing::Not(testing::Contains("click")));
    EXPECT_THAT(rig.stage().faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace nolie

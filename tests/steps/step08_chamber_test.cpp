#include "steps/step08/chamber.h"

#include "steps/step8_rig.h"

namespace nolie {
namespace {

class Step8Chamber : public Step8Rig {
protected:
    /// What the character holds in her hand now, where it lies on the stage; none if her hand is empty.
    std::optional<Rect> heldBy(std::string_view holder) {
        Puppet* who = clip(holder).puppet();
        if (!who || who->children().empty()) return std::nullopt;
        return who->children().front()->bounds();
    }
    /// How deep into the cauldron what she holds reaches.
    float depthInPot(std::string_view holder, const Rect& pot) {
        const auto held = heldBy(holder);
        return held ? held->intersected(pot).height : 0;
    }
};

// The curtains of her window hang at both its sides, over its edges as in her room at night, and
// leave the middle of its pane clear where a finger taps it open.
TEST_F(Step8Chamber, TheCurtainsHangBesideTheWindowAndLeaveItsPaneClearToTap) {
    startAt(3);
    const Node* curtains = rig.scene().find("curtains");
    ASSERT_NE(curtains, nullptr);
    const Rect pane = clip("window").bounds();
    const float middle = pane.y + pane.height / 2;
    EXPECT_TRUE(curtains->drawsAt({pane.x, middle}));
    EXPECT_TRUE(curtains->drawsAt({pane.x + pane.width, middle}));
    for (int across = 3; across <= 7; ++across) {
        for (int down = 1; down <= 9; ++down) {
            const Point spot{pane.x + pane.width * across / 10, pane.y + pane.height * down / 10};
            EXPECT_FALSE(curtains->drawsAt(spot)) << spot.x << "," << spot.y;
        }
    }
}

// The pause after the queen's change waits on the witch who is there and laughs, and then the story
// goes on; the colours come each once, and the choice ends the visit with the task-up.
TEST_F(Step8Chamber, TheFirstVisitTurnsTheQueenIntoTheWitchWhoTriesEachColourOnceBeforeTheChoice) {
    startAt(3);
    followHand("click_plank", "wooden_plank");
    followHand("pick_queen", "appear_from_plank");
    rig.tap("hitQueen1");
    answer("wq_queen1", "queen1");
    ASSERT_TRUE(runUntil([&] { return clip("hand1").label() == "open_window"; }));
    EXPECT_TRUE(clip("queen1").shows("angry_look_window"));
    EXPECT_EQ(count("wq_angry"), 1) << "her anger at the window is heard";
    followHand("open_window", "window");
    followHand("click_queen1", "queen1");

    ASSERT_TRUE(runUntil([&] { return clip("witch1").shows("laugh"); }));
    EXPECT_TRUE(clip("queen1").shows("blank"));
    EXPECT_FALSE(clip("hintO").visible() && clip("hintO").shows("canAct"));  // nobody asks while she laughs
    EXPECT_EQ(clip("hand1").frame(), 1);
    rig.cues.clear();
    int laughed = 0;
    ASSERT_TRUE(runUntil([&] { return ++laughed, clip("witch1").shows("confused"); }, 60));
    EXPECT_GE(laughed, 30);
    EXPECT_THAT(rig.cues, testing::Contains("stopWitchLaugh"));

    answer("w_window", "window");
    answer("w_witch1", "witch1");
    answer("w_Dwitch1", "witch1");
    rig.tap("hitWitch2");
    std::vector<std::string> colours;
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(runUntil([&] {
            return asked("w_Dyellow") || asked("w_Dgreen") || asked("w_Dorange") || asked("w_Dpink");
        })) << "turn "
            << turn;
        if (turn > 0) {
            EXPECT_TRUE(clip("appear_from_plank.water1").shows("endF")) << "drunk from";
        }
        colours.emplace_back(clip("hintO.hint").label());
        // The bottle asked for answers where it is drawn, over a finger's width.
        const std::string bottle = "appear_from_plank." + colours.back().substr(3) + "Bottle";
        rig.tap(bottle);
        EXPECT_TRUE(clip("D" + colours.back().substr(3) + "Bottle").shows("normal"))
            << bottle << " is carried";
        const Rect area = rig.scene().child("hitColorBottle").bounds();
        EXPECT_GE(std::min(area.width, area.height), 48.0F);
        rig.tap("witch2");
        EXPECT_EQ(step.cBottle, colours.back().substr(3) + "Bottle");
        answer("w_Dspatula", "hitSpatula");
        rig.tap("witch2");
    }
    EXPECT_THAT(colours, testing::UnorderedElementsAre("w_Dyellow", "w_Dgreen", "w_Dorange", "w_Dpink"));

    answer("w_witch2", "witch2");
    // Each change's laughter and magic fall silent as it ends.
    EXPECT_EQ(count("stop_witch_short_laugh1"), 2);  // yellow and orange
    EXPECT_EQ(count("stop_witch_short_laugh2"), 2);  // green and pink
    EXPECT_EQ(count("stop_witch_face_pink"), 1);
    answer("select_potion", "appear_from_plank.potion3");
    EXPECT_EQ(step.selectedPotion, "potion3");
    EXPECT_TRUE(step.isTaskup);
    EXPECT_FALSE(step.levelupDone);
    EXPECT_EQ(step.currentLevel, 4);
}

// The tools are in her hand as she works: the brew runs from her bottle into the cauldron, the spatula
// she stirs with reaches into it, and she dips it and sips from its blade at her lips.
TEST_F(Step8Chamber, TheWitchPoursStirsAndSipsWithWhatSheHolds) {
    startAt(3);
    followHand("click_plank", "wooden_plank");
    followHand("pick_queen", "appear_from_plank");
    rig.tap("hitQueen1");
    answer("wq_queen1", "queen1");
    followHand("open_window", "window");
    followHand("click_queen1", "queen1");
    answer("w_window", "window");
    answer("w_witch1", "witch1");
    answer("w_Dwitch1", "witch1");
    rig.tap("hitWitch2");
    ASSERT_TRUE(runUntil(
        [&] { return asked("w_Dyellow") || asked("w_Dgreen") || asked("w_Dorange") || asked("w_Dpink"); }));
    const Rect pot = clip("appear_from_plank.water").bounds();
    rig.tap("hitColorBottle");
    rig.tap("witch2");

    // While the bottle is tipped over the cauldron, what runs from it reaches into the cauldron.
    float poured = 0;
    int frame = 0;
    ASSERT_TRUE(runUntil([&] {
        if (++frame >= 9 && frame <= 13) poured = std::max(poured, depthInPot("witch2", pot));
        return clip("witch2").shows("normal");
    }));
    EXPECT_GT(poured, 10) << "the brew runs into the cauldron";

    answer("w_Dspatula", "hitSpatula");
    rig.tap("witch2");
    float stirred = 0;
    float dipped = 0;
    bool sippedAtLips = false;
    bool bottlesStay = true;  // her own cauldron shows the bottles as the real one, which is hidden, has them
    ASSERT_TRUE(runUntil([&] {
        for (const char* bottle : {"yellowBottle", "greenBottle", "orangeBottle", "pinkBottle"}) {
            const auto* drawn = dynamic_cast<const Clip*>(clip("witch2").find(bottle));
            const std::string_view real = clip(std::string("appear_from_plank.") + bottle).label();
            if (!clip("appear_from_plank").visible() && (!drawn || drawn->label() != real))
                bottlesStay = false;
        }
        if (clip("witch2").shows("stir_potion_in_cauldron"))
            stirred = std::max(stirred, depthInPot("witch2", pot));
        if (clip("witch2").shows("drink_potion")) dipped = std::max(dipped, depthInPot("witch2", pot));
        if (clip("witch2").shows("drink_potion_spatula")) {
            const Puppet* witch = clip("witch2").puppet();
            const auto lips = witch->markAt("lips");
            const auto held = heldBy("witch2");
            if (lips && held && held->grown(4).contains(witch->toStage() * *lips)) sippedAtLips = true;
        }
        return clip("witch2").label().ends_with("_smoke");
    }));
    EXPECT_GT(stirred, 10) << "the spatula in her hand reaches into the brew";
    EXPECT_GT(dipped, 10) << "she dips it into the brew before she drinks";
    EXPECT_TRUE(sippedAtLips);
    EXPECT_TRUE(bottlesStay);
}

// She waits hidden behind the door; her sob stops as she is lifted and carried; she takes the cage,
// which stood clear of her, at its size; and the potion that was brewed is saved at the end.
TEST_F(Step8Chamber, TheSecondVisitStopsTheHeroinesSobWhenSheIsCarriedAndSavesThePotion) {
    startAt(5, "potion2");
    // She waits behind the shut door, and nothing of her shows round it.
    const Rect waiting = clip("nolie1").bounds();
    for (int across = 0; across <= 10; ++across) {
        for (int down = 0; down <= 10; ++down) {
            const Point spot{waiting.x + waiting.width * across / 10, waiting.y + waiting.height * down / 10};
            EXPECT_TRUE(!clip("nolie1").drawsAt(spot) || clip("door").drawsAt(spot))
                << spot.x << "," << spot.y;
        }
    }
    answer("w_witch3", "witch3");
    EXPECT_TRUE(clip("witch3").shows("drink_potion2"));
    answer("wq_queen3", "queen2");
    answer("wq_door", "door");
    ASSERT_TRUE(runUntil([&] { return asked("h_witch1"); }));

    ASSERT_TRUE(runUntil([&] { return clip("nolie1").shows("sob_rose"); }, 200));
    rig.cues.clear();
    rig.tap("nolie1");
    rig.stage().runFrames(60);
    EXPECT_EQ(count("stopSob"), 1);
    EXPECT_EQ(count("sob"), 0);

    rig.tap("hitNolie2");
    answer("h_Drose", "nolie2");
    rig.tap("queen2");
    answer("h_Dnolie1", "nolie2");
    rig.tap("hitNolie3");
    ASSERT_TRUE(runUntil([&] { return asked("h_Dcage"); }));
    const Rect cage = clip("bird_cage").bounds();
    for (int across = 1; across < 5; ++across) {
        for (int down = 1; down < 5; ++down) {
            const Point spot{cage.x + cage.width * across / 5, cage.y + cage.height * down / 5};
            EXPECT_FALSE(clip("nolie3").puppet()->drawsAt(spot)) << "she stands over the cage";
        }
    }
    answer("h_Dcage", "bird_cage");
    rig.tap("nolie3");
    // She holds it by its ring at her side, at about the size it had on its stand.
    const auto held = heldBy("nolie3");
    ASSERT_TRUE(held.has_value());
    EXPECT_GT(held->width * held->height, 0.8F * cage.width * cage.height);
    answer("h_door", "nolie3");
    rig.tap("hitNolie1");
    answer("wq_queen4", "queen2");
    answer("wq_queen5", "queen2");
    followHand("click_mirror", "mirror");
    ASSERT_TRUE(runUntil([&] { return step.currentLevel == 6; }, 200));
    EXPECT_TRUE(step.levelupDone);
    EXPECT_EQ(rig.gameData().Selected_Potion, "potion2");
}

}  // namespace
}  // namespace nolie

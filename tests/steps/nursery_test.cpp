/*
 * Plays step 3 by taps and strokes and checks that what is chosen shows in the room and is written
 * to the save record. The fixture can begin either of two visits: Didudu's, where wall and carpet
 * are chosen, or the king's, where the crib and the other things follow. Its helpers bring a visit
 * to the point where a test starts, mostly by waiting for a condition instead of a fixed number of
 * frames. The later tests follow the record further: into step 5, through a new start, and onto
 * the pieces that draw it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "steps/scene_rig.h"
#include "steps/step03/step3.h"
#include "steps/step05/step5.h"

namespace nolie {
namespace {

class NurseryTest : public testing::Test {
protected:
    ~NurseryTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void startVisit(bool kings) {
        // The step writes its choices through this pointer, which is why the tests can read them
        // back from the rig's game data.
        step.record = &rig.gameData();
        step.currentLevel = 2;
        step.taskup2Done = kings;
        rig.start(step, step3Plan(step));
    }
    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    bool runUntil(const std::function<bool()>& condition, int frames = 600) {
        // The condition is tried before each frame, so no frame passes if it holds already, and
        // once more after the last, so a change on the final frame still counts. It may be called
        // twice after coming true and should have no side effects.
        for (int frame = 0; frame < frames && !condition(); ++frame) stage.runFrames();
        return condition();
    }
    bool kingAsks() { return clip("bubbleK").shows("canAct"); }

    /// The king's visit up to the tap on the crib, whose old things then fade for half a second.
    void bringKingToCrib() {
        startVisit(true);
        ASSERT_TRUE(runUntil([this] { return clip("hand1").frame() == 3; }));
        rig.tap("doorMC");
        ASSERT_TRUE(runUntil([this] { return kingAsks(); }));
        rig.tap("king2");
        rig.tap("hitPlaceKeepKing");
        ASSERT_TRUE(runUntil([this] { return kingAsks(); }));
        rig.tap("hitPlaceCrib");
        // Only eight frames are allowed, not the usual 600: the panel has to open while the old
        // things are still fading, or a test could not choose anything during the fade.
        ASSERT_TRUE(runUntil([this] { return clip("pannel").shows("mainStuffs2"); }, 8));
    }
    // Expects the panel to show its categories, so a test goes back with pannel.btnClose before it
    // chooses from another one. For example, choose("bed", "bed2") taps pannel.bed and then
    // pannel.bed2.
    void choose(std::string_view category, std::string_view item) {
        rig.tap(fmt::format("pannel.{}", category));
        rig.tap(fmt::format("pannel.{}", item));
    }
    /// Didudu's visit up to the first Done, risen.
    void chooseWallAndCarpet(std::string_view wall, std::string_view carpet) {
        startVisit(false);
        ASSERT_TRUE(runUntil([this] { return clip("bubbleG").shows("canAct"); }));
        rig.tap("didudu");
        ASSERT_TRUE(runUntil([this] { return clip("pannel").shows("mainStuffs"); }));
        choose("wall", wall);
        rig.tap("pannel.btnClose");
        choose("carpet", carpet);
        // Waits for the button to reach its resting height of 430, not merely to start rising. The
        // carpet's page is still open at this point, which the reset test relies on.
        ASSERT_TRUE(runUntil([this] { return rig.scene().child("btnDone1").y() == 430; }));
    }
    // Returns at once if he is in his normal pose already, so his work must have begun before this
    // is called.
    void waitForKing() {
        ASSERT_TRUE(runUntil([this] { return clip("king3").shows("normal"); }));
    }

    Step3 step;
    SceneRig rig;
    // Refers to the rig's own stage, so it has to be declared after the rig.
    Stage& stage = rig.stage();
};

// The old things of the crib fade away; choices made meanwhile stay, in the room and in the record.
TEST_F(NurseryTest, ChoicesMadeWhileTheCribEmptiesStay) {
    bringKingToCrib();
    choose("pillow", "pillow3");
    rig.tap("pannel.btnClose");
    choose("bed", "bed2");
    // Lets the fade run on over the new choices. Checks made directly after choosing would not
    // notice a fade that clears them when it ends.
    stage.runFrames(30);
    waitForKing();

    EXPECT_EQ(step.nursery.currentPillow, "pillow3");
    EXPECT_EQ(step.nursery.currentBed, "bed2");
    EXPECT_EQ(rig.gameData().currentBed_template, "bed2");
    EXPECT_FLOAT_EQ(clip("cribMC").child("blanket1MC").alpha(), 1);
    EXPECT_FLOAT_EQ(clip("cribMC").child("bed1MC").alpha(), 1);
    EXPECT_EQ(step.nursery.currentToy, "blank") << "the old toy is gone";
    EXPECT_FLOAT_EQ(clip("cribMC").child("toy1MC").alpha(), 0);
}

// Before the bed and the blanket are chosen the crib shows neither, in his animations as in the crib.
TEST_F(NurseryTest, AToyChosenFirstHangsOverAnEmptyCrib) {
    bringKingToCrib();
    choose("toy", "toy4");
    EXPECT_TRUE(clip("king3").shows("toy"));
    waitForKing();
    EXPECT_EQ(step.nursery.currentBed, "blank");
    EXPECT_EQ(step.nursery.currentToy, "toy4");
    EXPECT_TRUE(clip("cribMC").showing());
}

TEST_F(NurseryTest, TheBrushPaintsOnlyOnTheKingAndTheNewColourWaitsForItsStroke) {
    bringKingToCrib();
    choose("crib", "crib5");
    rig.tap("pannel.btnClose");
    EXPECT_TRUE(clip("pannel").shows("crib")) << "the panel answered while the brush was carried";
    rig.tap("king3");
    ASSERT_TRUE(clip("king3").shows("crib"));

    Clip& painting = clip("king3").clip("king");
    // Twenty frames into the painting the stroke is still to come, so his animation must hold
    // part1 but not yet part1MC, the piece with the new colour.
    stage.runFrames(20);
    EXPECT_EQ(painting.find("part1MC"), nullptr) << "the new colour showed before the stroke";
    EXPECT_NE(painting.find("part1"), nullptr);
    waitForKing();
    EXPECT_EQ(step.previousCrib, "crib5");
    EXPECT_EQ(rig.gameData().currentCrib_template, "crib5");
}

TEST_F(NurseryTest, AResetPutsTheFirstChoiceBackAndLowersDone) {
    chooseWallAndCarpet("wall4", "carpet2");
    // The open page decides what is reset: the carpet was chosen last, so carpet2 goes back to
    // carpet1 while wall4 stays.
    rig.tap("pannel.btnReset");
    EXPECT_EQ(rig.gameData().currentCarpet_template, "carpet1");
    EXPECT_EQ(rig.gameData().currentWall_template, "wall4");
    EXPECT_GT(rig.scene().child("btnDone1").y(), 500);
    // The cue's count is compared before and after, since earlier taps may have clicked too. An
    // equal count means that the second reset was ignored.
    const auto clicks = std::ranges::count(rig.cues, "click");
    rig.tap("pannel.btnReset");
    EXPECT_EQ(std::ranges::count(rig.cues, "click"), clicks) << "nothing was left to reset";
}

TEST_F(NurseryTest, TheMirrorComesCleanUnderTheClothOnlyWhereItIsRubbed) {
    chooseWallAndCarpet("wall2", "carpet5");
    rig.tap("btnDone1");
    ASSERT_TRUE(runUntil([this] { return clip("clothHand").shows("act"); }));
    rig.tap("clothHand.hitHanky");

    Clip& dust = clip("mirror.dust");
    const Rect glass = dust.bounds();
    // Runs from 60 to 20 units left of the glass, so the whole stroke stays off it.
    rig.stroke({glass.x - 60, glass.centre().y}, {glass.x - 20, glass.centre().y}, 20);
    EXPECT_EQ(dust.frame(), 1) << "rubbing beside the mirror cleaned it";
    rig.tap("btnDone1");
    EXPECT_TRUE(clip("Dhanky").visible()) << "the cloth was put down";

    rig.stroke(glass.centre() - Point{20, 0}, glass.centre() + Point{20, 0}, 7);
    EXPECT_EQ(dust.frame(), 2);
    // One stroke need not finish the job, so it wipes until the dust shows its end, twenty times
    // at most. If the dust never gets there, the check after the loop fails instead of the test
    // hanging.
    for (int wipe = 0; wipe < 20 && !dust.shows("end"); ++wipe)
        rig.stroke(glass.centre() - Point{20, 0}, glass.centre() + Point{20, 0}, 7);
    EXPECT_TRUE(dust.shows("end"));
    EXPECT_FALSE(clip("Dhanky").visible());
    EXPECT_EQ(clip("Dhanky").frame(), 2) << "the cloth stayed clean";
    EXPECT_TRUE(runUntil([this] { return clip("didudu").shows("appearWithFreshener"); }, 40));
}

TEST_F(NurseryTest, DonePressedWhileTheKingWorksWaitsForHimToFinish) {
    bringKingToCrib();
    for (const auto& [category, item] :
         std::vector<std::pair<const char*, const char*>>{{"bed", "bed2"},
                                                          {"toy", "toy3"},
                                                          {"pillow", "pillow2"},
                                                          {"sticker", "sticker4"},
                                                          {"lamp", "lamp5"},
                                                          {"speaker", "speaker1"},
                                                          {"crib", "crib3"}}) {
        choose(category, item);
        // Choosing a crib colour only puts the brush in the child's hand; the king starts to paint
        // when he is tapped.
        if (std::string_view(category) == "crib") rig.tap("king3");
        // Gives him time to leave his normal pose, as waitForKing would otherwise be satisfied
        // before he has started.
        stage.runFrames(2);
        waitForKing();
        rig.tap("pannel.btnClose");
    }
    ASSERT_TRUE(runUntil([this] { return rig.scene().child("btnDone").y() == 430; }));

    choose("bed", "bed5");  // a change of mind, after all is chosen
    ASSERT_TRUE(clip("king3").shows("bed"));
    rig.tap("btnDone");
    stage.runFrames(10);
    // Done must be remembered, not obeyed at once: ten frames later he is still busy with the bed,
    // and only then may he go on to look over the room.
    EXPECT_TRUE(clip("king3").shows("bed")) << "he stopped putting the bed in";
    EXPECT_TRUE(runUntil([this] { return clip("king3").shows("lookOverall"); }, 40));
    EXPECT_TRUE(runUntil([this] { return std::ranges::count(rig.cues, "eagerlyWaiting") == 1; }));
}

TEST_F(NurseryTest, TheKingWaitsAtTheDoorWithoutWalkingIntoHisNextPose) {
    startVisit(true);
    Clip& king = clip("king2");
    king.show("normal_crib");
    king.nextFrame();
    EXPECT_EQ(king.label(), "tense_crib");
}

// A new start of the step puts the crib back to its beginning in the record, and keeps the walls and
// the carpet that were chosen during the run.
/// What the pickers of that scene show, by category, wherever they are.
std::map<std::string, std::set<std::string>> nurseryShownIn(Node& scene) {
    // Holds a set for each category because several pieces can show the same one. If the back of
    // the crib wore crib3 and its front crib1, the set would hold both and differ from the
    // expected {"crib3"}.
    std::map<std::string, std::set<std::string>> shown;
    // A std::function, since the visitor has to call itself by name for the children. Hidden
    // pickers are left out, but their children are still visited.
    std::function<void(Node&)> visit = [&](Node& node) {
        if (auto* picker = dynamic_cast<Puppet*>(&node); picker && node.showing()) {
            for (const NurseryCategory& category : kNurseryCategories) {
                const std::string_view worn = picker->wearing(category.name);
                if (!worn.empty()) shown[std::string(category.name)].emplace(worn);
            }
        }
        for (const auto& child : node.children()) visit(*child);
    };
    visit(scene);
    return shown;
}

// The nursery reaches step 5 through the save record alone: what the child chooses here is what it
// shows there, and what is left empty there shows as the first item.
TEST_F(NurseryTest, Step5ShowsTheNurseryChosenHere) {
    chooseWallAndCarpet("wall3", "carpet4");
    // Starts the same step a second time on the same rig, so the wall and the carpet must outlast
    // a new start to reach step 5.
    bringKingToCrib();
    choose("pillow", "pillow3");
    rig.tap("pannel.btnClose");
    choose("bed", "bed2");
    waitForKing();
    // The crib comes last because its brush stays in hand until the king is tapped, after the
    // loop.
    for (const auto& [category, item] :
         {std::pair{"sticker", "sticker4"}, {"lamp", "lamp2"}, {"crib", "crib3"}}) {
        rig.tap("pannel.btnClose");
        choose(category, item);
    }
    rig.tap("king3");  // the new colour goes on with the king's brush
    waitForKing();

    SceneRig nextStep;
    // The copied record is all that passes from one rig to the other.
    nextStep.gameData() = rig.gameData();
    Step5 five;
    nextStep.enter(five, planOfStep5(five));
    nextStep.runner().startLevel();
    nextStep.stage().runFrames(2);
    // No toy or speaker was chosen above, so these two are expected as toy1 and speaker1.
    const std::map<std::string, std::set<std::string>> expected{
        {"wall", {"wall3"}},       {"carpet", {"carpet4"}}, {"bed", {"bed2"}},
        {"pillow", {"pillow3"}},   {"toy", {"toy1"}},       {"crib", {"crib3"}},
        {"sticker", {"sticker4"}}, {"lamp", {"lamp2"}},     {"speaker", {"speaker1"}}};
    EXPECT_EQ(nurseryShownIn(nextStep.scene()), expected);
    EXPECT_THAT(nextStep.stage().faults(), testing::IsEmpty());
}

TEST(NurseryRecordTest, ANewStartKeepsOnlyTheWallAndTheCarpet) {
    GameData record;
    Step3 step;
    step.record = &record;
    // Fills every category with its fifth item, such as "bed5", so that a field which the reset
    // leaves alone stands out against a fresh record.
    for (const NurseryCategory& category : kNurseryCategories)
        record.*category.field = std::string(category.name) + "5";
    step3Plan(step).resetScore();

    EXPECT_EQ(record.currentWall_template, "wall5");
    EXPECT_EQ(record.currentCarpet_template, "carpet5");
    const GameData fresh;
    for (const NurseryCategory& category : kNurseryCategories) {
        if (category.name == "wall" || category.name == "carpet") continue;
        EXPECT_EQ(record.*category.field, fresh.*category.field) << category.name;
    }
}

// Step 5 draws the nursery from the record with the same pieces: each value that this step can write
// into the record must be one that those pieces can show.
TEST(NurseryRecordTest, EveryValueWrittenIsOneThatTheNurseryCanShow) {
    SceneRig rig;
    Step3 step;
    Scope scope(rig.stage());
    for (const auto& [name, value] : step3Plan(step).looks) scope.script().look(name, value);
    const auto room = scope.build("step03/wallpapers_239");
    const auto carpet = scope.build("step03/carpetPicker");
    const auto lamp = scope.build("step03/lampPicker");
    const auto sticker = scope.build("step03/stickerPicker");
    const auto speaker = scope.build("step03/speakerPicker");
    const auto crib = scope.build("step03/cribMC");
    // Names the pieces that draw each category; the crib has two, its back and its front. The
    // pointers lead into the pieces built above, which must stay alive until the end. A category
    // added to kNurseryCategories needs an entry here, or at() throws.
    const std::map<std::string_view, std::vector<Node*>> drawnBy{
        {"wall", {room.get()}},
        {"carpet", {carpet.get()}},
        {"bed", {&crib->child("bed1MC")}},
        {"pillow", {&crib->child("blanket1MC")}},
        {"toy", {&crib->child("part2MC.toy.toy")}},
        {"crib", {&crib->child("part1MC"), &crib->child("part2MC.front")}},
        {"sticker", {sticker.get()}},
        {"lamp", {lamp.get()}},
        {"speaker", {speaker.get()}}};

    const GameData fresh;
    for (const NurseryCategory& category : kNurseryCategories) {
        // The values are the one in a fresh record, the one that a reset writes, and each numbered
        // item. The bed thus tries seven, ending with bed1 to bed5, and the crib eight, as it has
        // six items.
        std::vector<std::string> values{fresh.*category.field, std::string(category.resetTo)};
        for (int number = 1; number <= (category.name == "crib" ? 6 : 5); ++number)
            values.push_back(std::string(category.name) + std::to_string(number));
        for (Node* piece : drawnBy.at(category.name)) {
            ASSERT_NE(piece->puppet(), nullptr) << category.name;
            for (const std::string& value : values) piece->puppet()->wear(category.name, value);
        }
    }
    // Wearing a value returns nothing that is checked in the loop; one that a piece cannot show
    // has to turn up here, among the stage's faults.
    EXPECT_THAT(rig.stage().faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace nolie

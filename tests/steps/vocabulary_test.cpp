// The words that every scene is written in, tried on a bare scene over the art of step 1's bedroom.

#include <gmock/gmock.h>

#include "sound/cues.h"
#include "steps/runner/layers.h"
#include "steps/runner/shared_key.h"
#include "steps/scene_rig.h"

namespace nolie {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A scene with nothing of its own: each test fills in its tables.
class Probe : public StepScene {
public:
    // The body runs after the base and the members below are built, so a fill may already use
    // nolie1, currentBaby and heroine. The rows it registers belong to this one scene; a second
    // Probe has to be filled again.
    Probe(StepRunner& runner, const std::function<void(Probe&)>& fill) : StepScene(runner, "Step1_A") {
        fill(*this);
    }

    using StepScene::add;
    using StepScene::arm;
    using StepScene::carry;
    using StepScene::channel;
    using StepScene::child;
    using StepScene::clip;
    using StepScene::disarm;
    using StepScene::dragObject;
    using StepScene::glowBlink;
    using StepScene::hand;
    using StepScene::happyPause;
    using StepScene::Moves;
    using StepScene::namedAtRunTime;
    using StepScene::onDrop;
    using StepScene::onMove;
    using StepScene::onStir;
    using StepScene::onSwipe;
    using StepScene::onTap;
    using StepScene::onTapWhileCarrying;
    using StepScene::pick;
    using StepScene::playEffects;
    using StepScene::Presses;
    using StepScene::removeDragObject;
    using StepScene::resetHint;
    using StepScene::rhymesBegin;
    using StepScene::script;
    using StepScene::switchTo;

    // The order of these three members matters: currentBaby is initialised from nolie1, and the
    // channel is then made on currentBaby, so each has to stand after the one it uses.
    Clip& nolie1 = clip("nolie1");
    Current currentBaby = &nolie1;
    // The channel is tied to the variable currentBaby and not to the clip it points at now. A test
    // can therefore set currentBaby to another clip, or to nullptr for a character who has gone,
    // and the channel follows without being made again.
    HintChannel& heroine = channel(cast::heroine(), currentBaby);
};

// Whatever keeps a character for later keeps the scene's own `Current`: a clip or a `Clip*` given in its
// place would become a `Current` gone by the next frame, so such a call does not build.
template <class Who>
concept MakesAChannel = requires(Probe& scene, Who who) {
    // Nothing is called here: the concept is true if such a call would compile. That lets the
    // assertions below test a refusal, which an ordinary test could not do, since the refused call
    // would break the build.
    scene.channel(cast::heroine(), who);
};
template <class Who>
concept MakesATurn = requires(Who who) {
    // Unlike the assertion on the channel, the one on turns also demands that a plain Clip& is
    // accepted. What has to be refused is the Clip*, which could only be turned into a passing
    // Current.
    turns(who, "normal");
};
static_assert(MakesAChannel<Current&> && !MakesAChannel<Clip*>);
static_assert(MakesATurn<Current&> && MakesATurn<Clip&> && !MakesATurn<Clip*>);
static_assert(std::is_constructible_v<FadingLayer, Current&, std::string, std::string> &&
              !std::is_constructible_v<FadingLayer, Clip*, std::string, std::string>);

/// The looks that the bedroom's poses ask for.
std::map<std::string, std::function<std::string()>> bedroomLooks() {
    // Each entry is a function, so a look is worked out when it is asked for and not when the plan
    // is built. The plans over the bedroom's scene pass this map; the one over Step8_A leaves it
    // out.
    return {{"currentHair", [] { return "two"; }},
            {"diduduCap", [] { return "one"; }},
            {"vudazCap", [] { return "one"; }},
            {"bulb", [] { return "on"; }}};
}

/// Starts a probe as the first scene of a step, the second being another probe.
class Probing : public testing::Test {
protected:
    // The same factory serves both sub-levels, so a fill runs once for each scene that is made,
    // also after switchTo. It is captured by value because the factory is called after this
    // function's argument may have gone; whatever the fill itself captures by reference has to
    // live until the test ends.
    Probe& begin(const std::function<void(Probe&)>& fill = [](Probe&) {}) {
        const SubLevel probe{"Step1_A", MusicLevel{1}, [this, fill](StepRunner& runner) {
                                 auto made = std::make_unique<Probe>(runner, fill);
                                 // The runner takes the unique_ptr, so this is a plain pointer
                                 // without ownership. The newest scene is at the back, and that is
                                 // the one that begin() and scene() return; earlier entries belong
                                 // to scenes that have been left and should not be used.
                                 probes_.push_back(made.get());
                                 return made;
                             }};
        rig.start(state, {.subLevels = {probe, probe}, .resetScore = [] {}, .looks = bedroomLooks()});
        return *probes_.back();
    }
    Probe& scene() { return *probes_.back(); }
    /// A scene where the finger carries Nolie from where she stands; `blankWhenPicked` hides the one left.
    Probe& beginCarryingNolie(bool blankWhenPicked) {
        // The flag is captured by value, here and in the inner function, because both run after
        // this function has returned: the fill when a scene is made, `picked` when a tap takes her
        // up. The reference to the probe is good for as long as its scene is, and the row lives in
        // that scene.
        return begin([blankWhenPicked](Probe& p) {
            p.carry({.from = "nolie2",
                     .when = always,
                     .copy = "Dnolie",
                     .to = "hitPlaceKeepNolie",
                     .handFrame = HandFrame{4},
                     .picked = [&p, blankWhenPicked] {
                         if (blankWhenPicked) blank(p.clip("nolie2"));
                     }});
        });
    }
    // The copy is a snapshot: faults raised later are not in it, so a test calls this again after
    // each action that it wants to judge.
    std::vector<std::string> faults() { return {stage.faults().begin(), stage.faults().end()}; }

    StepState state;
    SceneRig rig;
    // It is bound from rig, so it has to be declared after it.
    Stage& stage = rig.stage();
    std::vector<Probe*> probes_;
};

// The check is made while the scene starts: no row is tapped here, yet the fault is expected as
// soon as start() returns.
TEST_F(Probing, ARowWhoseHandPointsElsewhereIsAFault) {
    struct Row {
        std::string name;
        std::function<void(Probe&)> fill;
        bool faulty;
    };
    // Most rows form pairs in which one frame number is right for one target and wrong for
    // another: frame 2 fits "windows" but not "vase", and frame 6 fits the table while frame 4
    // does not. The row with heroine.asks shows that joining the frame to another condition with
    // && does not hide it from the check.
    const std::vector<Row> rows = {
        {"a tap where its frame points", [](Probe& p) { p.onTap("windows", p.hand.at(HandFrame{2}), {}); },
         false},
        {"a tap beside its frame", [](Probe& p) { p.onTap("vase", p.hand.at(HandFrame{2}), {}); }, true},
        {"a drop where its frame points",
         [](Probe& p) { p.onDrop("DcomicBook", "hitPlaceTable", p.hand.at(HandFrame{6}), {}); }, false},
        {"a drop beside its frame",
         [](Probe& p) { p.onDrop("DcomicBook", "hitPlaceTable", p.hand.at(HandFrame{4}), {}); }, true},
        {"a frame within a condition",
         [](Probe& p) { p.onTap("nolie2", p.heroine.asks("fr_x") && p.hand.at(HandFrame{12}), {}); }, true},
        {"a frame that points at nothing", [](Probe& p) { p.onTap("vase", p.hand.at(HandFrame{13}), {}); },
         true},
        {"a carry to where its frame points",
         [](Probe& p) {
             p.carry({.from = "nolie1",
                      .when = always,
                      .copy = "DcomicBook",
                      .to = "hitPlaceKeepComicBook",
                      .handFrame = HandFrame{15}});
         },
         false},
        {"a carry beside its frame",
         [](Probe& p) {
             // This differs from the row above in `to` alone. The frame is thus compared with the
             // place where the thing is to be put down and not with the place it is taken from.
             p.carry({.from = "nolie1",
                      .when = always,
                      .copy = "DcomicBook",
                      .to = "hitPlaceTable",
                      .handFrame = HandFrame{15}});
         },
         true},
    };
    for (const Row& row : rows) {
        // Each row gets a rig of its own, because faults stay on the stage: on a shared one, the
        // fault of one row would make the next correct row fail.
        SceneRig fresh;
        StepState freshState;
        const SubLevel probe{"Step1_A", MusicLevel{1}, [&row](StepRunner& runner) {
                                 return std::make_unique<Probe>(runner, row.fill);
                             }};
        fresh.start(freshState, {.subLevels = {probe}, .resetScore = [] {}, .looks = bedroomLooks()});
        EXPECT_EQ(!fresh.stage().faults().empty(), row.faulty) << row.name;
        if (row.faulty) {
            EXPECT_THAT(*fresh.stage().faults().begin(), HasSubstr("the hand's frame")) << row.name;
        }
    }
}

/// The comic of step 8 and nothing else, as its hand's frames are labelled.
class HandProbe : public StepScene {
public:
    // The fill runs after the base has been built, so `hand` can already be asked for a frame by
    // its label.
    HandProbe(StepRunner& runner, const std::function<void(HandProbe&)>& fill)
        : StepScene(runner, "Step8_A") {
        fill(*this);
    }
    using StepScene::hand;
    using StepScene::onTap;
};

// The second row's message shows that "click_witch" is resolved to frame 2 and its target
// "comic.witch", so a label goes through the same comparison as a number. The first row names just
// "witch" and passes, so a row need not spell out the whole path. The misspelt label in the third
// row is deliberate.
TEST(LabelledHand, ARowByTheHandsLabelIsCheckedAsOneByItsNumber) {
    const struct {
        std::string name;
        std::function<void(HandProbe&)> fill;
        // The whole text of the fault that is expected; an empty string means that the row must
        // raise none.
        std::string fault;
    } rows[] = {
        {"a tap where it points", [](HandProbe& p) { p.onTap("witch", p.hand.at("click_witch"), {}); }, ""},
        {"a tap beside it", [](HandProbe& p) { p.onTap("bigHand", p.hand.at("click_witch"), {}); },
         "the hand's frame 2 points at \"comic.witch\", but its row answers \"bigHand\""},
        {"a label that the hand lacks", [](HandProbe& p) { p.onTap("witch", p.hand.at("click_wich"), {}); },
         "the hand has no frame \"click_wich\""},
    };
    for (const auto& row : rows) {
        SceneRig rig;
        StepState state;
        const SubLevel probe{"Step8_A", MusicLevel{1}, [&row](StepRunner& runner) {
                                 return std::make_unique<HandProbe>(runner, row.fill);
                             }};
        rig.start(state, {.number = 8, .subLevels = {probe}, .resetScore = [] {}});
        if (row.fault.empty()) {
            EXPECT_THAT(rig.stage().faults(), IsEmpty()) << row.name;
        } else {
            // Contains lets other faults stand beside the expected one, so a row with a bad label
            // fails only if its own message is absent.
            EXPECT_THAT(rig.stage().faults(), Contains(row.fault)) << row.name;
        }
    }
}

// This check is made when a frame is shown, not when the scene starts. Frame 2 is accepted while
// "windows" is there. Once that clip is removed, frame 3, which points at it too, is reported with
// its number, the missing name and the scene.
TEST_F(Probing, AHandFrameShownOverSomethingThatTheSceneNoLongerHasIsAFault) {
    Probe& probe = begin();
    probe.hand.show(HandFrame{2});
    EXPECT_THAT(faults(), IsEmpty());
    probe.clip("windows").remove();
    probe.hand.show(HandFrame{3});
    EXPECT_THAT(faults(), ElementsAre("the hand's frame 3 points at \"windows\", which Step1_A lacks"));
}

// A tapped name has to exist within the step, and existing somewhere in the library is not enough:
// "btnDone" is known there and is still a fault. "hat3" passes although it belongs to another page
// of the same step. "rider" exists nowhere yet and passes because it was announced with
// namedAtRunTime before its row.
TEST_F(Probing, ATapOnANameThatNothingInTheStepHasIsAFaultUnlessItIsGivenAtRunTime) {
    ASSERT_TRUE(stage.library().isNameOfSomething("btnDone")) << "another step's button";
    begin([](Probe& p) {
        p.onTap("blankett", always, {});
        p.onTap("btnDone", always, {});
        p.onTap("hat3", always, {});  // of the cap page, which the bedroom's step has too
        p.namedAtRunTime("rider");
        p.onTap("rider", always, {});
    });
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"blankett\""), HasSubstr("\"btnDone\"")));
}

// The three cues sent first must pass, whether they sound or are meant to be silent. The misspelt
// one is reported when it is sent, so a typing error does not end as an unnoticed silence.
TEST_F(Probing, OnlyTheCuesThatTheTablesKnowOrThatAreMeantToBeSilentMayBeSent) {
    Probe& probe = begin();
    probe.playEffects("watch");
    probe.playEffects("kingTense");
    probe.playEffects("stopDiduduTense");
    EXPECT_THAT(faults(), IsEmpty());
    probe.playEffects("watsh");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"watsh\"")));
}

TEST_F(Probing, ABeatOfAnEndedSceneIsAFaultAndDoesNothing) {
    bool ran = false;
    Probe& probe = begin([&ran](Probe& p) {
        // One tap runs the list in order. The first beat replaces the scene, so the second belongs
        // to a scene that has ended: it must be skipped and reported, which leaves `ran` false.
        p.onTap("hitStoryBook", always, {[&p] { p.switchTo(2); }, [&ran] { ran = true; }});
    });
    // Hit areas start hidden, so the area has to be armed before the tap can reach it.
    probe.arm(probe.child("hitStoryBook"));
    rig.tap("hitStoryBook");
    EXPECT_FALSE(ran);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("after its scene had ended")));
    // The addresses alone are compared, to show that the second sub-level's probe is now the
    // current one. The old reference must not be used for anything else from here on.
    EXPECT_NE(&scene(), &probe);
}

// A served hit area is hidden, and a later pick that names it must bring it back to where it lay.
// The first round would pass even if the area were left displaced after a drop; the second round
// is the one that proves the return.
TEST_F(Probing, AHitAreaComesBackToItsPlaceWhenArmedAgainAfterADrop) {
    int drops = 0;
    Probe& probe =
        begin([&drops](Probe& p) { p.onDrop("DcomicBook", "hitPlaceTable", always, [&drops] { ++drops; }); });
    Node& table = probe.child("hitPlaceTable");
    const float home = table.x();
    for (int round = 1; round <= 2; ++round) {
        // Naming the hit area in the pick is what arms it; nothing else in the loop does.
        probe.pick("DcomicBook", "hitPlaceTable", HandFrame{6});
        EXPECT_FLOAT_EQ(table.x(), home);
        rig.tap("hitPlaceTable");
        EXPECT_EQ(drops, round);
        EXPECT_FALSE(table.visible());
    }
    EXPECT_THAT(faults(), IsEmpty());
}

// "DcomicBook" is hidden because a drop row names it as the carried copy. "Dflower" has no such
// row and stays visible, so a scene has to hide such copies itself. "hitSleep" is hidden without
// any row, since hit areas start that way.
TEST_F(Probing, OnlyTheCopiesThatTheDropRowsNameStartHidden) {
    Probe& probe = begin([](Probe& p) { p.onDrop("DcomicBook", "hitPlaceTable", always, {}); });
    EXPECT_FALSE(probe.child("DcomicBook").visible());
    EXPECT_TRUE(probe.child("Dflower").visible());  // the bedroom's own scene hides it itself
    EXPECT_FALSE(probe.child("hitSleep").visible());
}

// Two frames after the request the bubble is still on its way; other tests here give it eight to
// come up. The ten frames after the reset are long enough for a bubble that had not been cancelled
// to appear, so finding it on frame 1 means that the request was really dropped.
TEST_F(Probing, ServingARequestCancelsItsBubbleOnTheWay) {
    Probe& probe = begin();
    probe.heroine.request("fr_floor");
    stage.runFrames(2);
    probe.resetHint(probe.heroine);
    stage.runFrames(10);
    EXPECT_EQ(probe.heroine.bubble().frame(), 1);
    EXPECT_FALSE(probe.heroine.bubble().shows("canAct"));
}

TEST_F(Probing, ARequestDoesNotHoldOnceTheOneWhoAskedHasGone) {
    Probe& probe = begin();
    probe.heroine.request("fr_floor");
    stage.runFrames(8);
    // A Condition is not a stored answer. The same object holds first and then stops holding,
    // because it looks at the channel's Current each time it is asked; that is why rows can keep
    // one for the life of a scene.
    const Condition asked = probe.heroine.asks("fr_floor");
    EXPECT_TRUE(asked.holds());
    probe.currentBaby = nullptr;
    EXPECT_FALSE(asked.holds());
}

// The pause needs two things: its count of 30 frames has to be over, and the clip has to show the
// label "normal" again. After 40 frames on "watch" the count is spent but nothing happens; one
// frame back on "normal" is then enough. The 40 frames after that prove that the callback runs
// once and not on each later frame.
TEST_F(Probing, TheHappyPauseGoesOnAsSoonAsTheLaughShowsAgainAfterItsCount) {
    int wentOn = 0;
    Probe& probe = begin();
    probe.nolie1.show("normal");
    probe.happyPause(probe.nolie1, [&wentOn] { ++wentOn; });
    probe.nolie1.show("watch");
    stage.runFrames(40);
    EXPECT_EQ(wentOn, 0);
    probe.nolie1.show("normal");
    stage.runFrames(1);
    EXPECT_EQ(wentOn, 1);
    stage.runFrames(40);
    EXPECT_EQ(wentOn, 1);

    // Without a change of label the count alone decides: nothing has happened after 29 frames, and
    // the 30th calls the function.
    probe.happyPause(probe.nolie1, [&wentOn] { ++wentOn; });
    stage.runFrames(29);
    EXPECT_EQ(wentOn, 1);
    stage.runFrames(1);
    EXPECT_EQ(wentOn, 2);
}

// Words come first, in every scene. A frame that speaks waits, its clip held there, while somebody else's
// line sounds, so that no line starts over another and the mouth moves with its words; and a frame at which
// an animation ends and the story goes on (a laugh, the next request) waits for the words as well.
TEST_F(Probing, AFrameThatSpeaksOrLetsTheStoryGoOnWaitsWithItsClipForTheWordsBefore) {
    int wentOn = 0;
    // It is declared out here because the script sets it from the animation's first frame, long
    // after the fill has returned, and the test reads it afterwards.
    Current didudu;
    Probe& probe = begin([&wentOn, &didudu](Probe& p) {
        // Vudaz's line starts at frame 2 and lasts 28 frames, but his animation ends at frame 6.
        // The callback there must therefore wait, first for his own words and then for Didudu's,
        // which take over as soon as his are finished.
        p.script("VudazAppera_286").at(2, say("iAmVudaz")).at(6, stop, [&wentOn] { ++wentOn; });  // 28 frames
        p.script("DiduduAppear_316")
            .at(1, [&didudu](Clip& appearing) { didudu = &appearing; })
            .at(2, say("iAmDidudu"));  // 37 frames
    });
    // Stop cues are left out, so that the lists below hold just the lines that were spoken, in
    // their order.
    const auto heard = [this] {
        std::vector<std::string> played;
        std::ranges::copy_if(rig.cues, std::back_inserter(played),
                             [](const auto& cue) { return !isStopCue(cue); });
        return played;
    };
    reveal(probe.clip("vudaz"), "appear");
    stage.runFrames(2);
    ASSERT_THAT(heard(), ElementsAre("iAmVudaz"));
    reveal(probe.clip("didudu"), "appear");
    // After 2 + 25 = 27 frames Vudaz's 28-frame line is still sounding. Didudu has appeared, since
    // frame 1 of his script has set the variable, but he is held at frame 2, where he should
    // speak.
    stage.runFrames(25);
    ASSERT_TRUE(didudu);
    EXPECT_THAT(heard(), ElementsAre("iAmVudaz")) << "not over Vudaz";
    EXPECT_FALSE(didudu->playing()) << "held where it speaks";
    EXPECT_EQ(wentOn, 0) << "his words are not yet over";

    // At 30 frames Vudaz is done. Didudu's clip is released and his line starts, and his words now
    // hold back the callback in Vudaz's script, although that belongs to another clip.
    stage.runFrames(3);
    EXPECT_THAT(heard(), ElementsAre("iAmVudaz", "iAmDidudu"));
    EXPECT_TRUE(didudu->playing());
    EXPECT_TRUE(probe.clip("didudu").puppet()->speaking()) << "the mouth with the words";
    EXPECT_EQ(wentOn, 0) << "nor is the story on over Didudu";
    // Didudu's line lasts 37 frames, so 38 more outlast it, and the story goes on exactly once.
    stage.runFrames(38);
    EXPECT_EQ(wentOn, 1);
}

// The rung gives no fixed next label but a function, which is asked when she grows impatient and
// answers "sobbing". The voice sends "stopClap" while the label is neither its own nor one that it
// spares; "normal" is spared by its exact name.
TEST_F(Probing, AMoodRungMayChooseItsNextLabelAndAVoiceMaySpareExactLabels) {
    Current current = nullptr;
    HintChannel* asker = nullptr;
    Probe& probe = begin([&](Probe& p) {
        Moods moods{{{"normal", "", 1, {}, [](const Clip&) { return std::string("sobbing"); }}},
                    {{"clap", "stopClap", {"normal"}}}};
        // The channel is made while `current` is still null. That is allowed, because it looks at
        // the variable later; the clip is put in before the request is made.
        asker = &p.channel("bubbleW", current, moods);
    });
    current = &probe.clip("nolie2");
    current->show("normal");
    asker->request("fr_floor");
    stage.runFrames(8);
    rig.cues.clear();
    stage.runFrames(1);
    EXPECT_THAT(rig.cues, Not(Contains("stopClap"))) << "\"normal\" is spared";
    stage.runFrames(40);
    EXPECT_TRUE(current->shows("sobbing"));
    // The cues are cleared after she has changed to "sobbing", so the "stopClap" found below was
    // sent in the one frame that follows, under a label that is not spared.
    rig.cues.clear();
    stage.runFrames(1);
    EXPECT_THAT(rig.cues, Contains("stopClap"));
}

// With two clips, the layer draws the first over the second. begin() puts the old look, "tense",
// on the lower clip and the new one, "watch", on the upper clip with opacity 0, so nothing changes
// to the eye until the opacity rises. Values above 1 are cut off: 3 becomes 1.
TEST_F(Probing, ANewColourFadesInOverTheOneBefore) {
    Probe& probe = begin();
    Clip& before = probe.clip("nolie2");
    FadingLayer lipstick(probe.nolie1, before);
    lipstick.begin("tense", "watch");
    EXPECT_TRUE(before.shows("tense") && before.visible());
    EXPECT_TRUE(probe.nolie1.shows("watch"));
    EXPECT_FLOAT_EQ(lipstick.opacity(), 0);
    lipstick.setOpacity(0.4F);
    EXPECT_FLOAT_EQ(probe.nolie1.alpha(), 0.4F);
    lipstick.setOpacity(3);
    EXPECT_FLOAT_EQ(lipstick.opacity(), 1);
}

TEST_F(Probing, AColourOnACharactersSlotsKeepsItsFadeThroughHerPoses) {
    Probe& probe = begin();
    Clip& nolie2 = probe.clip("nolie2");
    reveal(nolie2, "normal");
    // A named variable is needed here, because the layer follows a Current for as long as it
    // lives; given &nolie2 directly, the call would not build.
    const Current wearer = &nolie2;
    FadingLayer hair(wearer, "hair", "hug");
    hair.begin("step01/whaleCover", "one");
    hair.setOpacity(0.4F);
    // The pose is changed halfway through the fade on purpose: the opacity and what both slots
    // wear must carry over to the new drawing, or the colour would jump each time her mood
    // changed.
    nolie2.show("tense");
    EXPECT_FLOAT_EQ(hair.opacity(), 0.4F);
    EXPECT_EQ(nolie2.puppet()->wearing("hair"), "one");
    EXPECT_NE(nolie2.puppet()->worn("hug"), nullptr);
    EXPECT_THAT(faults(), IsEmpty());
}

// The request is pending, as nextAction() says, and her patience runs as usual: after 45 frames
// she is on "watch". Just the bubble is left out, so it stays on its first frame.
TEST_F(Probing, SheMayWaitWithoutABubbleAndStillGrowImpatient) {
    Probe& probe = begin();
    reveal(probe.nolie1, "normal");
    probe.heroine.waitWithoutBubble("fr_floor");
    stage.runFrames(45);
    EXPECT_TRUE(probe.nolie1.shows("watch"));
    EXPECT_EQ(probe.heroine.bubble().frame(), 1);
    EXPECT_EQ(probe.heroine.nextAction(), "fr_floor");
}

// ElementsAre allows no repeats, so the four stop cues must be sent in this order and once each,
// although 60 frames pass. Sent on each frame, they could also cut off loops that somebody else
// had started meanwhile.
TEST_F(Probing, ACharacterWhoGoesStopsTheirLoopsOnceAndThenWaitsQuietly) {
    Probe& probe = begin();
    reveal(probe.nolie1, "normal");
    probe.heroine.request("fr_floor");
    stage.runFrames(10);
    probe.currentBaby = nullptr;  // carried off
    rig.cues.clear();
    stage.runFrames(60);
    EXPECT_THAT(rig.cues, ElementsAre("stopWatch", "stopTense", "stopSob", "stopLaugh"));
    EXPECT_FALSE(probe.heroine.asks("fr_floor").holds());
}

// The blink is driven by hand, one step() for each frame, with a period of 15. On pass 5 the
// running sound is stopped before the new one starts; on pass 15 it is just stopped and the count
// is back at 0, ready for the next round.
TEST(GlowBlink, SwellsAndFadesInItsPeriodWithItsCues) {
    SceneRig rig;
    const auto clip = rig.stage().make<Node>();
    std::vector<std::string> cues;
    GlowBlink blink(GlowLook::green(Frames{15}, 0.9F, {"stopHighlight", "highlight"}),
                    [&cues](std::string_view cue) { cues.emplace_back(cue); });

    blink.step();
    EXPECT_EQ(blink.glowCnt(), 0) << "nothing blinks before it starts";
    blink.start({clip});
    std::vector<int> glowedOn;
    std::vector<std::pair<int, std::string>> cuesOn;
    for (int pass = 1; pass <= 15; ++pass) {
        clip->setGlow(std::nullopt);
        cues.clear();
        blink.step();
        if (clip->get(Tweened::Alpha) == 1 && blink.glowCntI() % 2 == 0 && pass != 15)
            glowedOn.push_back(pass);
        for (const std::string& cue : cues) cuesOn.emplace_back(pass, cue);
    }
    EXPECT_THAT(cuesOn, ElementsAre(std::pair(5, "stopHighlight"), std::pair(5, "highlight"),
                                    std::pair(15, "stopHighlight")));
    EXPECT_EQ(blink.glowCnt(), 0);

    blink.stop();
    EXPECT_FALSE(blink.blinking());
    // Starting with no clips is allowed, but the count does not advance, so step() can go on being
    // called on each frame while there is nothing to blink.
    blink.start({});
    blink.step();
    EXPECT_EQ(blink.glowCnt(), 0) << "an empty list keeps the counts";
}

TEST_F(Probing, GesturesCountOnlyWhatTheyAskFor) {
    int swiped = 0;
    int stirred = 0;
    int moves = 0;
    int painted = 0;
    Probe& probe = begin([&](Probe& p) {
        p.onSwipe("hitFlower", "hitDoll", always, [&swiped] { ++swiped; });
        p.onStir("hitStoryBook", always, Frames{6}, [&stirred] { ++stirred; });
        p.onMove([&moves](const PointerEvent&) { ++moves; }, Probe::Presses::counted);
        p.onMove([&painted](const PointerEvent&) { ++painted; }, Probe::Presses::ignored,
                 Probe::Moves::every);
    });
    // The areas are armed before their bounds are read, because arming is what brings a hit area
    // to its proper place.
    for (const char* area : {"hitFlower", "hitDoll", "hitStoryBook"}) probe.arm(probe.child(area));
    const Point flower = probe.child("hitFlower").bounds().centre();
    const Point doll = probe.child("hitDoll").bounds().centre();
    // A swipe has a direction: from "hitDoll" to "hitFlower" it must not count, although the
    // stroke touches both areas.
    rig.stroke(doll, flower, 6);
    EXPECT_EQ(swiped, 0) << "the wrong way";
    rig.stroke(flower, doll, 6);
    EXPECT_EQ(swiped, 1);

    const Rect bed = probe.child("hitStoryBook").bounds();
    // The row asks for 6 frames of stirring. The stroke of 4 is too short, and the one of 8 along
    // the same path is long enough.
    rig.stroke(bed.centre() - Point{10, 0}, bed.centre() + Point{10, 0}, 4);
    EXPECT_EQ(stirred, 0);
    rig.stroke(bed.centre() - Point{10, 0}, bed.centre() + Point{10, 0}, 8);
    EXPECT_EQ(stirred, 1);

    moves = 0;
    rig.tap(Point{400, 240});
    EXPECT_EQ(moves, 1) << "a clean tap counts as a move";

    moves = painted = 0;
    // A new frame is begun first, so that moves from the tap before cannot take the place of this
    // frame's one counted move.
    stage.runFrames(1);
    stage.pointer().press({300, 200}, 0);
    for (int move = 1; move <= 5; ++move) stage.pointer().move(Point{300, 200} + Point{10.0F * move, 0}, 0);
    stage.pointer().release({350, 200}, 0);
    // The default listener hears one move in a frame, so the five moves sent within this frame
    // count once, and the press, which this row counts, makes it 2. The listener with Moves::every
    // hears them singly, as painting needs for an unbroken line, and leaves out the press.
    EXPECT_EQ(moves, 2) << "the press, and one of the moves of that frame";
    EXPECT_GE(painted, 4) << "a painting hears every move beyond the wobble of a tap";
}

TEST_F(Probing, ADropMayGoByTheCarriedThingsBoxAndButtonsAnswerWhileItIsCarried) {
    int dropped = 0;
    int resets = 0;
    Probe& probe = begin([&](Probe& p) {
        p.onDrop(
            "DcomicBook", "hitPlaceTable", always, [&dropped] { ++dropped; }, DropTest::overlap);
        p.onTapWhileCarrying("hitSleep", always, [&resets] { ++resets; });
    });
    probe.arm(probe.child("hitSleep"));
    probe.pick("DcomicBook", "hitPlaceTable", HandFrame{6});
    const Rect table = probe.child("hitPlaceTable").bounds();
    // A button that may be used while carrying answers the tap without it counting as a drop: the
    // thing is still on the finger afterwards, and the drop row has not run.
    rig.tap("hitSleep");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(dropped, 0);
    EXPECT_NE(probe.dragObject(), nullptr);
    // The finger is beside the table, but what it carries reaches it.
    const float reach = probe.child("DcomicBook").bounds().width / 2;
    // The tap lies reach - 2 beyond the table's edge, so this keeps the finger clearly outside.
    // With a table ending at x = 300 and a book 80 wide held by its middle, the tap is at 338 and
    // the book's left edge at 298: it overlaps the table by 2 while the finger misses it by 38.
    ASSERT_GT(reach, 10);
    rig.tap(Point{table.right() + reach - 2, table.centre().y});
    EXPECT_EQ(dropped, 1);
}

TEST_F(Probing, RhymesEndWithTheScene) {
    Probe& probe = begin();
    probe.rhymesBegin();
    EXPECT_TRUE(rig.sound().rhymesPlaying());
    // The probe switches to the sub-level it is already on. Even then the old scene ends, and its
    // rhymes must end with it and not run on under the new one.
    probe.switchTo(1);
    EXPECT_FALSE(rig.sound().rhymesPlaying());
}

TEST_F(Probing, AThingInAPuppetsSlotCanBeFoundByItsNameAndTapped) {
    std::vector<std::string> tapped;
    Probe& probe = begin([&tapped](Probe& p) {
        // The rider is seated during the test, so its name exists nowhere when the rows are
        // checked; announcing it keeps the row from being a fault.
        p.namedAtRunTime("rider");
        p.onTap("rider", always, [&tapped] { tapped.emplace_back("rider"); });
        p.onTap("nolie2", always, [&tapped] { tapped.emplace_back("nolie2"); });
    });
    Clip& nolie2 = probe.clip("nolie2");
    reveal(nolie2, "normal");
    const Held<Node> rider = seat(*nolie2.puppet(), "holdR", "step01/vase", "rider", probe.view());
    ASSERT_TRUE(rider);
    EXPECT_EQ(probe.view().find("nolie2.rider"), rider.get());
    // The rider lies within her drawing, yet its own row alone must answer. The second tap, 40
    // below the middle of her puppet, misses the rider and falls to her row.
    rig.tap(rider.get()->bounds().centre());
    rig.tap(nolie2.puppet()->bounds().centre() + Point{0, 40});
    EXPECT_THAT(tapped, ElementsAre("rider", "nolie2"));
    // On "blank" she has no drawing for the slot to belong to, so the seated thing goes and its
    // Held turns false. A change from one drawn pose to another keeps it.
    nolie2.show("blank");
    EXPECT_FALSE(rider);
}

// Two in one saddle are tapped each for themselves, and stay the same two, in their own poses, however the
// pony moves beneath them.
TEST_F(Probing, EachRiderOfASeatForTwoAnswersByTheirOwnNameThroughThePosesBeneath) {
    std::vector<std::string> tapped;
    Probe& probe = begin([&tapped](Probe& p) {
        for (const char* who : {"nolie", "king2"}) {
            p.namedAtRunTime(who);
            // `who` is captured by value, because the row runs long after the loop has moved on to
            // the next name.
            p.onTap(who, always, [&tapped, who] { tapped.emplace_back(who); });
        }
    });
    probe.child("lightEffect").ignoreTouch();
    const std::shared_ptr<Clip> made = stage.build("step06/ponyNear");
    probe.view().add(made);
    Clip& pony = *made;
    pony.setPosition({400, 300});
    pony.show("normal");
    const Held<Node> riders = seat(*pony.puppet(), "rider", "step06/riderBoth", probe.view());
    ASSERT_TRUE(riders);
    EXPECT_EQ(probe.view().find("ponyNear.nolie"), &riders.get()->clip("nolie")) << "found by her own name";
    Clip& her = riders.get()->clip("nolie");
    Clip& him = riders.get()->clip("king2");
    // She gets a pose of her own before the pony changes twice. A rider seated anew would have
    // lost it, so the label checked below, together with the address, shows that she is the same
    // clip.
    her.show("clap");

    pony.show("withBoth");
    pony.show("hurrayLaugh");
    stage.runFrames(5);
    ASSERT_TRUE(riders);
    EXPECT_EQ(&riders.get()->clip("nolie"), &her) << "the same rider, not one seated anew";
    EXPECT_EQ(her.label(), "clap");
    // The bounds are read after the last change of pose, because the riders move with the pony and
    // earlier positions could miss them.
    const Rect hers = her.bounds();
    const Rect his = him.bounds();
    rig.tap(Point{hers.right() - hers.width / 4, hers.y + hers.height / 3});
    rig.tap(Point{his.x + his.width / 5, his.y + his.height / 3});
    EXPECT_THAT(tapped, ElementsAre("nolie", "king2"));
}

TEST_F(Probing, ALineMovesTheMouthOfTheOneWhoSpeaksIt) {
    Probe& probe = begin();
    reveal(probe.clip("nolie2"), "normal");
    // say() returns a beat, which is called here directly with the scene and its view as a script
    // would do. Given a name, it moves that character's mouth and nobody else's; a name that the
    // scene lacks is reported as a fault.
    say("whoAreYou", "nolie2")(probe, probe.view());
    EXPECT_TRUE(probe.clip("nolie2").puppet()->speaking());
    // nolie1 may have no puppet at the moment, so that is asked before speaking().
    EXPECT_FALSE(probe.nolie1.puppet() && probe.nolie1.puppet()->speaking());
    say("whoAreYou", "nobodyHere")(probe, probe.view());
    EXPECT_THAT(faults(), Contains(HasSubstr("nobodyHere")));
}

TEST_F(Probing, ACarriedCharacterKeepsHerSizeHangsFromTheFingerAndGoesAboveEveryone) {
    Probe& probe = beginCarryingNolie(/*blankWhenPicked=*/true);
    Clip& nolie2 = probe.clip("nolie2");
    reveal(nolie2, "normal");
    nolie2.setScale(0.6F);
    // The scale is measured on the stage, through the holders of the drawing as well, because the
    // carried copy need not hang from the same parent as the clip it stands for.
    const float scale = nolie2.puppet()->toStage().meanScale();
    const Rect before = nolie2.bounds();
    probe.child("lightEffect").ignoreTouch();  // the lamp's light lies over the room
    rig.tap(before.centre());
    Node* carried = probe.dragObject();
    ASSERT_NE(carried, nullptr);
    EXPECT_NEAR(carried->puppet()->toStage().meanScale(), scale, 0.01F);
    const Rect held = carried->bounds();
    const Point finger = stage.pointer().position();
    EXPECT_TRUE(held.contains(finger));

    // The vase is added after the pick and would by itself be drawn above the carried copy. The
    // next frame must lift the copy over it again.
    probe.add("step01/vase", {300, 300});
    stage.runFrames(1);
    const auto& children = probe.view().children();
    const auto at = std::ranges::find(children, carried, &std::shared_ptr<Node>::get);
    // With ten children, for instance, the copy must be at index 8 or 9. As the line below
    // requires the hand at the very end, that leaves index 8, directly beneath it.
    EXPECT_GE(at - children.begin(), std::ssize(children) - 2) << "only the hand is above it";
    EXPECT_EQ(children.back()->name(), "hand1");
}

// Whoever makes the pick, the copy keeps the size of what it stands for: a character carried with something
// else keeps her scale, and a pick that no press on a drawing makes takes the look of the thing that the
// copy is named after.
TEST_F(Probing, ACopyKeepsTheSizeOfWhatItStandsForWhoeverPicksIt) {
    // The two rows cover both kinds of pick: a press on a drawn character who is one of several in
    // the copy, and a press on a hit area, which has no look of its own. In the second case the
    // size has to come from "comicBook", found through the copy's name.
    Probe& probe = begin([](Probe& p) {
        p.onTap("nolie2", always, [&p] { p.pick("Dall"); });
        p.onTap("hitStoryBook", always, [&p] { p.pick("DcomicBook"); });
    });
    probe.child("lightEffect").ignoreTouch();
    Clip& nolie2 = probe.clip("nolie2");
    reveal(nolie2, "normal");
    nolie2.setScale(0.6F);
    const float scale = nolie2.puppet()->toStage().meanScale();
    rig.tap(nolie2.bounds().centre());
    ASSERT_NE(probe.dragObject(), nullptr);
    const auto& friends = probe.dragObject()->children();
    // The copy holds several figures, so hers is recognised by sharing the same symbol, not by a
    // name or a position in the list.
    const auto her = std::ranges::find_if(friends, [&nolie2](const auto& each) {
        return each->puppet() && &each->puppet()->symbol() == &nolie2.puppet()->symbol();
    });
    ASSERT_NE(her, friends.end()) << "she is carried with the dwarfs";
    EXPECT_NEAR((*her)->puppet()->toStage().meanScale(), scale, 0.01F);
    // The first copy is taken off the finger, so that the second pick starts with nothing carried.
    probe.removeDragObject();

    Node& comic = probe.child("comicBook");
    comic.setScale(0.5F);
    const Rect lying = comic.bounds();
    probe.arm(probe.child("hitStoryBook"));
    rig.tap(probe.child("hitStoryBook").bounds().centre());
    ASSERT_NE(probe.dragObject(), nullptr);
    // It lies a little askew, and is carried straight.
    const Rect held = probe.dragObject()->bounds();
    // The root of the ratio of the two areas is the ratio of the scales. Had the copy ignored the
    // comic's scale of 0.5, the areas would differ by about 4 and the root would be near 2. The
    // tolerance is wide because a tilted box is somewhat larger than a straight one.
    EXPECT_NEAR(std::sqrt(held.width * held.height / (lying.width * lying.height)), 1, 0.15F);
}

TEST_F(Probing, ACarriedCharacterIsHeldWhereHerDrawingMarksTheGripUnderHerArmsNotByHerFace) {
    Probe& probe = beginCarryingNolie(/*blankWhenPicked=*/false);
    reveal(probe.clip("nolie2"), "normal");
    probe.child("lightEffect").ignoreTouch();
    rig.tap(probe.clip("nolie2").bounds().centre());
    ASSERT_NE(probe.dragObject(), nullptr);
    const Puppet& her = *probe.dragObject()->puppet();
    // Marks are given in the puppet's own coordinates, so they are taken through toStage() before
    // being compared with the finger. Since y grows downwards on the stage, a larger y means lower
    // on her body.
    const auto onStage = [&her](std::string_view mark) { return her.toStage() * her.markAt(mark).value(); };
    const Point finger = stage.pointer().position();
    EXPECT_GT(finger.y, onStage("chin").y) << "below her face";
    EXPECT_LT(finger.y, onStage("belly").y) << "above her waist";
    EXPECT_NEAR(finger.x, onStage("grip").x, 1);
    EXPECT_FALSE(her.markAt("nowhere"));
}

// Near the edges the finger brings what it carries into sight and is moved with it, so that it holds the
// thing where it does elsewhere, and the two move together; a spot there is still reached.
TEST_F(Probing, NearTheEdgesTheFingerAndWhatItCarriesAreMovedTogether) {
    int dropped = 0;
    Probe& probe =
        begin([&dropped](Probe& p) { p.onDrop("Dnolie", "duck", always, [&dropped] { ++dropped; }); });
    Pointer& finger = stage.pointer();
    finger.move({400, 200});
    const Node& carried = probe.pick("Dnolie");
    // This is the finger's offset from the corner of the carried thing's box. If finger and thing
    // are moved together it stays the same at any touch, so it is taken once in the middle of the
    // stage and compared at each edge.
    const auto heldAt = [&] {
        const Rect held = carried.bounds();
        return finger.position() - Point{held.x, held.y};
    };
    const Point everywhere = heldAt();
    ASSERT_GT(carried.bounds().height, 200) << "tall enough to reach below the edge";

    // In each case the copy must lie wholly within the stage. Low touches such as (150, 479) are
    // corrected without moving the finger across; just those close to the left or right side, with
    // x of 4, 790 or 795, also change its x.
    const struct {
        Point touch;
        bool sideways;  ///< whether the finger is moved across as well
    } touches[] = {{{400, 470}, false}, {{150, 479}, false}, {{640, 430}, false},
                   {{640, 300}, false}, {{300, 460}, false}, {{795, 300}, true},
                   {{4, 200}, true},    {{790, 476}, true},  {{400, 2}, false}};
    for (const auto& [touch, sideways] : touches) {
        finger.move(touch);
        const Rect held = carried.bounds();
        // The stage is grown by a hundredth, so that rounding in the floats does not count as
        // sticking out.
        const Rect seen = kStage.grown(0.01F);
        EXPECT_TRUE(seen.contains({held.x, held.y}) && seen.contains({held.right(), held.bottom()}))
            << touch.x << ", " << touch.y << ": seen whole";
        EXPECT_NEAR(heldAt().x, everywhere.x, 0.01F) << touch.y << ": held where it is held elsewhere";
        EXPECT_NEAR(heldAt().y, everywhere.y, 0.01F) << touch.y;
        EXPECT_EQ(finger.position().x != touch.x, sideways) << touch.x;
    }

    const Rect duck = probe.child("duck").bounds();
    // This makes sure that the duck lies so low that the finger is being lifted there. The drop
    // must still succeed when the duck itself is touched, although the copy is shown higher up.
    ASSERT_GT(duck.y, kStage.bottom() - carried.bounds().height / 2) << "the duck is in the bottom band";
    rig.tap(duck.centre());
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(probe.dragObject(), nullptr);
    EXPECT_EQ(finger.position(), duck.centre()) << "once it has let go, the finger is where it touches";
}

TEST_F(Probing, WhatIsWornAndSeatedLastsThroughEveryPoseUntilItIsTakenOff) {
    std::vector<std::string> tapped;
    Probe& probe = begin([&tapped](Probe& p) {
        p.namedAtRunTime("rider");
        p.onTap("rider", always, [&tapped] { tapped.emplace_back("rider"); });
    });
    Clip& nolie2 = probe.clip("nolie2");
    // The channel is turned to nolie2, so that it is her pose that the waiting moods change
    // further down; by default it follows nolie1.
    probe.currentBaby = &nolie2;
    probe.heroine.request("fr_floor");
    reveal(nolie2, "normal");
    const Held<Node> rider = seat(*nolie2.puppet(), "holdR", "step01/vase", "rider", probe.view());
    nolie2.puppet()->wear("hair", "one");
    nolie2.puppet()->setSlotAlpha("hug", 0.25F);

    nolie2.show("watch");
    nolie2.show("tense");
    // Poses are changed in two ways, by show() and here by the moods alone, since both have to
    // keep what is worn, what is seated and the opacity of a slot.
    stage.runFrames(60);  // the waiting moods change her pose by themselves
    ASSERT_EQ(nolie2.label(), "sobbing");
    Puppet& now = *nolie2.puppet();
    EXPECT_EQ(rider.get(), now.worn("holdR"));
    EXPECT_EQ(now.wearing("hair"), "one");
    EXPECT_FLOAT_EQ(now.slotAlpha("hug"), 0.25F);
    probe.child("lightEffect").ignoreTouch();  // the bedroom's lamp light has come on over her by now
    rig.tap(rider.get()->bounds().centre());
    EXPECT_THAT(tapped, ElementsAre("rider"));

    // Taking off empties this slot alone and destroys what sat in it. The next pose must neither
    // bring it back nor lose the hair.
    now.takeOff("holdR");
    EXPECT_FALSE(rider);
    nolie2.show("normal");
    EXPECT_EQ(nolie2.puppet()->worn("holdR"), nullptr);
    EXPECT_EQ(nolie2.puppet()->wearing("hair"), "one");
}

}  // namespace
}  // namespace nolie

namespace nolie {
namespace {

// The plan's functions write to and read from these two fields, which shows that a step can keep
// values of its own beside the common state.
struct PlanState : StepState {
    std::string fromRecord;
    bool later = false;
};

class Plans : public testing::Test {
protected:
    // The plan keeps a function that uses this fixture's state, so it must not outlive the test.
    // Both sub-levels are the same empty probe, as these tests are about the runner and the plan
    // and not about what a scene does.
    StepPlan plan(MusicOfScene music = MusicLevel{1}) {
        const SubLevel probe{"Step1_A", std::move(music), [](StepRunner& runner) {
                                 return std::make_unique<Probe>(runner, [](Probe&) {});
                             }};
        return {.number = 1,
                .subLevels = {probe, probe},
                .resetScore = [this] { state.currentLevel = 1; },
                .looks = bedroomLooks()};
    }
    bool cardShows() { return rig.runner().view().find("Tutorial_Step1") != nullptr; }

    PlanState state;
    SceneRig rig;
};

// The record goes both ways. initSharedObject must have run by the time the card is up, because
// what the step shows may depend on it; updateSharedObject writes back when the runner is told to,
// turning "potion3" into "potion3!".
TEST_F(Plans, TheStepTakesWhatItShowsFromTheRecordBeforeItsCard) {
    rig.gameData().Selected_Potion = "potion3";
    StepPlan withSetUp = plan();
    withSetUp.initSharedObject = [this](GameData& record) { state.fromRecord = record.Selected_Potion; };
    withSetUp.updateSharedObject = [this](GameData& record) {
        record.Selected_Potion = state.fromRecord + "!";
    };
    rig.enter(state, std::move(withSetUp));
    EXPECT_EQ(state.fromRecord, "potion3");
    EXPECT_TRUE(cardShows());
    rig.runner().updateSharedObject();
    EXPECT_EQ(rig.gameData().Selected_Potion, "potion3!");
}

TEST_F(Plans, AScenesMusicMayDependOnTheStepOrBeLeftAsItIs) {
    // The function is asked at each start of a level. It gives 1 at first, and after `later` is
    // set the next startLevel() gets 3 from the same plan.
    rig.start(state, plan([this] { return MusicLevel{state.later ? 3 : 1}; }));
    state.later = true;
    rig.runner().startLevel();
    EXPECT_THAT(rig.musicLevels, ElementsAre(MusicLevel{1}, MusicLevel{3}));

    // A fresh rig is needed, because the first has already recorded levels and keep() has to be
    // seen to record none.
    SceneRig quiet;
    PlanState other;
    quiet.start(other, plan(MusicOfScene::keep()));
    EXPECT_THAT(quiet.musicLevels, IsEmpty());
}

// The order is the point: the plan's own cue comes before "levelCompleted", so the crowd is
// silenced before the reward sounds.
TEST_F(Plans, CuesBeforeARewardAreSentWhileTheSceneIsStillUp) {
    StepPlan crowded = plan();
    crowded.cuesBeforeReward = {"stopCrowdAmbience"};
    rig.start(state, std::move(crowded));
    rig.cues.clear();
    rig.runner().createLevelup();
    EXPECT_THAT(rig.cues, ElementsAre("stopCrowdAmbience", "levelCompleted"));
}

// Two ways into the same plan are compared. From the map the card appears and climaxDone stays
// set. With level10Replay set the scene comes at once and climaxDone is cleared, so that the
// finale can be played again. The runner then asks for the "Climax" screen and takes its own scene
// down.
TEST_F(Plans, TheStepBeforeTheFinaleIsReplayedWithoutItsCardAndHandsOverToIt) {
    StepPlan last = plan();
    last.leadsToFinale = true;
    rig.climaxDone = true;
    rig.enter(state, last);
    EXPECT_TRUE(cardShows()) << "from the map it has its card";
    EXPECT_TRUE(rig.climaxDone);

    SceneRig replay;
    PlanState again;
    replay.level10Replay = true;
    replay.climaxDone = true;
    replay.enter(again, last);
    EXPECT_EQ(replay.runner().view().find("Tutorial_Step1"), nullptr);
    EXPECT_NE(replay.runner().view().find("Step1_A"), nullptr);
    EXPECT_FALSE(replay.climaxDone);
    replay.runner().loadNextModule();
    EXPECT_THAT(replay.screensRequested, ElementsAre("Climax"));
    EXPECT_EQ(replay.runner().view().find("Step1_A"), nullptr);
}

/// The shared-key form on the bedroom: Nolie asks through her bubble, Vudaz through his.
class KeyProbe : public SharedKeyScene {
public:
    // The base class is built before currentNolie and currentDad, so the base may note where they
    // are but must not read them yet. "fr_fl" keys go to bubbleH, "fr_tapOn" keys to bubbleW with
    // Vudaz asking, and "fr_clickToSay" is let through without a bubble.
    explicit KeyProbe(StepRunner& runner, std::vector<Moods::Rung> missRungs = {},
                      std::string_view pickedCopyShows = {})
        : SharedKeyScene(runner, "Step1_A",
                         {.heroine = "bubbleH",
                          .currentHeroine = &currentNolie,
                          .heroineMoods = fourMoods(),
                          .others = "bubbleW",
                          .adults = {{"fr_tapOn", currentDad, onceOnly("kingTense")}},
                          // The bedroom's own hints stand in for keys with the prefixes of another scene.
                          .heroinePrefix = "fr_fl",
                          .tenseOnMissedDrop = {{currentNolie, std::move(missRungs)}},
                          .pickedCopyShows = pickedCopyShows,
                          .withoutBubble = {"fr_clickToSay"}},
                         {.firstBeat = Frames{10}, .patience = Frames{40}, .happyPause = Frames{20}}) {}

    using SharedKeyScene::asks;
    using SharedKeyScene::attachDragObject;
    using SharedKeyScene::busy;
    using SharedKeyScene::clip;
    using SharedKeyScene::dragObject;
    using SharedKeyScene::expect;
    using SharedKeyScene::request;
    using SharedKeyScene::Source;
    using SharedKeyScene::staysOnPointer;
    using SharedKeyScene::wants;

    Current currentNolie = &clip("nolie2");
    Current currentDad = &clip("vudaz");
};

class SharedKey : public testing::Test {
protected:
    // The factory keeps its own copies, since it runs inside the runner. pickedCopyShows is a
    // view, so the text behind it has to outlive the fixture, as a string literal does.
    explicit SharedKey(std::vector<Moods::Rung> missRungs = {}, std::string_view pickedCopyShows = {}) {
        const SubLevel probe{"Step1_A", MusicLevel{1},
                             [this, missRungs, pickedCopyShows](StepRunner& runner) {
                                 auto made = std::make_unique<KeyProbe>(runner, missRungs, pickedCopyShows);
                                 // `scene` is filled in here, while start() makes the scene. The
                                 // runner owns it, and the tests just borrow it.
                                 scene = made.get();
                                 return made;
                             }};
        rig.start(state, {.number = 1, .subLevels = {probe}, .resetScore = [] {}, .looks = bedroomLooks()});
    }
    // Each test on this fixture also fails if any fault is left on the stage. A test that expects
    // faults therefore cannot use it and builds its own rig.
    ~SharedKey() override { EXPECT_THAT(rig.stage().faults(), IsEmpty()); }

    StepState state;
    SceneRig rig;
    KeyProbe* scene = nullptr;
};

TEST_F(SharedKey, TheHandCursorFollowsOnlyAFingerThatTouchesTheScreen) {
    Stage& stage = rig.stage();
    Node& cursor = scene->clip("arrow1");  // any clip will do
    // The cursor is found by this name, so renaming a clip is enough to give the bedroom one.
    stage.giveName(cursor, "bigHand");
    stage.pointer().press({300, 200});
    stage.runFrames(1);
    EXPECT_TRUE(cursor.visible());
    EXPECT_EQ(cursor.position(), (Point{300, 200}));
    stage.pointer().release({300, 200});
    stage.runFrames(1);
    EXPECT_FALSE(cursor.visible()) << "no hand is left pointing where the finger was";
}

// Only one key is open at a time: the second request brings up the other bubble, takes the first
// one down and ends the first key's condition.
TEST_F(SharedKey, TheKeysPrefixChoosesTheBubble) {
    scene->request("fr_tapOnVudaz");
    rig.stage().runFrames(8);
    EXPECT_TRUE(scene->clip("bubbleW").shows("canAct"));
    EXPECT_TRUE(scene->asks("fr_tapOnVudaz").holds());
    scene->request("fr_floor");
    rig.stage().runFrames(8);
    EXPECT_TRUE(scene->clip("bubbleH").shows("canAct"));
    EXPECT_FALSE(scene->clip("bubbleW").shows("canAct"));
    EXPECT_FALSE(scene->asks("fr_tapOnVudaz").holds());
}

// A prefix counts only at the start of a key, so "fr_vudazfr_tapOn" is a fault although it
// contains Vudaz's prefix. Such a key is still what the scene wants; the missing bubble is what
// gets reported.
TEST(SharedKeyPrefixes, AKeyWhosePrefixAtItsStartNamesNobodyIsAFaultUnlessItIsMeantToHaveNoBubble) {
    const struct {
        std::string key;
        bool faulty;
    } rows[] = {
        {"fr_floor", false},      {"fr_tapOnVudaz", false},
        {"fr_clickToSay", false},                              // the scene's own, without a bubble
        {"fr_clickNolie", true},  {"fr_vudazfr_tapOn", true},  // somebody's prefix, but not at its start
    };
    for (const auto& row : rows) {
        SceneRig rig;
        StepState state;
        KeyProbe* scene = nullptr;
        const SubLevel probe{"Step1_A", MusicLevel{1}, [&scene](StepRunner& runner) {
                                 auto made = std::make_unique<KeyProbe>(runner);
                                 scene = made.get();
                                 return made;
                             }};
        rig.start(state, {.number = 1, .subLevels = {probe}, .resetScore = [] {}, .looks = bedroomLooks()});
        scene->request(row.key);
        rig.stage().runFrames(8);
        EXPECT_TRUE(scene->wants(row.key).holds()) << row.key;
        if (row.faulty) {
            EXPECT_THAT(rig.stage().faults(),
                        ElementsAre(HasSubstr("\"" + row.key + "\", whose prefix names nobody")))
                << row.key;
            EXPECT_FALSE(scene->clip("bubbleW").shows("canAct")) << row.key;
        } else {
            EXPECT_THAT(rig.stage().faults(), IsEmpty()) << row.key;
        }
    }
}

// wants() holds for any open key, asks() only for one that a bubble shows. After expect() the
// first is true and the second false, and the bubble of the earlier request has gone back to its
// first frame.
TEST_F(SharedKey, AnExpectedKeyIsTheScenesWithoutABubble) {
    scene->request("fr_tapOnVudaz");
    rig.stage().runFrames(8);
    scene->expect("fr_floor");
    rig.stage().runFrames(8);
    EXPECT_TRUE(scene->wants("fr_floor").holds());
    EXPECT_FALSE(scene->asks("fr_floor").holds());
    EXPECT_EQ(scene->clip("bubbleH").frame(), 1);
    EXPECT_EQ(scene->clip("bubbleW").frame(), 1) << "the key before is served";
}

TEST_F(SharedKey, AMissedDropFliesBackToWhereItWasTakenUnlessItStaysOnTheFinger) {
    Clip& nolie = scene->clip("nolie2");
    reveal(nolie, "tense");
    // The frame number is kept because taking her up turns the clip to "blank"; the flight back
    // has to restore exactly the pose she was taken in.
    const int frame = nolie.frame();
    scene->attachDragObject(nolie, "Dnolie");
    EXPECT_TRUE(nolie.shows("blank"));
    rig.cues.clear();
    rig.tap(Point{60, 60});
    EXPECT_THAT(rig.cues, Contains("drop"));
    rig.tap(Point{70, 60});  // ignored while it flies
    rig.stage().runFrames(12);
    EXPECT_EQ(scene->dragObject(), nullptr);
    EXPECT_EQ(nolie.frame(), frame);
    EXPECT_TRUE(nolie.visible());

    // From now on a missed drop leaves this copy where it is, so after the same 12 frames that
    // brought her back above, it is still on the finger.
    scene->staysOnPointer({"Dnolie"});
    scene->attachDragObject(nolie, "Dnolie");
    rig.tap(Point{60, 60});
    rig.stage().runFrames(12);
    EXPECT_NE(scene->dragObject(), nullptr);
}

}  // namespace
}  // namespace nolie

namespace nolie {
namespace {

/// A missed drop makes her tenser by rungs of its own, which differ by family.
class SharedKeyMisses : public SharedKey {
protected:
    // A rung is chosen by how the label begins. "normal_book1" begins with both "normal_" and
    // "normal" and is expected to take the longer one, which moves her one mood on within her
    // family to "watch_book1". Plain "normal" goes to the named label "tense". The last list holds
    // the cues to send.
    SharedKeyMisses()
        : SharedKey({{"normal1_", "", 2, {"watch"}},
                     {"normal_", "", 1, {"tense"}},
                     {"normal", "tense", 1, {"tense"}}}) {}
};

TEST_F(SharedKeyMisses, TheOneWhoWaitsGrowsTenserByTheRungOfHerFamilyAndAStayingSourceKeepsItsLabel) {
    Clip& nolie = scene->clip("nolie2");
    Clip& vudaz = scene->clip("vudaz");
    // The label is copied into a string of its own, so that the comparison is with the text from
    // before the pick.
    const std::string vudazLabel(vudaz.label());
    for (const auto& [from, to, cue] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"normal", "tense", "tense"}, {"normal_book1", "watch_book1", "tense"}}) {
        reveal(nolie, from);
        scene->request("fr_floor");
        rig.stage().runFrames(8);
        // Source::stays leaves the thing it was taken from as it looks; without it, as in the test
        // of the missed drop, the source turns "blank". It is the waiting Nolie, and not the
        // source, who reacts to the miss.
        scene->attachDragObject(vudaz, "Dnolie", false, KeyProbe::Source::stays);
        EXPECT_EQ(vudaz.label(), vudazLabel);
        rig.cues.clear();
        rig.tap(Point{60, 60});
        EXPECT_EQ(nolie.label(), to) << from;
        EXPECT_THAT(rig.cues, Contains(cue));
        // The copy has to finish its flight back before the next round, because taps are ignored
        // until then.
        rig.stage().runFrames(12);
    }
}

/// Copies that stand blank until they are picked up, and then show "normal".
class SharedKeyBlankCopies : public SharedKey {
protected:
    SharedKeyBlankCopies() : SharedKey({}, "normal") {}
};

// Here the copy has no drawing before the pick, so its size and grip cannot be prepared
// beforehand: they have to be set once "normal" is shown. The source's scale of 0.7 must carry
// over, and the finger must end up between chin and belly.
TEST_F(SharedKeyBlankCopies, ACopyShownOnlyAsItIsPickedUpTakesTheSizeOfWhatWasTakenAndHangsFromItsGrip) {
    Clip& from = scene->clip("nolie1");
    reveal(from, "normal");
    from.setScale(0.7F);
    const float scale = from.puppet()->toStage().meanScale();
    Node& copy = scene->attachDragObject(from, "nolie2");
    const Puppet& her = *copy.puppet();
    EXPECT_NEAR(her.toStage().meanScale(), scale, 0.01F);
    const Point finger = rig.stage().pointer().position();
    EXPECT_GT(finger.y, (her.toStage() * her.markAt("chin").value()).y) << "not above her head";
    EXPECT_LT(finger.y, (her.toStage() * her.markAt("belly").value()).y) << "not at her feet";
}

}  // namespace
}  // namespace nolie

// The witch conjures the panel; the stones light the fire; once the three things are in, the child
// stirs with the spatula, fills the bottle spoonful by spoonful, closes it and gives it to the witch.

#include "steps/step08/brewing.h"

#include "stage/stage.h"

namespace nolie {
namespace {

/// The board slides in between the pot and the witch, and out again beyond the stage.
constexpr float kSpatulaIn = 590;
constexpr float kBottleIn = 578;
constexpr float kBoardOut = 1000;

}  // namespace

// The setup names no heroine: requests that begin with w_ or move_ both belong to the witch. The
// tell methods bind the whole brewing at once, and the requests made later decide which binding
// answers.
Step8_D::Step8_D(StepRunner& runner, Step8& state)
    : Step8Scene(
          runner, "Step8_D",
          {.heroine = {},
           .currentHeroine = nullptr,
           .heroineMoods = {},
           .others = "hintO",
           .adults = {{"w_", currentWitch, step8::grownUp()}, {"move_", currentWitch, step8::grownUp()}},
           .tenseOnMissedDrop = {{currentWitch, step8::grownUp().ladder}},
           .pickedCopyShows = "normal"},
          {.firstBeat = Frames{10}, .patience = Frames{40}, .happyPause = Frames{30}}),
      step(state) {
    setScreen();
    staysOnPointer({"Dspinach", "Dstrawberry", "DhuckleBerry", "Dbottle", "Dspatula"});
    tellFire();
    tellIngredients();
    tellStirring();
    tellBottle();
}

// The props start blank and deaf to touch, and each has to be revealed by the beat that needs it.
// The bubbles stay hidden until the fire is lit.
void Step8_D::setScreen() {
    for (const char* name : {"rotationHint", "spatula1", "flame1", "flame2", "smoke4", "panel", "pin1",
                             "pin2", "pin3", "halfOrange", "halfTomato", "stones", "hintArrow",
                             "lavenderFlower", "bowl", "coconutSling", "orchidFlower"}) {
        Clip& prop = clip(name);
        blank(prop);
        prop.ignoreTouch();
    }
    blank(board);
    // The swipe marks only say where a stroke goes; they never take a press from what lies beneath.
    for (const char* mark :
         {"swipeStone1", "swipeStone2", "swipePin1", "swipePin2", "swipeSling1", "swipeSling2"})
        child(mark).ignoreTouch();
    witch.show("normal");
    pot.clip("water").show(potion);
    pot.child("bubbles").setVisible(false);
}

void Step8_D::decideFirstAction() { request("w_witch1"); }

// Fades the smoke and the bubbles in after showFlames, despite the name of the flag. Every
// twentieth call adds 0.1 to both, so from 0 they take about seven steps to reach 0.7; the step
// after that sets them to 1 and ends the fade. The counter moves only while the flag is set,
// because the test stops at the first condition.
void Step8_D::onEnter() {
    if (!reduceAlpha || ++reduceAlphaCnt % 20 != 0) return;
    Node& smoke = child("smoke4");
    Node& bubbles = pot.child("bubbles");
    // Only the smoke is tested. The bubbles keep pace because showFlames sets both to 0 together.
    if (smoke.alpha() < 0.7F) {
        smoke.setAlpha(smoke.alpha() + 0.1F);
        bubbles.setAlpha(bubbles.alpha() + 0.1F);
    } else {
        smoke.setAlpha(1);
        bubbles.setAlpha(1);
        reduceAlpha = false;
    }
}

void Step8_D::witchNormal() { witch.show("normal"); }

void Step8_D::tellFire() {
    onTap("witch", asks("w_witch1"), [this] {
        resetHint();
        witch.show("blow_vapor");
        clip("witch1.smoke").playFrom(2);
        playEffects("option_appear");
        expect("w_Dstone");  // asked once the panel has come
    });
    script("witch_standing_3_4_Step8D_blow_vaporcopy_1_740")
        .at(8, cue("blow"))
        .at(30,
            [this] {
                reveal(panel, "appear_panel");
                playEffects("pannelAppear");
            })
        .at(42, stop, &Step8_D::witchNormal);
    // A stop at either end lets the clip rest on frame 1 until it is played from a later frame,
    // then run once to 40.
    script("vapourClip").at(1, stop).at(40, stop);
    script("potSwirl").at(6, stop);
    script("mc_panel_disappear_magic_671").at(21, stop, [this] {
        blank(panel);
        panel.ignoreTouch();
        panel.remove();
    });
    script("mc_panel_appear_magic_634").at(21, stop, [this] {
        witchNormal();
        // The label of the chosen potion replaces the magic pose when the panel has arrived, and
        // only then is the stone asked for.
        panel.show(potion);
        request("w_Dstone");
    });

    // The things on the panel stay untouchable until the request is ready, so an early press has
    // no effect.
    whenReady("w_Dstone", [this] { panel.setChildrenTouchable(true); });
    onTap("stone", asks("w_Dstone"), [this] {
        resetHint();
        panel.clip("stone").show("blank");
        witchNormal();
        reveal(stones, "stop1");
        reveal(hintArrow, "stop1");
        request("move_arrow");
    });
    // The swipe counts only with nothing on the finger, so dragging an object past the marks
    // cannot strike the stones.
    onSwipe(
        "swipeStone1", "swipeStone2", asks("move_arrow") && [this] { return !dragObject(); },
        [this] {
            resetHint();
            witchNormal();
            blank(hintArrow);
            stones.playFrom("play1");
            expect(choiceKey());  // the glowing things ask for it
        });
    // The two stones strike on frames 5 and 8, the fire catches on 10, and frame 11 removes them.
    // The flames are therefore already burning when the stones go.
    script("Symbol18copy_1_695")
        .at(1, stop)
        .at(2, stop)
        .at(5, cue("stone_hit"))
        .at(8, cue("stone_hit"))
        .at(10, &Step8_D::showFlames)
        .at(11, stop, &Step8_D::stoneAnimDone)
        .at(12, stop);
}

void Step8_D::showFlames() {
    reveal(clip("flame1"), "play1");
    reveal(clip("flame2"), "play1");
    playEffects("fire");
    Clip& smoke = clip("smoke4");
    reveal(smoke, "play1");
    Node& bubbles = pot.child("bubbles");
    bubbles.setVisible(true);
    playEffects("boiling_sound");
    // Smoke and bubbles are made visible first but fully transparent; setting reduceAlpha then
    // leaves the rest to onEnter.
    smoke.setAlpha(0);
    bubbles.setAlpha(0);
    reduceAlpha = true;
}

void Step8_D::stoneAnimDone() {
    blank(stones);
    stones.remove();
    witchNormal();
    // The names are those of children of the panel, since blinkTheRest looks them up there. The
    // list holds what is still to go into the pot, so its size tells potionObjectsDone how far the
    // child has come.
    if (potion == "potion1") objArray = {"spinach", "orange", "flower"};
    if (potion == "potion2") objArray = {"strawberry", "rose", "tomato"};
    if (potion == "potion3") objArray = {"huckleBerry", "orchid", "coconut"};
    blinkTheRest();
}

// The list of glowing things is built anew from objArray, so a thing that has left the list no
// longer glows.
void Step8_D::blinkTheRest() {
    std::vector<std::shared_ptr<Node>> glowing;
    for (const std::string& item : objArray) glowing.push_back(share(panel.child(item)));
    glow.start(std::move(glowing));
}

// Each thing ends here; after the second the witch laughs, and after the third the spatula comes.
void Step8_D::potionObjectsDone() {
    // Three things are needed, so two left means the first is in, one left brings the laugh, and
    // an empty list brings the spatula.
    witchNormal();
    if (objArray.size() >= 2) {
        blinkTheRest();
    } else if (objArray.size() == 1) {
        witch.show("laugh1");
        playEffects("witch_short_laugh2");
        happyPause(witch, {cue("stop_witch_short_laugh2"), [this] {
                               witchNormal();
                               blinkTheRest();
                           }});
    } else {
        expect("w_Dspatula");  // asked once the board has come
        boardComes("spatula", kSpatulaIn);
    }
}

// The caller has to name the next action with expect before the board arrives, because the end of
// the slide requests whatever nextAction gives. For the spatula that is w_Dspatula, for the bottle
// w_bottle.
void Step8_D::boardComes(std::string_view label, float x) {
    reveal(board, label);
    board.touchAsWhole();
    playEffects("pannelAppear");
    scope.tween(board, 0.5F).x(x).ease(Ease::BackOut).then([this] {
        witchNormal();
        request(nextAction());
    });
}

void Step8_D::tellStirring() {
    onTap("spatula", asks("w_Dspatula"), [this] {
        takeUp(board, "Dspatula");
        // The pot is armed as a target at pick up, and the board leaves at the same time, since
        // the spatula is now on the finger.
        arm(hitPot);
        hand.show("drop_spatula");
        scope.tween(board, 0.2F).x(kBoardOut).ease(Ease::BackOut);
    });
    onDrop(
        "Dspatula", "hitPot", asks("w_Dspatula"),
        [this] {
            resetHint();
            witchNormal();
            reveal(spatula1, "stop1");
            reveal(rotationHint, "stop1");
            request("move_spatula");
        },
        DropTest::overlap);
    // Stirring begins when a held pointer moves inside the rotation hint with nothing being
    // dragged. Once canStir is set, further moves are ignored, so the finger may leave the hint
    // and the stirring goes on until it is lifted.
    onMove([this](const PointerEvent& move) {
        if (!asks("move_spatula").holds() || dragObject() || canStir || !move.held) return;
        if (rotationHint.bounds().contains(move.at)) startStirring();
    });
    // The release is heard on the whole view, because the finger can be anywhere by then.
    scope.on(PointerAction::Release, view(), [this](const PointerEvent&) {
        if (canStir) pauseStirring();
    });
    script("Symbol27_1_624")
        .at(1, stop)
        .at(8, countPass(loopCntW),
            [this](Clip& stirring) {
                if (loopCntW == 1) {
                    pot.clip("water").show(potion);
                    pot.clip("water1").playFrom(2);
                }
                if (loopCntW < 3) return;
                stirring.stop();
                loopCntW = 0;
                potionStirringDone();
            })
        .at(14, playFrom("stop1"))
        .at(15, stop);
}

// A new start plays the spatula from stop1 but keeps loopCntW. A child who lets go after one full
// round therefore needs two more, not three.
void Step8_D::startStirring() {
    canStir = true;
    witchNormal();
    spatula1.playFrom("stop1");
    playEffects("stirring");
    // The swirl moves on by one frame with each start, until it shows lastF.
    if (Clip& swirl = pot.clip("water1"); !swirl.shows("lastF")) swirl.nextFrame();
    rotationHint.setVisible(false);
}

// The hint comes back to ask for more stirring, and its bounds are what the next move is tested
// against.
void Step8_D::pauseStirring() {
    canStir = false;
    spatula1.stop();
    playEffects("stopStirring");
    rotationHint.show("play1");
    rotationHint.setVisible(true);
}

void Step8_D::potionStirringDone() {
    // This must be cleared here: a release that came later would otherwise call pauseStirring,
    // which shows the rotation hint that is removed below.
    canStir = false;
    resetHint();
    playEffects("stopStirring");
    expect("w_bottle");  // asked once the bottle has come
    witch.show("licking_exp");
    blank(rotationHint);
    rotationHint.remove();
}

// The request names are put together from potion while these bindings are made, so potion must
// already hold its final value when the constructor runs.
void Step8_D::tellBottle() {
    script("witch_standing_3_4_Step8D_licking_exp1_756").at(6, cue("witchSlurp")).at(15, stop, [this] {
        witchNormal();
        boardComes("bottle", kBottleIn);
        board.clip("bottle").show("empty_bottle");
    });
    whenReady("w_bottle", [this] {
        board.setChildrenTouchable(true);
        board.setTouchable(true);
        hand.show("open_bottle");
    });
    // The bottle is tapped three times in all, and the pending request tells the taps apart:
    // w_bottle takes off the lid, w_lid_ closes the filled bottle, and w_D picks it up for the
    // witch.
    onTap("bottle", asks("w_bottle"), [this] {
        resetHint();
        witchNormal();
        board.clip("bottle").show("no_lid");
        request("w_Dpick_" + potion);
    });

    whenReady("w_Dpick_" + potion, [this] {
        if (dragObject()) return;  // a spoonful dipped again is already on its way to the bottle
        arm(hitSpoon);
        hand.show("pick_potion");
    });
    onTap("hitSpoon", asks("w_Dpick_" + potion), [this] {
        takeUp(spatula1, "Dspatula").show(potion);
        keepSpoonSize();
        arm(hitBottle);
        hand.show("drop_potion");
    });
    onDrop(
        "Dspatula", "hitBottle", wants("w_Dpick_" + potion),
        [this] {
            resetHint();
            witchNormal();
            // dropCnt grows before it is used, so the three spoonfuls show drop1, drop2 and drop3.
            board.clip("bottle").show("drop" + std::to_string(++dropCnt));
            playEffects("liquid_pour");
            // After the first two spoonfuls potionDroppedInBottle asks for w_pickPotion in its
            // place; the lid is really asked for after the third.
            expect("w_lid_" + potion);  // asked once the spoon has poured
        },
        DropTest::overlap);
    // Three pouring clips share one ending, and dropCnt decides there what follows.
    for (const char* pour : {"spoonjjcopy__1_594", "spoonjjcopykll_1_596", "spoonjjcopy_3_597"})
        script(pour).at(9, stop, &Step8_D::potionDroppedInBottle);

    // Between spoonfuls the empty spoon stays on the finger, to be dipped again.
    onDrop(
        "Dspatula", "hitPot", wants("w_pickPotion"),
        [this] {
            witchNormal();
            Node& spoon = pick("Dspatula");
            // The drop has ended the earlier drag, so a new copy is picked up and put under the
            // finger at once. It shows the potion now, where the empty spoon showed normal.
            spoon.setPosition(stage().pointer().position());
            clip("Dspatula").show(potion);
            keepSpoonSize();
            arm(hitBottle);
            hand.show("drop_potion");
            // This is the same request as for the first spoonful. Its whenReady returns early
            // because the spoon is already being dragged, and so leaves the hand pointing at the
            // bottle.
            request("w_Dpick_" + potion);
        },
        DropTest::overlap);

    onTap("bottle", asks("w_lid_" + potion), [this] {
        resetHint();
        witchNormal();
        board.clip("bottle").show(potion);
        request("w_D" + potion);
    });
    onTap("bottle", asks("w_D" + potion), [this] {
        takeUp(board.clip("bottle"), "Dbottle").show(potion);
        hand.show("give_witch");
        // With the bottle on the finger the board has done its work and slides off the stage.
        scope.tween(board, 0.2F).x(kBoardOut).ease(Ease::BackOut);
    });
    onDrop(
        "Dbottle", "witch1", asks("w_D" + potion),
        [this] {
            resetHint();
            witch.show("laugh");
            playEffects("witch_short_laugh2");
            request("");
            // The level up waits for the end of the laugh, and the flags are set just before it.
            happyPause(witch, {cue("stop_witch_short_laugh2"), [this] {
                                   showHand = false;
                                   step.isTaskup = true;
                                   step.levelupDone = false;
                                   showLevelUp();
                                   step.currentLevel = 5;
                               }});
        },
        DropTest::overlap);
}

// The spoon is the same spoon each time it is dipped, whatever it was taken from.
void Step8_D::keepSpoonSize() { child("Dspatula").setScale(1, 1); }

// Drives the filling: with dropCnt at 1 or 2 the empty spoon goes back on the finger and the pot
// becomes the target again; at 3 the bottle is full and its lid is asked for.
void Step8_D::potionDroppedInBottle() {
    if (dropCnt < 3) {
        witchNormal();
        Node& spoon = pick("Dspatula");
        spoon.setPosition(stage().pointer().position());
        clip("Dspatula").show("normal");
        keepSpoonSize();
        arm(hitPot);
        hand.show("drop_spatula");
        request("w_pickPotion");
    } else {
        witchNormal();
        // The bottle stops being a target after the third spoonful, so that no fourth can be
        // poured into it.
        disarm(hitBottle);
        request("w_lid_" + potion);
    }
}

}  // namespace nolie

// The first visit: the plank shakes and the queen rises from it; the dove knocks, flies in and is
// caught in the cage; the sunlight grows and the queen turns into the old witch, who closes the window,
// hears a knock at the door and calls up her cauldron.

#include "steps/step08/chamber.h"

namespace nolie {

// Registers the first visit as taps, drops and frame scripts, while the methods below carry out
// the longer turns between them. Control hops from clip to clip: a tap or drop shows a pose, that
// pose's script fires its cues and stops, and its handler shows the next pose or requests the next
// action. Action names such as pick_queen tie the halves together, so a name given to request or
// expect must match the one its tap or drop tests. currentWQ and currentWitch follow the figure in
// play and are cleared when she is changed or carried.
void Step8_C::tellQueen() {
    script("drcopyh_323")
        .at(4, countPass(loopCnt), onPass(loopCnt, 1, cue("shake_plank")))
        .at(25, stop, &Step8_C::plankShaking);
    // Three things must hold at once: the action, the shake_loop pose and the hand on the plank.
    // plankShaking supplies the last two, so a tap during the first shaking opens nothing.
    onTap("wooden_plank",
          wants("click_plank") && showing(woodenPlank, "shake_loop") && hand.at("click_plank"),
          &Step8_C::openPlank);
    script("witchQueen_standing_3_4_Step8C_appear_from_plank_451")
        .at(13, stop, &Step8_C::queenAppearedFromPlank);

    onTap("appear_from_plank",
          wants("pick_queen") && showing(appearFromPlank, "floating_queen") && hand.at("pick_queen"), [this] {
              takeUp(appearFromPlank, "Dqueen", false);
              // Hidden rather than removed, because the cauldron later rises in this same clip.
              appearFromPlank.setVisible(false);
              arm(hitQueen1);
              hand.show("drop_queen1");
          });
    // No new action is requested during the carry, so the drop is tested against the same
    // pick_queen as the tap that began it.
    onDrop("Dqueen", "hitQueen1", wants("pick_queen"), &Step8_C::queenPlaced);

    script("windowKnock_288")
        .at(4, cue("stop_bird_knock"), cue("bird_knock"))
        .at(6, cue("bird_knock"))
        .at(8, cue("bird_knock"))
        .at(24, &Step8_C::knockOnWindow)
        .at(25, stop);
    script("witchQueen_standing_3_4_Step8C_tense_look_windowcopy1_515")
        .at(6, cue("wq_surprise"))
        .at(20, stop, holderTo("look_window"));
    // The stare repeats until afterPasses, counting in loopCntWQ against a limit of 3, lets the
    // stop through. Only then does queenLookedWindow request the tap on the queen.
    script("witchQueen_standing_3_4_Step8C_tense_look_window_518")
        .at(17, afterPasses(loopCntWQ, 3, {stop, &Step8_C::queenLookedWindow}));

    onTap("queen1", asks("wq_queen1"), [this] {
        resetHint();
        queen1.show("who_is_trying_to_open_window");
        // Requested while she is still speaking, yet the window stays shut: its tap also needs the
        // hand, which comes only at frame 72 of her speech.
        request("open_window");
    });
    script("witchQueen_standing_3_4_Step8C_who_is_trying_to_open_the_window_520")
        .at(3, say("wq_who_is_trying_to_open_the_window"))
        .at(72, stop, [this] {
            queen1.show("angry_look_window");
            playEffects("wq_angry");
            hand.show("open_window");
        });
    onTap("window", wants("open_window") && hand.at("open_window"), &Step8_C::openWindow);
    script("Symbol73copycc_291").at(8, stop, &Step8_C::windowOpened);
    script("Symbol33_572").at(20, stop, &Step8_C::doveCameInside);
    script("witchQueen_standing_3_4_Step8C_how_dare_you_to_come_insde_525")
        .at(6, say("wq_how_dare_you_to_come_inside"))
        .at(70, stop, [this] {
            queen1.show("angry");
            // wq_queen2 has been expected since openWindow, but the tap also tests for the hand,
            // so the queen cannot throw her magic before this shout ends at frame 70.
            hand.show("click_queen1");
        });
    script("Symbol65_573").at(44, stop);

    onTap("queen1", wants("wq_queen2") && hand.at("click_queen1"), [this] {
        resetHint();
        queen1.show("throw_magic_on_dove");
        expect("w_window");  // asked once the witch has wondered at herself
    });
    // The dove and the caged bird are separate clips. The dove starts to vanish at frame 6 and is
    // blank at 8, and the cage shows its bird at 13, so the two are not seen together.
    script("witchQueen_standing_3_4_Step8C_throw_magic_on_dove_526")
        .at(4, cue("throw_magic_on_dove"))
        .at(6, cue("magic_effect_on_dove"), [this] { dove.show("disappear_dove"); })
        .at(8, [this] { dove.show("blank"); })
        .at(13, cue("dove_appear_in_cage"), [this] { birdCage.show("bird2_appear"); })
        .at(22, stop, &Step8_C::queenCaughtDove);
    script("Symbol37_266").at(10, stop, holderTo("bird2"));
    // This stop starts the queen's change, so the timing hangs on this clip and not on a pose of
    // queen1.
    script("rai1_577").at(6, stop, [this] {
        queen1.show("normal_to_old_witch");
        playEffects("magic4");
        sunlight.show("heavy_sunlight");
    });
    script("witchQueen_standing_3_4_Step8C_normal_queen_to_old_witch_527")
        .at(22, stop, &Step8_C::queenTransformedToWitch);
    script("witch_standing_3_4_Step8C_confused_356").at(15, stop, [this] {
        witch1.show("normal");
        request("w_window");
    });

    // The hand and the window's touch area are set up together when w_window becomes ready;
    // closeWindow takes the touch away again.
    whenReady("w_window", [this] {
        hand.show("close_window");
        window.touchAsWhole();
    });
    onTap("window", asks("w_window"), &Step8_C::closeWindow);
    script("Symbol73_290").at(8, stop, holderTo("close"));
    script("Symbol71copyhgfh_579").at(6, stop, [this] { blank(sunlight); });
    script("witch_standing_3_4_Step8C_need_to_get_transformed_360")
        .at(
            3, [this] { loopCntW = 0; }, say("witch_need_to_get_transformed"))
        .at(110, stop, &Step8_C::witchSaidNeedToGetTransformed);

    onTap("witch1", asks("w_witch1"), [this] {
        resetHint();
        witch1.show("increase_hand");
        expect("w_Dwitch1");  // asked only once the cauldron has risen
    });
    script("witch_standing_3_4_Step8C_increase_hand_379").at(21, stop, holderTo("decrease_hand"));
    script("witch_standing_3_4_Step8C_decrease_hand_381")
        .at(13,
            [this] {
                woodenPlank.show("open");
                playEffects({"open_door", "cauldron_appear"});
                // The clip was hidden when the queen was lifted out of it, so it has to be put in
                // play again and not merely shown in a new pose.
                putInPlay(appearFromPlank, "appear_cauldron");
            })
        .at(28, stop, [this] { witch1.show("normal"); });
    // The plank closes at frame 10, while the cauldron is still rising; the witch can be asked for
    // only after frame 24, through cauldronAppeared.
    script("Symbol28_1_465")
        .at(5, cue("fire1"), cue("boiling_sound1"))
        .at(10,
            [this] {
                woodenPlank.show("close");
                playEffects("close_door");
            })
        .at(24, stop, &Step8_C::cauldronAppeared);

    onTap("witch1", asks("w_Dwitch1"), [this] {
        takeUp(witch1, "Dwitch", false);
        resetHint();
        // Nobody stands in the room while the witch is carried; witchPlaced points this at witch2.
        currentWitch = nullptr;
        arm(hitWitch2);
        hand.show("drop_witch2");
    });
    onDrop("Dwitch", "hitWitch2", wants("w_Dwitch1"), &Step8_C::witchPlaced);
}

void Step8_C::plankShaking() {
    woodenPlank.show("shake_loop");
    woodenPlank.touchAsWhole();
    hand.show("click_plank");
}

void Step8_C::openPlank() {
    hand.hide();
    loopCnt = 0;
    playEffects("stopShakePlank");
    woodenPlank.show("open");
    woodenPlank.ignoreTouch();
    playEffects("open_door");
    putInPlay(appearFromPlank, "appear_witchQueen");
    playEffects("magic4");
    // Wanted from now on, but the tap also needs the floating_queen pose and the hand, and both
    // come only after her laugh in queenAppearedFromPlank.
    request("pick_queen");
}

void Step8_C::queenAppearedFromPlank() {
    appearFromPlank.show("laugh_queen");
    playEffects("wq_laugh");
    happyPause(appearFromPlank, {cue("stopWitchLaugh"), [this] {
                                     appearFromPlank.show("floating_queen");
                                     hand.show("pick_queen");
                                 }});
}

// Sets queen1 as the current queen and then starts the window and its nested knock clip, after
// which the beats run without a tap until she has stared at the window.
void Step8_C::queenPlaced() {
    resetHint();
    woodenPlank.show("close");
    playEffects("close_door");
    currentWQ = &queen1;
    putInPlay(queen1, "normal");
    expect("wq_queen1");  // asked once she has stared at the window
    window.show("shake");
    clip("window.knock").playFrom("play1");
    playEffects("shake_window");
}

void Step8_C::knockOnWindow() { queen1.show("surprise_look_window"); }

void Step8_C::queenLookedWindow() {
    queen1.show("tense");
    request("wq_queen1");
}

void Step8_C::openWindow() {
    resetHint();
    loopCntD = 0;
    playEffects("stopWindowShake");
    window.show("opening");
    playEffects({"open_door", "nature1"});
    reveal(sunlight, "come_in");
    expect("wq_queen2");  // the hand asks for it, once she has shouted at the dove
}

void Step8_C::windowOpened() {
    window.show("open");
    putInPlay(dove, "come_in");
    playEffects("dove_fly");
}

void Step8_C::doveCameInside() {
    queen1.show("how_dare_you_come_inside");
    dove.show("fly_normal");
}

// The dove's clip is finished with here, as the bird seen from now on belongs to birdCage. The
// brighter sunlight waits until her laugh is over.
void Step8_C::queenCaughtDove() {
    blank(dove);
    dove.remove();
    queen1.show("laugh3");
    playEffects("wq_laugh");
    happyPause(queen1, {cue("stopWitchLaugh"), [this] {
                            queen1.show("normal");
                            sunlight.show("increase_sunlight");
                        }});
}

// The pause that follows waits on the witch, who is there and laughs, not on the queen who has gone.
void Step8_C::queenTransformedToWitch() {
    blank(queen1);
    queen1.ignoreTouch();
    currentWQ = nullptr;
    currentWitch = &witch1;
    putInPlay(witch1, "laugh");
    playEffects("witch_laugh");
    // hintO has to move with the grown-up in play: here for witch1, and to 400, 242 when
    // witchPlaced brings in witch2.
    setHintPosition("hintO", {490, 305});
    happyPause(witch1, {cue("stopWitchLaugh"), [this] { witch1.show("confused"); }});
}

void Step8_C::closeWindow() {
    resetHint();
    window.ignoreTouch();
    playEffects({"stopNature1", "close_door"});
    window.show("closing");
    sunlight.show("decrease_sunlight");
    witch1.show("normal");
    expect("w_witch1");  // asked once the knock has been heard
    putInPlay(nolie1, "normal_rose1");
    startDoorKnock();
}

void Step8_C::witchSaidNeedToGetTransformed() {
    witch1.show("tense");
    request("w_witch1");
}

void Step8_C::cauldronAppeared() {
    appearFromPlank.show("cauldron");
    // The queen was picked up by tapping this same clip; now that it holds the cauldron it must no
    // longer take touches.
    appearFromPlank.ignoreTouch();
    witch1.show("normal");
    request("w_Dwitch1");
}

void Step8_C::witchPlaced() {
    resetHint();
    currentWitch = &witch2;
    putInPlay(witch2, "normal");
    setHintPosition("hintO", {400, 242});
    randomHint();
}

}  // namespace nolie

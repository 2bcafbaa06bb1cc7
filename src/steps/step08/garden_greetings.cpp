// The heroine stands by her father and learns who the lady is; Bruno comforts her; the queen greets
// her and goes back to the king; they leave together, and the heroine smells a rose.

#include "steps/step08/garden.h"

namespace nolie {

// Plays the meetings in the garden as a relay of requests, presses, drops and clip frames, wired
// together in tellGreetings. A request opens a key, a press then lifts a character's copy and
// clears the pointer to the current one, and the drop usually puts a clip in play at the new place
// and sets that pointer again. The label shown there starts a drawing whose last scripted frame
// calls the next method, which turns the others and shows another label or makes the next request.
// Labels, frame numbers and keys must therefore agree between the wiring and the methods.
void Step8_B::tellGreetings() {
    onTap("nolie1", asks("d_Dnolie1"), &Step8_B::pickNolie);
    onDrop("Dnolie", "hitNolie2", wants("d_Dnolie1"), &Step8_B::noliePlaced);
    // She turns from the queen in shock; under her other looks the same drawing plays on.
    script("nolie_standing_3_4_Step8A_normal_look_dad1_186").at(17, [this](Clip& look) {
        if (!nolie2.shows("look_queen1")) return;
        look.stop();
        nolie2.show("shocked1");
    });
    // The shock is scripted twice because it leads on differently: the first runs into her
    // question, while the second, after the king's answer, ends in nolieShocked, which asks for
    // Bruno.
    script("nolie_standing_3_4_Step8A_normal_to_shock_190")
        .at(11, cue("nolie_shock"))
        .at(26, stop, holderTo("who_is_she"));
    script("nolie_standing_3_4_Step8A_normal_to_shock_again_190")
        .at(11, cue("nolie_shock"))
        .at(26, stop, &Step8_B::nolieShocked);
    script("nolie_standing_3_4_Step8A_who_is_she_177")
        .at(3, say("nolie_who_is_she"))
        .at(70, stop, &Step8_B::nolieSaidWhoIsShe);
    script("dad_standing_3_4_Step8A_we_met_at_carnival_56")
        .at(4, say("dad_we_met_at_carnival"))
        .at(128, stop, &Step8_B::dadSaidWeGotMarried);

    onTap("bruno1", asks("b_Dbruno1"), [this] {
        resetHint();
        currentBruno = nullptr;
        takeUp(bruno1, "Dbruno", false);
        arm(hitBruno2);
        hand.show("drop_bruno2");
    });
    onDrop("Dbruno", "hitBruno2", wants("b_Dbruno1"), &Step8_B::brunoPlaced);
    script("bruno_standing_3_4_Step8A_pull_gown_230").at(22, stop, holderTo("pull_gown_loop"));
    // Nothing stops this clip at frame 14, so Bruno goes on tugging while the others act. The
    // count lets pass 1 alone turn her to him; later passes must not restart her look.
    script("bruno_standing_3_4_Step8A_pull_gown_loop_232")
        .at(14, countPass(loopCntB), onPass(loopCntB, 1, [this] { nolie2.show("sad_look_bruno2"); }));
    script("nolie_standing_3_4_Step8A_sad_look_bruno2_192").at(19, stop, [this] {
        // Zeroed before the loop starts, as the two passes of this look and the two of
        // "pamper_bruno" are counted in the same variable.
        loopCntH = 0;
        nolie2.show("sad_look_bruno2_loop");
    });
    script("nolie_standing_3_4_Step8A_sad_look_bruno2_loop_193")
        .at(15, afterPasses(loopCntH, 2, {stop, &Step8_B::nolieLookBruno2Done}));

    // Unlike his first lift, this one arms no target, since he is dropped on the heroine herself,
    // and the hint is reset only once nolieTookBruno runs.
    onTap("bruno2", asks("h_Dbruno1"), [this] {
        currentBruno = nullptr;
        takeUp(bruno2, "Dbruno", false);
        hand.show("give_nolie2");
    });
    onDrop("Dbruno", "nolie2", asks("h_Dbruno1"), &Step8_B::nolieTookBruno);
    script("dad_standing_3_4_Step8A_her_beauty_enthralled_me_59")
        .at(4, say("dad_her_beauty_enthralled_me"))
        .at(70, say("dad_i_know_you_are_sad"))
        .at(175, stop, &Step8_B::dadSaidHerBeautyEnthralledMe);

    onTap("queen1", asks("wq_Dqueen1"), [this] {
        resetHint();
        currentWQ = nullptr;
        takeUp(queen1, "Dqueen", false);
        arm(hitQueen2);
        hand.show("drop_queen2");
    });
    onDrop("Dqueen", "hitQueen2", wants("wq_Dqueen1"), &Step8_B::queenPlaced);
    script("nolie_standing_3_4_Step8A_with_bruno_look_queen2_197")
        .at(15, stop, holderTo("bruno_look_queen2_loop"));
    script("witchQueen_standing_3_4_Step8A_hello_liravel_106")
        .at(3, say("wq_hello_liravel"))
        .at(16, stop, &Step8_B::queenSaidHelloLiravel);
    script("nolie_standing_3_4_Step8A_with_bruno_hello_step_mother_199")
        .at(3, say("nolie_hello_step_mother"))
        .at(16, stop, &Step8_B::nolieSaidHelloStepMother);
    script("witchQueen_standing_3_4_Step8A_cuddle_nolie_hair_108")
        .at(15, afterPasses(loopCntWQ, 2, {stop, &Step8_B::queenCuddleNolieHairDone}));

    onTap("queen2", asks("wq_Dqueen2"), [this] {
        resetHint();
        currentWQ = nullptr;
        takeUp(queen2, "Dqueen", false);
        arm(hitDad1);  // where it stood when the king was put there
        hand.show("drop_dad1");
    });
    onDrop("Dqueen", "hitDad1", wants("wq_Dqueen2"), &Step8_B::queenBack);

    onTap("dad1", asks("d_Ddad2"), &Step8_B::pickCouple);
    onDrop("Ddad", "hitDadQueen", wants("d_Ddad2"), &Step8_B::coupleGoing);
    // The clip rests on frame 1 until coupleGoing starts it from frame 2; frame 8 then hands over
    // to dadQueenGone.
    script("mc_dadQueenGo_Step8B_110").at(1, stop).at(2, cue("appear")).at(8, stop, &Step8_B::dadQueenGone);

    onTap("nolie2", asks("h_nolie2"), [this] {
        resetHint();
        nolie2.show("pamper_bruno");
    });
    script("nolie_standing_3_4_Step8A_pamper_bruno_201")
        .at(17, afterPasses(loopCntH, 2, {stop, holderTo("think_rose_to_queen")}));
    script("nolie_standing_3_4_Step8A_think_rose_to_queen_202")
        .at(21, stop, &Step8_B::nolieThoughtRoseToQueen);

    // The request in nolieThoughtRoseToQueen leads here. The rose's press area is armed at this
    // point and disarmed again as soon as the rose is lifted.
    whenReady("h_Drose", [this] {
        arm(hitRose);
        hand.show("pick_rose");
    });
    onTap("hitRose", asks("h_Drose"), [this] {
        disarm(hitRose);
        hand.hide();
        takeUp(rose, "Drose");
    });
    onDrop("Drose", "nolie2", asks("h_Drose"), &Step8_B::roseGiven);
    script("nolie_standing_3_4_Step8A_smell_rose_216")
        .at(6, cue("nolie_smell"))
        .at(21, stop, &Step8_B::roseSmellDone);
}

void Step8_B::pickNolie() {
    currentNolie = nullptr;
    takeUp(nolie1, "Dnolie", false);
    arm(hitNolie2);
    hand.show("drop_nolie2");
}

// The label "look_queen1" matters beyond the pose: the script on frame 17 of that drawing tests
// for it before it turns her to "shocked1", and so starts the talk with the king.
void Step8_B::noliePlaced() {
    resetHint();
    putInPlay(nolie2, "look_queen1");
    currentNolie = &nolie2;
    dad1.show("look_nolie2");
    queen1.show("look_nolie2");
    setHintPosition("hintH", {460, 280});
}

void Step8_B::nolieSaidWhoIsShe() {
    nolie2.show("look_dad1");
    dad1.show("we_met_at_carnival");
    queen1.show("look_dad1");
}

// The queen's short laugh starts with the second shock and is stopped by nolieShocked when that
// shock ends, so the two cues belong together.
void Step8_B::dadSaidWeGotMarried() {
    nolie2.show("shocked");
    dad1.show("look_nolie2");
    queen1.show("cunning_laugh");
    playEffects("wq_short_laugh");
}

void Step8_B::nolieShocked() {
    playEffects("stop_wq_short_laugh");
    nolie2.show("sad");
    dad1.show("normal");
    queen1.show("normal");
    // Over Bruno at the end of the court: a bubble by the king's knees would rise over the princess's face.
    setHintPosition("hintO", {410, 350});
    request("b_Dbruno1");
}

// No request is made here. "pull_gown" runs into its loop, the loop's first pass draws the
// heroine's look, and the end of that look asks for the next drop.
void Step8_B::brunoPlaced() {
    hand.hide();
    putInPlay(bruno2, "pull_gown");
    currentBruno = &bruno2;
}

void Step8_B::nolieLookBruno2Done() {
    nolie2.show("tense");
    request("h_Dbruno1");
}

// From here her own labels carry Bruno, and no later step in these greetings points currentBruno
// at a clip again.
void Step8_B::nolieTookBruno() {
    resetHint();
    nolie2.show("sad_bruno_look_dad1");
    dad1.show("her_beauty_enthralled_me");
    queen1.show("look_dad1");
}

void Step8_B::dadSaidHerBeautyEnthralledMe() {
    nolie2.show("sad_bruno");
    dad1.show("normal");
    queen1.show("normal");
    setHintPosition("hintO", {633, 259}, -1, 1);  // below the buttons in the corner
    request("wq_Dqueen1");
}

void Step8_B::queenPlaced() {
    resetHint();
    putInPlay(queen2, "hello_liravel");
    currentWQ = &queen2;
    nolie2.show("bruno_look_queen2");
    dad1.show("normal");
    setHintPosition("hintO", {352, 215});  // clear of the scores in the corner
}

void Step8_B::queenSaidHelloLiravel() {
    nolie2.show("hello_step_mother");
    queen2.show("look_nolie2");
}

// She goes straight to the loop, without the lead-in that queenPlaced used, because she is already
// facing the queen.
void Step8_B::nolieSaidHelloStepMother() {
    nolie2.show("bruno_look_queen2_loop");
    queen2.show("cuddle_nolie_hair");
}

void Step8_B::queenCuddleNolieHairDone() {
    nolie2.show("normal_bruno");
    queen2.show("normal");
    request("wq_Dqueen2");
}

void Step8_B::queenBack() {
    resetHint();
    putInPlay(queen1, "normal");
    currentWQ = &queen1;
    setHintPosition("hintO", {525, 195}, -1, 1);
    request("d_Ddad2");
}

// The king is lifted, and the queen goes on the finger with him.
void Step8_B::pickCouple() {
    // One copy, "Ddad", stands for both, so both pointers are cleared and queen1 is blanked;
    // otherwise she would still be seen at her place while she is carried.
    resetHint();
    currentDad = nullptr;
    currentWQ = nullptr;
    blank(queen1);
    queen1.ignoreTouch();
    takeUp(dad1, "Ddad", false);
    arm(hitDadQueen);
    hand.show("drop_dadQueen");
}

void Step8_B::coupleGoing() {
    resetHint();
    dadQueenGo.setVisible(true);
    // Starting from 2 passes over the stop on frame 1, which would hold the clip still.
    dadQueenGo.playFrom(2);
}

void Step8_B::dadQueenGone() {
    dadQueenGo.remove();
    nolie2.show("normal_bruno");
    request("h_nolie2");
}

void Step8_B::nolieThoughtRoseToQueen() {
    nolie2.show("normal_bruno");
    request("h_Drose");
}

void Step8_B::roseGiven() {
    busy = true;  // for good: the garden is over
    resetHint();
    nolie2.show("smell_rose");
}

// The list given to happyPause puts the end of the laugh before theEnd, after a pause of 40 frames
// set for this call.
void Step8_B::roseSmellDone() {
    nolie2.show("end_laugh");
    playEffects("laugh");
    happyPause(nolie2, {cue("stopLaugh"), [this] { theEnd(); }}, Frames{40});
}

}  // namespace nolie

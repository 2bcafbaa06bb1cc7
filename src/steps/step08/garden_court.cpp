// The frisbee, Bruno's hops to number six and the heroine's to number two; meanwhile the garden door
// opens and the king comes in with his new queen, and the child brings the king to his place.

#include "steps/step08/garden.h"

namespace nolie {

void Step8_B::tellCourt() {
    onTap("frisbee1", asks("h_Dfrisbee1"), [this] { takeUp(frisbee1, "Dfrisbee1"); });
    onDrop("Dfrisbee1", "nolie1", asks("h_Dfrisbee1"), [this] {
        resetHint();
        nolie1.show("throw_frisbee1");
    });
    script("nolie_standing_3_4_Step8A_throw_frisbee1_159")
        .at(20, cue("frisbee_drop"))
        .at(27, stop, &Step8_B::nolieThrowFrisbee1Done);

    onTap("bruno1", asks("b_bruno1"), [this] {
        resetHint();
        bruno1.show("jump_on_1");
        nolie1.show("look_bruno1");
    });
    script("bruno_standing_3_4_Step8A_jump_on_1_225")
        .at(12, cue("bruno_jump"))
        .at(25, cue("bruno_jump"))
        .at(45, cue("bruno_jump"))
        .at(63, cue("bruno_jump"))
        .at(83, cue("bruno_jump"))
        .at(91, stop, &Step8_B::brunoReachedNumber6);
    script("Symbol2_118").at(6, stop, &Step8_B::doorOpened);
    script("mc_dadQueenCome_Step8B_49").at(1, stop).at(2, cue("appear")).at(7, stop, &Step8_B::dadQueenCame);

    onTap("nolie1", asks("h_nolie1"), [this] {
        resetHint();
        nolie1.show("jump_on_1");
    });
    script("nolie_standing_3_4_Step8A_jump_on_1_170")
        .at(14, cue("nolie_jump1"))
        .at(21, stop, holderTo("jump_on_2"));
    script("nolie_standing_3_4_Step8A_jump_on_2_3_173")
        .at(10, cue("nolie_jump2"))
        .at(17, stop, &Step8_B::nolieReachedNumber2);

    onTap("dadQueenCome", asks("d_Ddad1"), &Step8_B::pickDad);
    onDrop("Ddad", "hitDad1", wants("d_Ddad1"), &Step8_B::dadPlaced);
}

void Step8_B::nolieThrowFrisbee1Done() {
    reveal(frisbee2, "normal");
    nolie1.show("normal");
    request("b_bruno1");
}

void Step8_B::brunoReachedNumber6() {
    bruno1.show("normal_1");
    nolie1.show("clap1");
    playEffects("clap");
    happyPause(nolie1, {cue("stopClap"), cue("open_door"), [this] { door.show(2); }});
}

void Step8_B::doorOpened() {
    dadQueenCome.setVisible(true);
    dadQueenCome.playFrom(2);
    clip("dadQueenCome.dad").show("normal");
    clip("dadQueenCome.queen").show("normal");
    playEffects("char_appear");
}

void Step8_B::dadQueenCame() {
    playEffects("stopClap");
    nolie1.show("normal");
    currentDad = &clip("dadQueenCome.dad");
    currentWQ = &clip("dadQueenCome.queen");
    dadQueenCome.touchAsWhole();
    setHintPosition("hintO", {465, 190});  // all of it below the top of the stage
    request("h_nolie1");
}

void Step8_B::nolieReachedNumber2() {
    nolie1.show("laugh1");
    playEffects("laugh");
    happyPause(nolie1, {cue("stopLaugh"), [this] {
                            nolie1.show("normal_1");
                            request("d_Ddad1");
                        }});
}

// The king is lifted out of the doorway, and his queen with him, at the size they had there.
void Step8_B::pickDad() {
    resetHint();
    currentDad = nullptr;
    currentWQ = nullptr;
    takeUp(dadQueenCome, "Ddad", false);
    dadQueenCome.remove();
    arm(hitDad1);
    hand.show("drop_dad1");
}

void Step8_B::dadPlaced() {
    resetHint();
    putInPlay(dad1, "normal");
    putInPlay(queen1, "normal");
    currentDad = &dad1;
    currentWQ = &queen1;
    request("d_Dnolie1");
}

}  // namespace nolie

// A kiss brings the mirror, a snap of her fingers the brush; the child hands her the brush and she colours
// her lips. She asks who is the fairest: the man in the mirror says that she is, and then that the princess
// is more beautiful. Her rage turns the room red, the man vanishes, and the door opens.

#include "steps/step09/chamber.h"

namespace nolie {

// Where the talking and painting loops begin again: after their first frames, which start the voice.
constexpr int kLipsLoopFrom = 12;
constexpr int kFairestLoopFrom = 6;
constexpr int kMoreBeautifulLoopFrom = 8;

void Step9_B::tellMirror() {
    onTap("queen1", asks("wq_queen2"), [this] {
        resetHint();
        queen1.show("appear_mirror_by_kiss");
    });
    script("witchQueen_standing_3_4_Step9B_appear_mirror_by_FlankKiss_274")
        .at(10, cue("smoke_magic"))
        .at(25, stop, &Step9_B::mirrorAppeared);

    onTap("queen1", asks("wq_queen3"), [this] {
        resetHint();
        queen1.show("appear_brush_color_by_magic");
    });
    script("witchQueen_standing_3_4_Step9B_appear_brush_color_by_magic_276")
        .at(2, cue("finger_snap_magic"))
        .at(17, stop, &Step9_B::brushColorAppeared);

    whenReady("wq_Dbrush", [this] { brush.touchAsWhole(); });
    onTap("brush", asks("wq_Dbrush"), [this] { attachDragObject(brush, "Dbrush"); });
    onDrop("Dbrush", "queen1", asks("wq_Dbrush"), [this] {
        resetHint();
        queen1.show("apply_brush_on_lips");
    });
    script("witchQueen_standing_3_4_Step9B_apply_color_on_lips_using_brush_283")
        .at(30, afterPasses(loopCntWQ, 2, {}, playFrom(kLipsLoopFrom)))
        .at(
            37, stop, [this] { loopCntWQ = 0; }, &Step9_B::brushApplyDone);

    onTap("queen1", asks("wq_queen4"), [this] {
        resetHint();
        queen1.show("who_is_the_fairest");
        request("click_mirror1");
    });
    script("witchQueen_standing_3_4_Step9B_ask_mirror_who_is_fairest_286")
        .at(5, say("wq_who_is_the_fairest"))
        .at(151, stop, &Step9_B::queenAskedMirrorWhoIsFairest);
    script("Symbol17_1_302").at(36, cue("mirror_man_appear")).at(44, stop, [this] {
        hand.show("click_mirrorMan");
    });

    onTap("mirror", wants("click_mirror1") && handShows("click_mirrorMan"), [this] {
        resetHint();
        mirror.show("my_queen_you_are_fairest");
        request("click_mirror2");
    });
    script("Symbol17copyhjj_312")
        .at(2, say("mirrorMan_my_queen_you_are_fairest", "man"))
        .at(19, afterPasses(loopCntMM, 3, {}, playFrom(kFairestLoopFrom)))
        .at(21, stop, &Step9_B::mirrorSaidURFairest);

    onTap("mirror", wants("click_mirror2") && handShows("click_mirrorMan"), [this] {
        mirror.ignoreTouch();
        resetHint();
        mirror.show("liravel_is_more_beautiful_than_you");
        request("click_huntsman");
    });
    script("Symbol17copyhj_313")
        .at(2, say("mirrorMan_liravel_is_more_beautiful_than_you", "man"))
        .at(18, afterPasses(loopCntMM, 5, {}, playFrom(kMoreBeautifulLoopFrom)))
        .at(21, stop, &Step9_B::mirrorSaidLiravelIsMoreBeautiful);

    script("witchQueen_standing_3_4_Step9B_angry_to_shout_289")
        .at(13, stop, cue("wq_angry_shout"), cue("thunder_sound"), holderTo("shout_angrily_red_room"));
    script("witchQueen_standing_3_4_Step9B_shout_angrily_293").at(6, &Step9_B::ragePass);
    script("mirror_disappear_314").at(4, stop).at(17, stop, turns(mirror, "blank"));
}

void Step9_B::mirrorAppeared() {
    mirror.touchAsWhole();
    mirror.show("normal");
    queen1.show("normal");
    request("wq_queen3");
}

void Step9_B::brushColorAppeared() {
    reveal(brush, "normal");
    queen1.show("normal");
    request("wq_Dbrush");
}

void Step9_B::brushApplyDone() {
    queen1.show("laugh1");
    playEffects("wq_laugh");
    happyPause(queen1, [this] {
        playEffects("stopWitchLaugh");
        queen1.show("normal");
        request("wq_queen4");
    });
}

void Step9_B::queenAskedMirrorWhoIsFairest() {
    queen1.show("look_left");
    playEffects("mirror_entry_laugh");
    mirror.show("man_appear");
}

void Step9_B::mirrorSaidURFairest() {
    queen1.show("laugh2");
    playEffects("wq_laugh");
    happyPause(queen1, [this] {
        playEffects("stopWitchLaugh");
        queen1.show("look_left");
        hand.show("click_mirrorMan");
    });
    mirror.show("man_appear");
    mirror.clip("man").show("appeared");  // standing in the glass, without coming again
}

void Step9_B::mirrorSaidLiravelIsMoreBeautiful() {
    mirror.show("disappear");  // he stays a moment, until her shout
    playEffects("wq_angry");
    queen1.show("shout_angrily");
}

// Each pass of her shouting: the first sends the man away, the second opens the door.
void Step9_B::ragePass() {
    ++loopCntWQ;
    if (loopCntWQ == 1) {
        mirror.show("disappear");
        mirror.clip("man").playFrom("disappeared_liravel");
    } else if (loopCntWQ == 2) {
        openDoor();
    }
}

void Step9_B::openDoor() {
    door.show("open");
    playEffects("open_door");
}

}  // namespace nolie

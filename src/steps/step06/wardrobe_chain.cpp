// From the dressing spot to the tap dance: the wardrobe and its dresses; the lip brush in the first
// drawer; the feather fan in the second, which tousles her hair; the mirror, the comb and the wigs; the
// hairband; the rope and its props; the shoes; and, dressed at last, her dance.

#include "steps/step06/dressup_room.h"

namespace nolie {

// Registers the whole chain up front. What keeps it in order is the request: each tap guard asks
// for one, and its handler, or the end of the animation that it starts, makes the next. The
// mirror, the comb and the dance all count their loops in loopCntH, so each has to leave it at 0
// for the next.
void Step6_C::tellChain() {
    onTap("hitPlaceDress", heroine.asks("fr_wardrobe"), [this] {
        resetHint(heroine);
        nolie5.show("normal");
        hitPlaceDress.ignoreTouch();
        wardrobe.show("open");
        playEffects("drawer_open");
        openList(Kind::dress);
    });

    // The lip brush
    heroine.whenReady("fr_drawer1", hand.shows(HandFrame{9}));
    // Drawer 1 has two tap handlers. The request, the hand's frame and the drawer's own label tell
    // them apart: frame 9 with the drawer closed opens it, frame 10 with it open takes the brush.
    onTap("drawer1", heroine.asks("fr_drawer1") && hand.at(HandFrame{9}) && showing(drawer1, "close"),
          [this] {
              resetHint(heroine);
              drawer1.show("open");
              playEffects("drawer_open");
              nolie5.show("normal");
              heroine.request("fr_lipBrush");
          });
    heroine.whenReady("fr_lipBrush", hand.shows(HandFrame{10}));
    onTap("drawer1", heroine.asks("fr_lipBrush") && hand.at(HandFrame{10}) && showing(drawer1, "open"),
          [this] {
              hand.hide();
              Node& brush = drawer1.child("lipBrush");
              pick("DlipBrush", takenFrom(brush));
              brush.setVisible(false);
              nolie5.touchAsWhole();
          });
    // The hint is reset on the drop and not when the brush is picked up, so the request stands for
    // as long as the brush is being carried.
    onDrop("DlipBrush", "nolie5", always, [this] {
        resetHint(heroine);
        drawer1.show("close");
        playEffects("drawer_open");
        nolie5.show("lipColor1");
    });
    // The lips are coloured in two clips played one after the other: the end of the first turns
    // her to lipColor2, and the end of the second calls lipColorDone.
    script("QP_Normalnol01copy2gg_519").at(20, stop, holderTo("lipColor2"));
    script("QP_Normalnol01copy2kjhk_524").at(26, stop, &Step6_C::lipColorDone);

    // The feather fan
    heroine.whenReady("fr_drawer2", hand.shows(HandFrame{11}));
    // Works as drawer 1 does, with frames 11 and 12. This drawer is not closed after the fan,
    // though, because the comb is taken from it later and both comb guards need it to show "open".
    onTap("drawer2", heroine.asks("fr_drawer2") && hand.at(HandFrame{11}) && showing(drawer2, "close"),
          [this] {
              resetHint(heroine);
              drawer2.show("open");
              playEffects("drawer_open");
              nolie5.show("normal");
              heroine.request("fr_featherFan");
          });
    heroine.whenReady("fr_featherFan", hand.shows(HandFrame{12}));
    onTap("drawer2", heroine.asks("fr_featherFan") && hand.at(HandFrame{12}) && showing(drawer2, "open"),
          [this] {
              hand.hide();
              Node& fan = drawer2.child("featherFan");
              pick("DfeatherFan", takenFrom(fan));
              fan.setVisible(false);
              nolie5.touchAsWhole();
          });
    onDrop("DfeatherFan", "nolie5", always, [this] {
        resetHint(heroine);
        nolie5.show("fan");
    });
    script("QP_Normalnol01copy2fgv_1_525")
        .at(4, cue("nolie_blush_laugh"))
        .at(31, stop, &Step6_C::featherFanDone);

    // The mirror
    onTap("mirror1", heroine.asks("fr_mirror"), [this] {
        dressingTable.child("mirror1").setVisible(false);
        pick("Dmirror");
        nolie5.touchAsWhole();
    });
    onDrop("Dmirror", "nolie5", always, [this] {
        resetHint(heroine);
        nolie5.show("seeInMirror1");
    });
    script("QP_Normalnol01copy2hfh_528").at(12, cue("nolie_ooh")).at(18, stop, holderTo("seeInMirror2"));
    // Counts the passes of a looping clip: at frame 13 the first two only raise loopCntH to 1 and
    // 2, and the third stops the clip, clears the counter and moves on to seeInMirror3.
    script("QP_Normalnol01copy2hjhgj_530").at(13, [this](Clip& looking) {
        if (++loopCntH < 3) return;
        looking.stop();
        loopCntH = 0;
        nolie5.show("seeInMirror3");
    });
    script("QP_Normalnol01copy2hhgj_531")
        .at(5, say("h_my_hair_looks_messy"))
        .at(97, stop, &Step6_C::mirrorDone);

    // The comb
    onTap("drawer2", heroine.asks("fr_comb") && showing(drawer2, "open"), [this] {
        Node& comb = drawer2.child("comb");
        pick("Dcomb", takenFrom(comb));
        comb.setVisible(false);
    });
    onDrop("Dcomb", "nolie5", heroine.asks("fr_comb") && showing(drawer2, "open"), [this] {
        resetHint(heroine);
        nolie5.show("comb_hair");
    });
    // Three strokes of the comb. The count goes up at frame 17, so at frame 2 it reads 0, 1 and 2
    // on the three passes, and the sound starts on the first and third only.
    script("QP_Normalnol01copyfghfh_585")
        .at(2,
            [this] {
                if (loopCntH == 0 || loopCntH == 2) playEffects("combing_sound");
            })
        .at(17, [this](Clip& combing) {
            // The clip must be stopped and the counter cleared before hairCombDone, or the dance,
            // which counts in the same field, would start from 3 and end on its first pass.
            if (++loopCntH != 3) return;
            combing.stop();
            loopCntH = 0;
            playEffects("stop_combing_sound");
            hairCombDone();
        });

    // The hairband
    heroine.whenReady("fr_hairband", hand.shows(HandFrame{15}));
    onTap("hairband", heroine.asks("fr_hairband"), [this] {
        resetHint(heroine);
        nolie5.show("normal");
        openList(Kind::hairband);
    });

    // The rope
    script("Symbol20_2_620").at(9, stop, &Step6_C::nolieAskForRope);
    script("QP_Normalnol01_look_at_rope_with_surprisecopyhui_584")
        .at(5, cue("nolie_exp1_haha"))
        .at(19, stop, &Step6_C::nolieSurprisedForRope);
    // The rope answers only while it rests on frame 1. Playing it from frame 2 takes it off that
    // frame, so a second tap during the pull does nothing.
    onTap(
        "rope", heroine.asks("fr_rope") && showing(ropeMC, "idle") && [this] { return rope().frame() == 1; },
        [this] {
            resetHint(heroine);
            nolie5.show("normal");
            rope().playFrom(2);
            playEffects("rope_stretch");
        });
    // The props start to come down at frame 5, while the rope is still moving; its clip runs on to
    // frame 9.
    script("Symbol20copyll_626").at(5, &Step6_C::lowerProps).at(9, stop);

    // The shoes, and the dance
    onTap("hitPlaceShoes", heroine.asks("fr_shoes"), [this] {
        resetHint(heroine);
        nolie5.show("normal");
        openShoes();
    });
    onTap("nolie5", heroine.asks("fr_clickMe"), [this] {
        resetHint(heroine);
        nolie5.ignoreTouch();
        nolie5.show("tapDance");
    });
    // Two passes of the dance: at frame 19 the first brings the count to 1 and lets the clip loop,
    // the second stops it. The counter is cleared in endLaughF.
    script("QP_Normalnol01copy13_580")
        .at(5, cue("tapping2"))
        .at(14, cue("tapping2"))
        .at(19, [this](Clip& dancing) {
            if (++loopCntH < 2) return;
            dancing.stop();
            endLaughF();
        });
}

void Step6_C::atDressingSpot() {
    hand.hide();
    currentBaby = &nolie5;
    reveal(nolie5, "normal");
    heroine.flipBubble(Axis::X);
    heroine.request("fr_wardrobe", kBubbleByDressingSpot);
    arm(hitPlaceDress);
}

// The lipstick goes on the puppet itself, so it outlasts the change of label that follows. Without
// a puppet that part is skipped and the story still moves on.
void Step6_C::lipColorDone() {
    if (Puppet* princess = nolie5.puppet()) princess->wear("lipstick", "color1");  // it stays on
    nolie5.show("normal");
    heroine.request("fr_drawer2");
}

// The tousled hair is recorded as her current wig, so the look and the saved outfit show it until
// a wig replaces it. The fan reappears in the drawer, which is still open.
void Step6_C::featherFanDone() {
    step.currentWig = "spoiled_hair";
    drawer2.child("featherFan").setVisible(true);
    nolie5.show("normal");
    heroine.request("fr_mirror");
}

void Step6_C::mirrorDone() {
    dressingTable.child("mirror1").setVisible(true);
    nolie5.show("normal");
    heroine.request("fr_comb");
}

// No request is made here: the wig list takes over, and listGone asks for the hairband once that
// list has slid away.
void Step6_C::hairCombDone() {
    nolie5.show("normal");
    drawer2.show("close");
    playEffects("drawer_open");
    openList(Kind::wig);
}

// Called when the rope has finished falling. "idle" is the label that the rope's tap guard checks,
// but the rope still waits for the request that nolieSurprisedForRope makes after her surprise.
void Step6_C::nolieAskForRope() {
    ropeMC.show("idle");
    rope().touchAsWhole();
    nolie5.show("surprise_rope");
}

void Step6_C::nolieSurprisedForRope() {
    heroine.request("fr_rope");
    nolie5.show("normal");
}

// Reached from propsPannelGone, after the dropdown has left. The area at her feet is armed here
// and disarmed again by openShoes.
void Step6_C::nolieAsksForShoes() {
    nolie5.show("normal");
    arm(hitPlaceShoes);
    heroine.request("fr_shoes");
}

// Runs when the shoes panel has closed. She becomes one touch target for the tap that starts the
// dance, whose handler turns her touch off so that it cannot be started twice.
void Step6_C::nolieAsksForTap() {
    nolie5.show("normal");
    heroine.request("fr_clickMe");
    nolie5.touchAsWhole();
}

void Step6_C::endLaughF() {
    loopCntH = 0;
    nolie5.show("endLaugh");
    playEffects("laugh");
    happyPause(nolie5, &Step6_C::handOver);
}

}  // namespace nolie

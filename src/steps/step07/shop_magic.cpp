// The witch makes pots by magic at her wheel. A guard announces the king's visit; she thinks of him,
// closes her curtain, drinks a potion that turns her into a potter lady, and opens the curtain again.

#include "steps/step07/pottery_shop.h"

namespace nolie {

// Nothing here plays by itself: the calls bind taps, drops and clip frames to the methods below.
// The requests those methods make decide which binding answers, so the same clip can be bound more
// than once.
void Step7_A::tellMagic() {
    onTap("witch1", witchHint.asks("fr_clickMe"), [this] {
        resetHint(witchHint);
        witch1.show("makingPots");
        playEffects("potMagic");
        wheel.show("move");
        soil.show("move");
        reveal(potEffect, 2);
    });
    script("Symbol2_488").at(10, afterPasses(loopCntW, 2, holderTo("makingPots2")));
    // The wheel and the effect come to rest on frame 3, ahead of the sound on 6. Frame 12 then
    // calls witchPotMakingDone, which removes the effect for good.
    script("Symbol2copyfg_489")
        .at(3,
            [this] {
                wheel.show("rest");
                wheel.clip("wheel").show(1);
                blank(potEffect);
            })
        .at(6, cue("stopPotMagic"))
        .at(12, stop, &Step7_A::witchPotMakingDone);
    script("Symbol50copy2_452").at(8, afterPasses(loopCnt, 13, {stop, holderTo("pot")}));
    script("Symbol49copy2_454").at(4, cue("mud_pot_appear")).at(10, cue("popup")).at(17, stop);

    script("Symbol3_161")
        .at(2, cue("horse_walk1"))
        .at(62, cue("stop_horse_walk1"))
        .at(83, stop, cue("stop_horse_walk1"), &Step7_A::guardReached);
    // Frame 60 sends the guard back to playA1 until the fourth pass. On that pass the witch turns
    // to shock and the clip runs on to frame 88, where the announcement ends.
    script("mc_Ponycopy8hh_190")
        .at(3, say("attention", "speaker"))
        .at(60, afterPasses(loopCntG, 4, turns(currentWitch, "shock"), playFrom("playA1")))
        .at(88, stop, &Step7_A::announcementDone);
    // Her look repeats for as long as the guard is announcing; once he shows another pose, the
    // clip runs on past frame 31.
    script("Symbol2copy22_477").at(31, [this](Clip& looking) {
        if (guard.shows("announce")) looking.playFrom("playA1");
    });
    script("Symbol2copy23_479")
        .at(8, cue("witch_surprise"))
        .at(21, afterPasses(loopCntW, 1, {stop, &Step7_A::witchAskToCloseCurtain}));
    onTap("guard", heroine.wants("g_guard") && showing(clip("hand1"), "click_guard"), [this] {
        hand.hide();
        // Touch goes off at once, so a second tap cannot start his exit again.
        guard.ignoreTouch();
        guard.show("goOut");
    });
    script("Symbol3copy_192")
        .at(2, cue("horse_walk1"))
        .at(26, stop, cue("stop_horse_walk1"), &Step7_A::guardGone);

    script("witch_thinking_animationcopyoip_494").at(12, afterPasses(loopCntW, 3, holderTo("king_in_heart")));
    // Two loops share one counter. Frame 15 goes back to ani1 until its second pass, then lets the
    // clip run on to frame 19, which stops it and hands over to heartAnimDone.
    script("witch_king_in_heartcopyhf_496")
        .at(2, cue("photo_heart_appear"))
        .at(15, afterPasses(loopCntW, 2, {}, playFrom("ani1")))
        .at(19, afterPasses(loopCntW, 1, {stop, &Step7_A::heartAnimDone}));

    onTap("curtain", witchHint.asks("fr_closeCurtain"), [this] {
        curtain.ignoreTouch();
        resetHint(witchHint);
        witch1.show("normal");
        // The labels read the other way round from the action: curtainOpen plays when the curtain
        // is drawn shut, and curtainClose when it is opened again. The pending request tells the
        // two curtain taps apart.
        curtain.show("curtainOpen");
        playEffects("curtainClose");
    });
    script("Symbol4copy2_504").at(15, stop, &Step7_A::curtainClosed);
    witchHint.whenReady("fr_magicalPot", [this] { hand.show("pick_potion"); });
    onTap("magicalPot", witchHint.asks("fr_magicalPot"), [this] {
        // The pot is hidden and not removed, because the drinking script reveals it again at its
        // second frame.
        magicalPot.setVisible(false);
        pick("DmagicalPot");
        // curtainClosed turned her touch off while the potion stood waiting. She is the target of
        // the drop, so it comes back on once the potion is in hand.
        currentWitch->touchAsWhole();
        hand.hide();
    });
    // The potion is given to the witch herself, wherever the finger meets her.
    onDrop("DmagicalPot", "witch1",
           witchHint.asks("fr_magicalPot") && Condition([this] { return currentWitch == &witch1; }),
           &Step7_A::drinkPotion);
    script("Symbol2copyjhkh_482")
        .at(7, cue("drink_potion"))
        .at(16,
            [this] {
                magicalPot.ignoreTouch();
                reveal(magicalPot, 2);
            })
        .at(21, stop, holderTo("convert"));
    script("Symbol2copyioiu_490").at(9, cue("dwarfAppear")).at(20, stop, &Step7_A::witchConvertedIntoLady);

    onTap("curtain", witchHint.asks("fr_openCurtain"), [this] {
        curtain.ignoreTouch();
        resetHint(witchHint);
        witch1.show("normal_lady");
        curtain.show("curtainClose");
        playEffects("curtainClose");
    });
    script("Symbol4copyhh_506").at(15, stop, &Step7_A::curtainOpened);
}

void Step7_A::witchPotMakingDone() {
    potEffect.remove();
    witch1.show("normal");
    reveal(guard, "entry");
}

void Step7_A::guardReached() {
    guard.show("announce");
    witch1.show("lookAtGuard");
}

void Step7_A::witchAskToCloseCurtain() { witch1.show("normal"); }

// He waits to be sent off, with the hand alone: this is no request of the witch's.
void Step7_A::announcementDone() {
    // expect records what is wanted without asking for it aloud, so the guard's tap tests wants
    // together with the pose of the hand.
    guard.touchAsWhole();
    guard.show("normal");
    heroine.expect("g_guard");
    hand.show("click_guard");
}

void Step7_A::guardGone() {
    blank(guard);
    guard.remove();
    witch1.show("think");
}

// The curtain takes touches from here until it is tapped. Its tap switches them off again, and
// witchConvertedIntoLady has to restore them for the second use.
void Step7_A::heartAnimDone() {
    curtain.touchAsWhole();
    witch1.show("normal");
    witchHint.request("fr_closeCurtain");
}

void Step7_A::curtainClosed() {
    witch1.show("normal");
    reveal(magicalPot, 1);
    magicalPot.touchAsWhole();
    witch1.ignoreTouch();
    witchHint.request("fr_magicalPot");
}

void Step7_A::drinkPotion() {
    // The witch's looping clips share this counter. The next one to use it is the pot making loop
    // in tellVisit, which has to count from zero.
    loopCntW = 0;
    resetHint(witchHint);
    witch1.show("drink");
}

void Step7_A::witchConvertedIntoLady() {
    witch1.show("cunning_laugh");
    playEffects("wq_laugh_after_transform");
    // The request to open the curtain waits for the end of the laugh, so the child cannot uncover
    // her while it still plays.
    happyPause(witch1, [this] {
        playEffects("stop_wq_laugh_after_transform");
        witch1.show("normal_lady");
        witchHint.request("fr_openCurtain", {600, 140});
        curtain.touchAsWhole();
    });
}

void Step7_A::curtainOpened() {
    curtain.show("close");
    witch1.touchAsWhole();
    witchHint.request("w_pottery");
}

}  // namespace nolie

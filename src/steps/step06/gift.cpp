// Jasmine comes with a gift. The princess is lifted down and Jasmine led to her; the gift is handed over,
// and opened in four taps; the two talk of the carnival, Jasmine goes, and the princess asks her father
// whether they may go there too.

#include "steps/step06/pony_ride.h"

namespace nolie {

// Registers the whole gift scene before any of it plays. Taps, drops and the last frames of clips
// each show the next pose or request the next hint, so the order of play comes from those links
// and not from the order of the rows here. Rows are gated by the hint in force, often with the
// hand's frame as well, so one target can answer differently at different stages. Play enters
// through jasmineArrives, called when the king's bravo clip ends, and leaves through
// showTaskupLaugh, which sets the level to 3. currentBaby and currentJasmine must follow whichever
// clip now stands for each girl, because the hint channels are built on them.
void Step6_B::tellGift() {
    script("Symbol20_366").at(5, stop, &Step6_B::wantNolie);

    heroine.whenReady("fr_jasmine", hand.shows(HandFrame{2}));
    onTap("nolie", heroine.asks("fr_jasmine") && hand.at(HandFrame{2}), [this] {
        heroine.serve();
        horse1.show("normal");
        // Emptying the saddle leaves currentBaby null while she is carried; the drop below points
        // it at nolie2.
        seatRiders({});
        arm(hitPlaceNolie);
        pick("Dnolie", "hitPlaceNolie", HandFrame{3});
        clip("Dnolie").show("normal1");
    });
    // The ride has a drop with the same copy, the same place and hand frame 3. Only the hint,
    // fr_jasmine here and fr_dad there, decides which of the two answers.
    onDrop("Dnolie", "hitPlaceNolie", heroine.wants("fr_jasmine") && hand.at(HandFrame{3}), [this] {
        hand.hide();
        currentBaby = &nolie2;
        reveal(nolie2, "normal");
        nolie2.mirror();  // she turns to Jasmine
        jasmineHint.request("fr_wantNolie", kBubbleOverJasmineArriving);
        jasmine1.touchAsWhole();
    });
    onTap("jasmine1", jasmineHint.asks("fr_wantNolie"), [this] {
        jasmineHint.serve();
        pick("Djasmine", "hitPlaceJasmine", HandFrame{7});
        blank(jasmine1);
        jasmine1.remove();
    });
    onDrop("Djasmine", "hitPlaceJasmine", jasmineHint.wants("fr_wantNolie") && hand.at(HandFrame{7}), [this] {
        hand.hide();
        // jasmine1 only arrives; from here on jasmine2 plays her. The pointer has to move before
        // nolieWannaComeDown makes the next request on jasmineHint.
        currentJasmine = &jasmine2;
        reveal(jasmine2, "normal_gift");
        nolie2.show("welcome");
    });
    script("_34nolie_06copy_welcome_325").at(3, say("h_welcome_jas_hw_r_u")).at(45, stop, [this] {
        jasmine2.show("fine");
        nolie2.show("lookAtJasmine");
    });
    script("jasmineclapcopyfineprincess_368")
        .at(4, say("j_i_am_fine"))
        .at(57, stop, &Step6_B::nolieWannaComeDown);

    // The gift, from Jasmine's hands into hers.
    onTap("hitPlaceGift", jasmineHint.asks("fr_gift"), [this] {
        // One spot serves twice. It is off while the gift is carried, and askForGift arms it again
        // over the princess's hands, where the row for fr_clickOnGift answers it.
        disarm(hitPlaceGift);
        // The drop of the gift still tests asks(), so the hint is reassured here and not served.
        // The carries that call serve() test wants() at their drop; change the two together.
        jasmineHint.reassure();
        pick("Dgift");
        hand.show(HandFrame{8});
        nolie2.touchAsWhole();
        jasmine2.show("normal");
    });
    onDrop("Dgift", "nolie2", jasmineHint.asks("fr_gift"), &Step6_B::giveGift);
    script("_34nolie_shock_with_gift_328")
        .at(4, say("nolie_exp1_haha"))
        .at(15, stop, holderTo("normal_gift"));

    onTap("hitPlaceGift", heroine.asks("fr_clickOnGift"), [this] {
        resetHint(heroine);
        disarm(hitPlaceGift);
        nolie2.show("normal");
        reveal(giftMC, "zoomIn");
        playEffects("swish");
    });
    script("Symbol32_374").at(3, stop, [this] {
        giftMC.show("process");
        hand.show(HandFrame{9});
        // The spot to tap lies inside the close-up, so the children of giftMC have to take touches
        // themselves.
        giftMC.setChildrenTouchable(true);
    });
    namedAtRunTime("hitPlaceOpenGift");  // in the close-up, which opens later
    // Tap n counts only while the hand shows frame 8 + n and the gift stands at its frame n. Tap 1
    // needs hand 9 and gift 1; openGift then sets hand 10 and gift 2, which is what tap 2 needs.
    // No two rows can match the same state.
    for (int tap = 1; tap <= 4; ++tap) {
        onTap(
            "hitPlaceOpenGift",
            showing(giftMC, "process") && hand.at(HandFrame{8 + tap}) &&
                [this, tap] { return giftMC.clip("gift").frame() == tap; },
            [this, tap] { openGift(tap); });
    }
    script("Symbol27_378").at(6, stop, cue("stopGift_unwrap"));
    script("Symbol29_382").at(2, cue("sparkle_after_gift_open")).at(7, stop, [this] {
        giftMC.show("zoomOut");
    });
    script("Symbol32copy_388").at(2, cue("swish")).at(5, stop, &Step6_B::giftOpeningDone);

    // The talk of the carnival runs by itself.
    script("_34nolie_wow_flower_329").at(3, say("wow")).at(16, stop, holderTo("thanku"));
    script("_34nolie_06copyjkj_331")
        .at(7, say("h_thanx_jas"))
        .at(31, say("h_its_beautiful_whr_did_u_get_this"))
        .at(95, stop, [this] {
            jasmine2.show("iVisited");
            nolie2.show("lookAtJasmineWithGift");
        });
    script("hh_370")
        .at(4, say("j_i_visited_a_carnival"))
        .at(32, afterPasses(loopCntJ, 4, {}, playFrom("playA2")))
        .at(37, stop, [this] {
            nolie2.show("wow2");
            jasmine2.show("normal");
        });
    script("_34nolie_06copyghgh_333").at(3, say("h_carnival_wow")).at(43, stop, &Step6_B::nowClickJasmine);

    onTap("jasmine2", jasmineHint.asks("fr_clickMe"), [this] {
        jasmine2.ignoreTouch();
        resetHint(jasmineHint);
        jasmine2.show("iShouldLeave");
    });
    script("jasmineclapcopyhh_371").at(4, say("j_i_have_to_leave_now")).at(50, stop, [this] {
        nolie2.show("okBye");
        jasmine2.show("normal");
    });
    script("_34nolie_06copyhjh_334").at(3, say("h_bye_jasmine")).at(24, stop, cue("char_appear"), [this] {
        jasmine2.show("goOut");
        nolie2.show("normal_flower");
    });
    script("Symbol34_372").at(11, stop, &Step6_B::jasmineGone);

    // "Can we go to the carnival?"
    onTap("nolie2", heroine.asks("fr_flipMe"), [this] {
        nolie2.ignoreTouch();
        // She was mirrored once when set down, to face Jasmine. This second call turns her back
        // towards her father, so the two must stay paired.
        nolie2.mirror();
        resetHint(heroine);
        nolie2.show("canWe");
    });
    script("_34nolie_06copyhjhgh_339").at(3, say("h_can_we_goto_carnival_please")).at(60, stop, [this] {
        king.show("yes");
        nolie2.show("lookAtDad");
    });
    script("dadnormalD1copyl__2_299").at(3, say("k_sure_sweetheart")).at(48, stop, [this] {
        nolie2.show("hurray");
        king.show("lookAtNolie");
    });
    script("_34nolie_06copyhurry_340").at(3, say("hurray")).at(20, stop, &Step6_B::showTaskupLaugh);
}

// Needs the princess still in the saddle, as nolieCame left her, because currentBaby is used
// directly.
void Step6_B::jasmineArrives() {
    king.show("normal");
    horse1.show("withNolie");
    currentBaby->show("normal");
    currentJasmine = &jasmine1;
    reveal(jasmine1, "comeIn");
    playEffects("char_appear");
}

void Step6_B::wantNolie() {
    jasmine1.show("normal_gift");
    heroine.request("fr_jasmine", kBubbleOverRider);
    // The rider is to be tapped, not the pony, and she sits inside horse1, so its children must
    // take touches.
    horse1.setChildrenTouchable(true);
}

void Step6_B::nolieWannaComeDown() {
    jasmine2.show("normal_gift");
    arm(hitPlaceGift);
    jasmineHint.request("fr_gift", kBubbleOverJasmine);
}

// The king laughs for the happy pause, set to 30 frames in the constructor, and then askForGift
// runs. The princess's start at the gift ends by its own script meanwhile.
void Step6_B::giveGift() {
    jasmine2.show("normal");
    resetHint(jasmineHint);
    nolie2.show("shock_gift");
    king.show("laugh2");
    happyPause(king, &Step6_B::askForGift);
}

void Step6_B::askForGift() {
    playEffects("stopKingLaugh");
    king.show("normal");
    heroine.flipBubble(Axis::X);
    heroine.request("fr_clickOnGift", kBubbleOverNolie);
    // Until now the spot lay over Jasmine's hands. arm() is given only the new x, so the height is
    // set separately.
    arm(hitPlaceGift, kGiftInHerHandsX);
    hitPlaceGift.setY(kGiftInHerHandsY);
}

// tap must be 1 to 4, since it indexes kCues without a check. Tap 2 plays gift_unwrap, moves the
// gift to frame 3 and the hand to frame 11; the fourth tap hides the hand, as no further tap is
// wanted.
void Step6_B::openGift(int tap) {
    static constexpr const char* kCues[] = {"ribbon_open", "gift_unwrap", "stopGift_unwrap", ""};
    if (*kCues[tap - 1]) playEffects(kCues[tap - 1]);
    Clip& gift = giftMC.clip("gift");
    gift.show(tap + 1);
    if (tap < 4) {
        hand.show(HandFrame{9 + tap});
    } else {
        hand.hide();
    }
}

// The close-up is taken out of the scene for good, so nothing after this may use giftMC.
void Step6_B::giftOpeningDone() {
    blank(giftMC);
    giftMC.remove();
    nolie2.show("wow");
}

void Step6_B::nowClickJasmine() {
    nolie2.show("normal_flower");
    jasmine2.show("normal");
    jasmineHint.request("fr_clickMe", kBubbleOverJasmine);
    jasmine2.touchAsWhole();
}

// Clears currentJasmine as her clip leaves the scene, so no request on jasmineHint may follow. The
// turn passes to the princess, whose tap opens the question about the carnival.
void Step6_B::jasmineGone() {
    blank(jasmine2);
    jasmine2.remove();
    playEffects("stop_jasmineTense");
    currentJasmine = nullptr;
    heroine.request("fr_flipMe", kBubbleOverNolie);
    nolie2.touchAsWhole();
}

void Step6_B::showTaskupLaugh() {
    nolie2.show("laugh_flower");
    king.show("laugh");
    playEffects("laugh");
    happyPause(nolie2, [this] {
        playEffects("stopLaugh");
        // The level is set before showLevelUp, so the shared step state already holds 3 when the
        // level-up begins.
        step.currentLevel = 3;
        showLevelUp();
    });
}

}  // namespace nolie

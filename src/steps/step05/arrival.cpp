// The first visit: the parents bring the newborn home and put her into the crib. Four little things
// amuse her in any order; the maid fetches the king away; the queen soothes the crying baby and cuddles her.

#include "steps/step05/nursery.h"

namespace nolie {
namespace {

constexpr Point kBubbleOverPair{404, 172};
constexpr Point kBubbleOverKing{93.1F, 219.4F};
/// Once the maid stands in the king's usual place, his bubble goes to the other side of his head.
constexpr Point kBubbleBesideKing{338, 236};
constexpr Point kBubbleOverBaby{322, 318};

}  // namespace

// Registers the reactions for the whole visit; their order here does not drive the story. Each
// finished action puts up the next request, and the asks and wants conditions let a tap or drop
// count while its request is current. That is how one clip can serve twice: king3 answers
// "fr_clickMe" first and "fr_wannaGo" later.
void Step5_A::tellArrival() {
    // They knock until the door is opened.
    script("knock_285").at(6, cue("knock")).at(8, hand.shows(HandFrame{2})).at(42, playFrom(2));
    // doorMC has a second tap handler further down for the maid. The hand frame tells them apart:
    // 2 for this arrival, 5 for the maid's knock.
    onTap("doorMC", hand.at(HandFrame{2}), [this] {
        playEffects("stopKnock");
        blank(knockMC);
        doorMC.show("open");
        playEffects("doorOpen");
        hand.hide();
        blank(king1);
        queen1.remove();
        // Shared reactions reach the parents through currentKing and currentQueen, so these
        // pointers must change along with the figure on show.
        currentKing = &king2;
        currentQueen = &queen2;
        reveal(king2, "comeIn");
        reveal(queen2, "comeIn");
    });
    script("comein1_150").at(5, stop, &Step5_A::bothCame);
    script("Symbol36_85").at(2, cue("appear")).at(6, stop);

    onAnyTap({"king2", "queen2"}, queenHint.asks("fr_crib"), [this] {
        king2.remove();
        queen2.remove();
        resetHint(queenHint);
        pick("Dboth", "hitPlaceKeepBoth", HandFrame{3});
    });
    // The pick-up has already reset the hint, so the drop tests wants, where the tap tested asks.
    onDrop("Dboth", "hitPlaceKeepBoth", queenHint.wants("fr_crib") && hand.at(HandFrame{3}), [this] {
        resetHint(queenHint);
        currentKing = &king3;
        currentQueen = &queen3;
        reveal(king3, "normal");
        reveal(queen3, "lookAtDecoration");
    });
    script("Symbol19copy_151").at(27, stop, holderTo("wow"));
    script("Symbol19copy3_153").at(7, say("queenWow")).at(23, stop, &Step5_A::momAskForBaby);

    onTap("hitPlacePickBaby", queenHint.asks("fr_baby"), [this] {
        // Lamp and speaker taps stay off from here until nextActivity finds no activity left to
        // draw.
        rndmTapOnLamp = rndmTapOnSpeaker = false;
        disarm(child("hitPlacePickBaby"));
        queen3.show("normal");
        queenHint.reassure();
        pick("Dbaby", "hitPlaceKeepBaby", HandFrame{4});
    });
    onDrop("Dbaby", "hitPlaceKeepBaby", queenHint.wants("fr_baby") && hand.at(HandFrame{4}),
           &Step5_A::babyInCrib);

    // The four activities.
    kingHint.whenReady("fr_blanket", [this] {
        arm(child("hitPlaceBlanket"));
        hand.show(HandFrame{18});
    });
    onTap("hitPlaceBlanket", kingHint.asks("fr_blanket"), [this] {
        disarm(child("hitPlaceBlanket"));
        resetHint(kingHint);
        kingHint.forget();
        blanket.nextFrame();
        king3.show("normal");
    });
    script("Symbol83_343").at(3, stop, &Step5_A::blanketCameUp);

    onTap("toy", babyHint.asks("fr_toy"), [this] {
        resetHint(babyHint);
        babyHint.forget();
        // The three pointers are used without a null check. That holds because nextActivity asks
        // for the toy after babyInCrib has set the baby, and before kingGone clears the king.
        for (Clip* watcher : {currentBaby, currentKing, currentQueen}) watcher->show("lookAtToy");
        toy2.show(step.currentToy);
        playEffects({"rattleFix", "babyShortLaugh"});
    });
    // Each toy turns so many times, by its design.
    for (const char* fourTurns : {"Symbol26_178", "toyTurn5"}) {
        // Frame 6 comes round once per turn, so the fourth pass raises loopCnt from 3 to 4 and
        // ends the activity.
        script(fourTurns).at(6, [this] {
            if (++loopCnt >= 4) toyActivityDone();
        });
    }
    script("Symbol26_221").at(4, [this] {
        if (++loopCnt >= 8) toyActivityDone();
    });
    script("Symbol28copyj_181").at(8, [this] {
        if (++loopCnt >= 4) toyActivityDone();
    });
    script("Symbol28copyj_224").at(5, [this] {
        if (++loopCnt >= 8) toyActivityDone();
    });

    // The maid brings the minister's request.
    script("maidcomeatdoor_281").at(4, stop, &Step5_A::maidCame);
    // Jumping back to 2 repeats the knock at frame 5 until the door is tapped and knockMC2 is
    // blanked.
    script("knockcopy_287").at(5, cue("knock")).at(35, playFrom(2));
    script("Symbol18copykk_86").at(11, stop, holderTo("lookAtDoor2"));
    // The king lets the knocking go on for a while: his request for the door comes on pass 2 of
    // this clip, not on the first.
    script("Symbol18copygg_87").at(11, countPass(loopCntK), onPass(loopCntK, 2, &Step5_A::kingAskToOpenDoor));
    kingHint.whenReady("fr_door", hand.shows(HandFrame{5}));
    onTap("doorMC", kingHint.asks("fr_door") && hand.at(HandFrame{5}), [this] {
        blank(knockMC2, knockMC);
        playEffects({"stopKnock", "doorOpen"});
        doorMC.show("open");
        hand.hide();
        king3.show("normal");
        queen3.show("normal");
        maid1.show("comeIn");
        resetHint(kingHint);
    });
    script("maidcomeatdoorcopy_283").at(2, cue("appear")).at(4, stop, &Step5_A::maidCameInside);

    onTap("king3", kingHint.asks("fr_clickMe"), [this] {
        resetHint(kingHint);
        king3.show("yes");
        queen3.show("lookAtKing");
    });
    // The talk is handed on by last frames: the king's yes turns the maid to her request, her
    // frame 47 turns him to "ok", and his frame 19 sends her out. Dropping one of these turns
    // would halt the scene.
    script("Symbol18copyhjh_88")
        .at(3, say("kingYes"))
        .at(19, stop, turns(currentMaid, "ministerRequested"), turns(currentQueen, "lookAtDoor"),
            holderTo("lookAtMaid"));
    script("nanny_your_279").at(3, say("ministerRequested")).at(47, stop, [this] {
        king3.show("ok");
        maid2.show("normal");
        queen3.show("lookAtKing");
    });
    script("Symbol18copyhh_90")
        .at(3, say("kingOk"))
        .at(19, stop, turns(currentMaid, "goOut"), turns(currentQueen, "lookAtDoor"), turns(doorMC, "open"),
            cue("doorOpen"), holderTo("normal"));
    script("maidgoout_284").at(7, stop, &Step5_A::maidGone);

    // The king goes, and the baby cries for him.
    onTap("king3", kingHint.asks("fr_wannaGo"), [this] {
        resetHint(kingHint);
        king3.remove();
        pick("Dking", "hitPlaceKeepKing", HandFrame{6});
        doorMC.show("open");
        playEffects("doorOpen");
    });
    onDrop("Dking", "hitPlaceKeepKing", kingHint.wants("fr_wannaGo") && hand.at(HandFrame{6}), [this] {
        resetHint(kingHint);
        currentKing = &king1;
        reveal(king1, "goOut");
    });
    script("Symbol39_91")
        .at(2, cue("appear"))
        .at(3, turns(doorMC, "close"), cue("doorClose"))
        .at(7, stop, &Step5_A::kingGone);

    // The queen looks on for four passes before she asks. loopCntQ is left at 4 here, and the
    // cuddle later uses the same counter.
    script("Symbol19copy2_156").at(11, [this](Clip& looking) {
        if (++loopCntQ < 4) return;
        looking.stop();
        queenAskToMoveHand();
    });
    onMove([this](const PointerEvent& move) { soothe(move); });

    // Unlike the other pick-ups, this one leaves the hint standing, because the drop on queen3
    // still tests asks for "fr_wantBaby".
    onTap("baby", queenHint.asks("fr_wantBaby"), [this] {
        baby.show("blank");
        pick("Dbaby");
        queen3.touchAsWhole();
    });
    onDrop("Dbaby", "queen3",
           queenHint.asks("fr_wantBaby") && Condition([this] { return currentQueen == &queen3; }), [this] {
               resetHint(queenHint);
               queen3.show("pamper");
               // Without this reset the count would go from 4 to 5 on the first cuddle pass, fail
               // the test for less than 3, and bring lastLaugh two passes early.
               loopCntQ = 0;
           });
    script("Symbol19copyffgg_158").at(13, [this](Clip& cuddling) {
        if (++loopCntQ < 3) return;
        cuddling.stop();
        lastLaugh();
    });
}

void Step5_A::bothCame() {
    doorMC.show("close");
    playEffects("doorClose");
    king2.show("normal");
    queen2.show("normal_baby");
    queenHint.request("fr_crib", kBubbleOverPair);
}

// The place for picking up the baby is armed together with the request, and disarmed again as soon
// as she is picked up.
void Step5_A::momAskForBaby() {
    queen3.show("normal_baby");
    queenHint.request("fr_baby", kBubbleOverQueen);
    arm(child("hitPlacePickBaby"));
}

void Step5_A::babyInCrib() {
    resetHint(queenHint);
    currentBaby = &baby;
    reveal(baby, "laugh");
    playEffects("babyShortLaugh");
    queen3.show("normal");
    // The laugh lasts as long as happyPause; its callback then draws the first activity. The
    // blanket and the toy end the same way, so the chain goes on only if each ending calls
    // nextActivity.
    happyPause(baby, [this] {
        baby.show("normal");
        playEffects("stopBabyLaugh");
        nextActivity();
    });
}

// The activities come once each, in an order drawn anew for every first visit; then the maid knocks.
void Step5_A::nextActivity() {
    // The blanket request passes no position of its own, so the king's bubble is placed here
    // first.
    kingHint.bubble().setPosition(kBubbleOverKing);
    const std::optional<std::string> activity = activityArray1.draw();
    // An empty draw means the activities are used up: the lamp and speaker become free to tap, and
    // the maid arrives.
    if (!activity) {
        rndmTapOnLamp = rndmTapOnSpeaker = true;
        currentMaid = &maid1;
        reveal(maid1, "comeAtDoor");
        return;
    }
    // The name decides who asks: the king for the blanket, the baby for the toy, and the queen for
    // whatever else is drawn.
    if (*activity == "fr_blanket") {
        kingHint.request(*activity);
    } else if (*activity == "fr_toy") {
        babyHint.request(*activity, kBubbleOverBaby);
    } else {
        queenHint.request(*activity, kBubbleOverQueen);
    }
}

void Step5_A::blanketCameUp() {
    baby.show("laugh2");
    playEffects("babyShortLaugh");
    happyPause(baby, [this] {
        baby.show("normal");
        playEffects("stopBabyLaugh");
        nextActivity();
    });
}

void Step5_A::toyActivityDone() {
    toy2.show(1);
    baby.show("laugh3");
    king3.show("laugh");
    queen3.show("laugh");
    playEffects({"babyShortLaugh", "kingLaugh", "queenLaugh"});
    // One pause, tied to the baby, ends all three laughs, so figures and sounds stop together.
    happyPause(baby, [this] {
        for (Clip* laughing : {&baby, &king3, &queen3}) laughing->show("normal");
        playEffects({"stopKingLaugh", "stopQueenLaugh", "stopBabyLaugh"});
        nextActivity();
    });
}

void Step5_A::maidCame() {
    maid1.show("normal");
    queen3.show("lookAtDoor");
    king3.show("lookAtDoor");
    reveal(knockMC2, 2);
    knockMC2.play();
}

void Step5_A::kingAskToOpenDoor() {
    kingHint.request("fr_door");
    doorMC.touchAsWhole();
}

// maid1 plays the doorway and maid2 the room. currentMaid must move to maid2 here, since the later
// turns for her speech and exit go through it.
void Step5_A::maidCameInside() {
    doorMC.show("close");
    playEffects("doorClose");
    maid1.remove();
    currentMaid = &maid2;
    reveal(maid2, "normal");
    king3.show("normal");
    queen3.show("normal");
    kingHint.request("fr_clickMe", kBubbleBesideKing);
    king3.touchAsWhole();
}

void Step5_A::maidGone() {
    doorMC.show("close");
    playEffects("doorClose");
    maid1.remove();
    maid2.remove();
    // Both maid figures are gone, so the pointer is cleared; code that uses it afterwards needs a
    // maid set again, as nextActivity does with maid1.
    currentMaid = nullptr;
    queen3.show("normal");
    king3.show("normal");
    kingHint.request("fr_wannaGo");
    king3.touchAsWhole();
}

// Removes all three king figures, whichever was showing, and clears currentKing. From here on the
// story runs with the queen and the baby alone.
void Step5_A::kingGone() {
    for (Clip* king : {&king1, &king2, &king3}) king->remove();
    currentKing = nullptr;
    baby.show("sobbing");
    queen3.show("lookAtBaby");
    playEffects({"babySobbing", "queenTense"});
}

// Arms the baby's face for stroking; soothe ignores moves until this request stands.
void Step5_A::queenAskToMoveHand() {
    queen3.show("normal");
    queenHint.request("fr_moveHand");
    arm(child("hitPlaceBabyFace"));
}

// Stroking her face calms her: thirty moves over it once the queen has asked.
void Step5_A::soothe(const PointerEvent& move) {
    if (!queenHint.asks("fr_moveHand").holds()) return;
    Node& face = child("hitPlaceBabyFace");
    // The bounds test comes first, so moves off the face are not counted, yet they do not reset
    // the count either. Twenty strokes, a slip outside and ten more still make thirty.
    if (!face.bounds().contains(move.at) || ++moveCntr < 30) return;
    resetHint(queenHint);
    disarm(face);
    // Cleared so that another round of stroking would start from zero.
    moveCntr = 0;
    baby.show("normal");
    queen3.show("normal");
    queenHint.request("fr_wantBaby");
    baby.touchAsWhole();
}

void Step5_A::lastLaugh() {
    queen3.show("laugh_baby");
    playEffects({"queenLaugh", "babyShortLaugh"});
    happyPause(queen3, [this] {
        playEffects({"stopQueenLaugh", "stopLaugh"});
        // The visit is marked as done before handOver, so whatever follows finds the flag already
        // set.
        step.taskup1Done = true;
        handOver();
    });
}

}  // namespace nolie

// A few months later. The queen comes in with the maid and lies down; it is time. The maid runs for the
// king, who comes with a second maid, and a cloud brings the baby into her mother's arms. The king holds
// his daughter, welcomes her, and wonders what she should be called.

#include "steps/step04/bedroom.h"

namespace nolie {
namespace {

// Runs the birth as a chain of short steps. tellBirth registers what happens on the frames of
// clips, on taps and on drops; after that, each step leads to the next by showing a pose, starting
// a knock or a clip, or asking for a tap through a hint. One person has separate clips for
// separate places, so a drag blanks one clip and the drop reveals another, and currentQueen,
// currentMaid and currentKing have to move along with them. The loop counters must start from zero
// for the passes to come out right.
constexpr Point kCloudAt{390.95F, 254.7F};
constexpr float kBedX = 313.1F;

}  // namespace

void Step4_B::tellBirth() {
    script("FewMonthsPopup").at(1, stop).at(75, stop, &Step4_B::removePopup);

    script("momcomecopy_158").at(2, cue("appear")).at(10, stop, &Step4_B::queenMaidCame);
    queenHint.whenReady("fr_wannaBed", [this] {
        hand.show(HandFrame{21});
        queen2.touchAsWhole();
        maid1.touchAsWhole();
    });
    // The hand points at the two of them; either of them takes both.
    const Condition handOnBoth = [this] { return clip("hand1").frame() == 21; };
    onTap("queen2", queenHint.asks("fr_wannaBed") && hand.at(HandFrame{21}), &Step4_B::putQueenToBed);
    onTap("maid1", queenHint.asks("fr_wannaBed") && handOnBoth, &Step4_B::putQueenToBed);
    // The tap has already reset the hint, so this drop tests wants where the tap tested asks. The
    // baby's drop further down tests asks, because its tap leaves the hint standing.
    onDrop("Dboth", "hitPlaceFullBed", queenHint.wants("fr_wannaBed") && hand.at(HandFrame{22}), [this] {
        resetHint(queenHint);
        currentQueen = &queen1;
        reveal(queen1, "feelingPain");
        currentMaid = &maid2;
        reveal(maid2, "tense5");
        blanket.show(2);
    });

    script("nanny_side_tensecopy2_251").at(11, [this](Clip& fretting) {
        // Counted from zero, the first three arrivals at frame 11 let the clip run on; the fourth
        // stops it and makes the maid ask for a tap.
        if (++loopCntM < 4) return;
        fretting.stop();
        maidAskForTap();
    });
    onTap("maid2", maidHint.asks("fr_tapMaid"), &Step4_B::sendMaidOut);
    onDrop("Dmaid", "hitPlaceDoor", maidHint.wants("fr_tapMaid") && hand.at(HandFrame{27}), [this] {
        resetHint(maidHint);
        // putQueenToBed blanked maid1 without removing her, so she can be revealed again here for
        // the walk out.
        currentMaid = &maid1;
        reveal(maid1, "goOut5");
        doorMC.show("open");
        playEffects("doorOpen");
    });
    script("Comedasicopy3_254")
        .at(2, cue("appear"))
        .at(9, cue("doorClose"), turns(doorMC, "close"))
        .at(12, say("yourMajestyShout"))
        .at(45, stop, &Step4_B::comeAll);

    script("Comedasicopy_111").at(2, cue("appear")).at(5, stop);
    kingHint.whenReady("fr_wannaQueen", [this] {
        hand.show(HandFrame{24});
        newMaid1.touchAsWhole();
    });
    const Condition handOnKingAndMaid = [this] { return clip("hand1").frame() == 24; };
    // Both taps share this action, since the king and the maid are dragged as one picture. king3
    // is just blanked here; putKingToBed removes it.
    const Beat liftKingAndMaid = [this] {
        blank(king3);
        blank(newMaid1);
        newMaid1.remove();
        resetHint(kingHint);
        pick("Dall", "hitPlaceFullBed", HandFrame{25});
        arm(child("hitPlaceFullBed"), kBedX);
    };
    onTap("king3", kingHint.asks("fr_wannaQueen") && hand.at(HandFrame{24}), liftKingAndMaid);
    onTap("newMaid1", kingHint.asks("fr_wannaQueen") && handOnKingAndMaid, liftKingAndMaid);
    onDrop("Dall", "hitPlaceFullBed", kingHint.wants("fr_wannaQueen") && hand.at(HandFrame{25}),
           &Step4_B::putKingToBed);

    script("Cloud")
        .at(1, stop)
        .at(2, cue("cloudAppear"))
        .at(18, stop,
            [this](Clip& looping) {
                ++loopCnt1;
                // The exact comparisons let each event happen once while the loop goes on: pass 3
                // starts the cry, pass 5 opens the cloud to a tap, and passes 6, 7 and later
                // merely circle from ani1 until tapCloud sends the clip to ani2.
                if (loopCnt1 == 3) playEffects({"stopMorePain", "babyCry"});
                if (loopCnt1 == 5) clickOnCloud();
                looping.playFrom("ani1");
            })
        .at(19, cue("cloudDisappear"))
        .at(21, cue("stopBabyCry"))
        .at(24, cue("babyBirthExp"))
        .at(28, stop, &Step4_B::cloudGone);

    onTap("queen1", queenHint.asks("fr_tapOnMe"),
          {answer(queenHint, queen1, "loveYou"), turns(king2, "lookAtQueen")});
    script("Mom_loveyou_219").at(3, say("luvU")).at(21, stop, &Step4_B::kingWantBaby);
    onTap("hitPlaceBaby", kingHint.asks("fr_wannaBaby"), &Step4_B::giveBabyToKing);
    // The king's bubble stays up from the tap on the baby to the drop on him.
    onDrop("Dbaby", "king2", kingHint.asks("fr_wannaBaby"), [this] {
        resetHint(kingHint);
        king2.show("babyPamper");
        maid2.show("lookAtKing");
        newMaid2.show("lookAtKing");
    });
    script("DadNormalSit_baby_242")
        .at(5, cue("kingShortLaugh"), cue("queenShortLaugh"))
        .at(15, stop,
            [this](Clip& cuddling) {
                // From zero, the first arrival gives 1 and goes round again; the second gives 2,
                // clears the count and plays on to frame 21. The strokes in tellWish count on the
                // same field, so neither may leave a remainder.
                if (++loopCntK < 2) return cuddling.playFrom("ani1");
                loopCntK = 0;
                cuddling.play();
            })
        .at(21, stop, holderTo("keepName"));
    script("DadNormalSit_babyname_243")
        .at(4, say("welcomePrincess"))
        .at(31, stop, turns(king2, "whatYouThink"), turns(queen1, "lookAtKing"));
    script("DadNormalSit_babynamecopy_245").at(4, say("shouldName")).at(40, stop, &Step4_B::startMiniGame);
}

void Step4_B::removePopup() {
    fewMonthsPopup->remove();
    startKnocking(knockMC3);
}

void Step4_B::queenMaidCame() {
    doorMC.show("close");
    playEffects("doorClose");
    currentQueen->show("normal");
    currentMaid->show("normal");
    queenHint.request("fr_wannaBed", {584.4F, 182.95F});
}

void Step4_B::putQueenToBed() {
    blank(queen2);
    queen2.remove();
    blank(maid1);
    resetHint(queenHint);
    pick("Dboth", "hitPlaceFullBed", HandFrame{22});
    arm(child("hitPlaceFullBed"), kBedX);
}

void Step4_B::maidAskForTap() {
    loopCntM = 0;
    currentMaid->show("tense");
    currentMaid->touchAsWhole();
    maidHint.request("fr_tapMaid", {487.45F, 178.65F});
}

void Step4_B::sendMaidOut() {
    resetHint(maidHint);
    blank(maid2);
    pick("Dmaid", "hitPlaceDoor", HandFrame{27});
}

void Step4_B::comeAll() {
    blank(maid1);  // she has gone for the king
    startKnocking(knockMC4);
    currentQueen->show("feelingMorePain");
}

void Step4_B::putKingToBed() {
    resetHint(kingHint);
    currentKing = &king2;
    reveal(king2, "normal");
    kingHint.bubble().setPosition(kBubbleByTheKing);
    currentMaid = &maid2;
    reveal(maid2, "tense");
    reveal(newMaid2, "tense");
    for (Clip* gone :
         {&knockMC, &knockMC2, &knockMC3, &knockMC4, &queen2, &maid1, &newMaid1, &king3, &king1}) {
        gone->remove();
    }
    // The cloud, its name and its tap handler are made once; with the cloud already there, the
    // code below just restarts it. The hand is raised afterwards so that the new clip does not
    // cover it.
    if (!cloud) {
        cloud = &add("Cloud", kCloudAt);
        stage().giveName(*cloud, "cloud");
        onTap("cloud", hand.at(HandFrame{26}), &Step4_B::tapCloud);
        clip("hand1").raise();
    }
    // Cleared before the clip runs: a count left at 5 would go on to 6 and never equal 3 or 5, so
    // the cloud would never take a tap.
    loopCnt1 = 0;
    cloud->playFrom(2);
}

void Step4_B::clickOnCloud() {
    blanket.show(1);
    // Changed before refreshLooks, so that her looks are renewed with the new value in place.
    step.isPregnent = false;
    queen1.refreshLooks();  // the quilt lies flat over her now
    hand.show(HandFrame{26});
    cloud->touchAsWhole();
}

void Step4_B::tapCloud() {
    queen1.show("normal_baby");
    king2.show("laugh_baby");
    maid2.show("laugh");
    newMaid2.show("laugh");
    cloud->ignoreTouch();
    cloud->playFrom("ani2");
    hand.hide();
}

void Step4_B::cloudGone() {
    step.isPregnent = false;
    story().decideMusic(MusicLevel{3});
    happyPause(king2, &Step4_B::birthLaughDone);
    playEffects({"kingLaugh", "queenLaugh"});
    for (const char* gone : {"hitPlaceBed", "hitPlaceFullBed", "hitPlaceDoor"}) child(gone).remove();
    cloud->remove();
}

void Step4_B::birthLaughDone() {
    king2.show("normal");
    queen1.show("normal_baby");
    maid2.show("normal");
    newMaid2.show("normal");
    queenHint.flipBubble(Axis::X);
    queenHint.request("fr_tapOnMe", {404.8F, 299.15F});
    queen1.touchAsWhole();
}

void Step4_B::kingWantBaby() {
    king2.show("normal");
    queen1.show("normal_baby");
    // No position is passed: the bubble was put beside the king in putKingToBed.
    kingHint.request("fr_wannaBaby");
    arm(child("hitPlaceBaby"));
}

void Step4_B::giveBabyToKing() {
    playEffects("stopBabyCry");
    queen1.show("normal");
    disarm(child("hitPlaceBaby"));
    pick("Dbaby");
    king2.touchAsWhole();
}

void Step4_B::startMiniGame() { switchTo(4); }

}  // namespace nolie

// The meadow. The pony rears, and the princess is frightened; she is carried to her father, who comforts
// her, and the child lifts them both into the saddle. They ride out and back; then the king is lifted
// down, she rides alone, and he claps and calls "bravo", which brings Jasmine (gift.cpp).

#include "steps/step06/pony_ride.h"

namespace nolie {

// Sets up the meadow, wires the rides and holds the seating that the gift scene uses too. The
// constructor sets the screen and registers all the rows, and decideFirstAction then makes the
// first request. After that a tap or drop shows a pose, and a frame script ends it by calling the
// method that shows the next pose or asks the next hint. currentBaby follows the princess between
// the saddle and nolie2, and is null while she is carried. horse1 plays the rides close by and
// horse2 the distant part, so they take turns on the screen.
Moods Step6_B::heroineWaits() {
    Moods moods = threeMoods();
    moods.voices.push_back({"watch", "stopWatch"});
    return moods;
}

Moods Step6_B::jasmineWaits() { return onceOnly("jasmineTense", "stop_jasmineTense"); }

Step6_B::Step6_B(StepRunner& runner, Step6& state)
    : StepScene(runner, "Step6_B",
                {.firstBeat = Frames{5}, .patience = Frames{30}, .happyPause = Frames{30}}),
      step(state) {
    setScreen();
    tellRides();
    tellGift();
}

void Step6_B::setScreen() {
    blank(horse2, jasmine1, jasmine2, nolie2, giftMC);
    horse1.show("withNolie");
    // Has to come before the next line, which goes through currentBaby: seating the rider is what
    // first points it at a clip.
    seatRiders("riderNolie");
    currentBaby->show("normal");
    king.show("normal");
}

void Step6_B::decideFirstAction() {
    heroine.request("fr_clickMe", kBubbleOverRider);
    horse1.setChildrenTouchable(true);
}

void Step6_B::seatRiders(std::string_view riders) {
    Puppet* pony = horse1.puppet();
    // Without a puppet nothing changes: the saddle and currentBaby keep what they had.
    if (!pony) return;
    // The old riders are let go before new ones are seated, so the rider slot does not hold two
    // sets.
    saddle.reset();
    if (riders.empty()) {
        pony->takeOff("rider");
    } else {
        saddle = seat(*pony, "rider", "step06/" + std::string(riders), view());
    }
    // Looked up anew at each seating, because the former rider went with the old saddle. It ends
    // up null when the saddle is empty or the riders include no clip called nolie.
    currentBaby = saddle ? dynamic_cast<Clip*>(saddle.get()->find("nolie")) : nullptr;
}

void Step6_B::tellRides() {
    onTap("nolie", heroine.asks("fr_clickMe"), [this] {
        resetHint(heroine);
        horse1.show("up");
        currentBaby->show("normal");
    });
    script("Mc_UnicornHorseupwithnolie_141").at(2, cue("horse_whinny")).at(23, stop, &Step6_B::nolieGetSad);
    script("mc_Ponycopy2_2_158").at(10, [this](Clip& prancing) {
        // Frame 10 is met once in each pass: counts 1 and 2 let the pony prance on, and 3 stops
        // it.
        if (++loopCntH < 3) return;
        prancing.stop();
        nolieAskForDad();
    });

    // The hand comes to frame 2 when the hint is ready, and the tap below tests for that frame, so
    // she cannot be lifted before the hand points at her.
    heroine.whenReady("fr_dad", hand.shows(HandFrame{2}));
    onTap("nolie", heroine.asks("fr_dad") && hand.at(HandFrame{2}), [this] {
        heroine.serve();
        horse1.show("normal");
        seatRiders({});
        pick("Dnolie", "hitPlaceNolie", HandFrame{3});
        clip("Dnolie").show("tense");
    });
    onDrop("Dnolie", "hitPlaceNolie", heroine.wants("fr_dad") && hand.at(HandFrame{3}), [this] {
        hand.hide();
        currentBaby = &nolie2;
        reveal(nolie2, "tense");
        king.show("normal");
        kingHint.request("fr_clickMe", kBubbleOverKing);
        king.touchAsWhole();
    });

    onTap("king", kingHint.asks("fr_clickMe"), [this] {
        resetHint(kingHint);
        // Her own clip is blank during the hug; bothGetBackToPosition shows her and the king apart
        // again.
        nolie2.show("blank");
        king.show("hug");
    });
    script("_3_4dadnewdress4copygg_270").at(12, stop, holderTo("dontScare"));
    // Frame 3 zeroes loopCntK before frame 28 counts with it, so the comforting starts its count
    // afresh.
    script("_3_4dadnewdress4copykk_287")
        .at(
            3, [this] { loopCntK = 0; }, say("k_dnt_be_scared_you_are_my_brave_daughter"))
        .at(28, afterPasses(loopCntK, 4, {}, playFrom("playA1")))
        .at(30, stop, holderTo("backToPlace"));
    script("_3_4dadnewdress4copy3gfd_296").at(8, stop, &Step6_B::bothGetBackToPosition);

    onTap("king", kingHint.asks("fr_clickMe2"), [this] {
        kingHint.serve();
        // Both standing clips go blank because the single copy Dboth stands for the two of them
        // while they are carried.
        blank(king, nolie2);
        pick("Dboth", "hitPlaceHorse", HandFrame{4});
    });
    onDrop("Dboth", "hitPlaceHorse", kingHint.wants("fr_clickMe2") && hand.at(HandFrame{4}), [this] {
        hand.hide();
        horse1.show("goOut");
        seatRiders("riderBoth");
        playEffects("horse_walk1");
    });

    // Out of the meadow and round it in the distance, and back.
    script("Bothgoout_223").at(50, stop, [this] {
        reveal(horse2, "comeIn");
        playEffects({"stop_horse_walk1", "horse_walk2"});
        // horse1 is hidden as well as blanked while horse2 crosses the distance. The next script
        // must therefore make it visible again besides showing its pose.
        horse1.setVisible(false);
        horse1.show("blank");
    });
    script("Bothcomein_225").at(100, stop, [this] {
        horse1.show("comeIn2");
        seatRiders("riderBoth");
        horse1.setVisible(true);
        playEffects({"stop_horse_walk2", "horse_walk1"});
        blank(horse2);
    });
    script("Bothgooutcopy_1_226").at(34, stop, [this] { horse1.show("settleDown"); });
    script("mc_Pony_settleDown_nolie_king_205").at(20, stop, &Step6_B::kingAskForFloor);
    script("Symbol18_163").at(15, [this](Clip& cheering) {
        // With a limit of 1 the first arrival at frame 15 already ends the cheer: the count goes
        // from 0 to 1, and 1 is not below 1. A higher limit would repeat it.
        if (++loopCntH < 1) return;
        cheering.stop();
        loopCntH = 0;
        nolieHurrayDone();
    });

    namedAtRunTime("king2");  // he is seated in the saddle only for the ride
    // No hint guards this step, only the hand: nolieHurrayDone shows frame 5, and picking the king
    // up moves it to 6 for the drop.
    onTap("king2", hand.at(HandFrame{5}), [this] {
        pick("Dking", "hitPlaceKing", HandFrame{6});
        horse1.show("withNolie");
        // Swaps the pair for the princess alone, so the king is not in the saddle and in the hand
        // at once. currentBaby moves to the newly seated rider.
        seatRiders("riderNolie");
    });
    onDrop("Dking", "hitPlaceKing", hand.at(HandFrame{6}), [this] {
        hand.hide();
        reveal(king, "normal");
        kingHint.request("fr_clickOnHorse");
        // Now the pony itself is the target, so it takes touches as a whole, unlike the steps
        // where its rider is tapped.
        horse1.touchAsWhole();
    });
    onTap("horse1", kingHint.asks("fr_clickOnHorse"), [this] {
        horse1.show("goOutNolie");
        playEffects("horse_walk1");
        king.show("lookAtHorse");
        resetHint(kingHint);
    });

    // Her own ride, the king watching.
    script("Bothgooutcopy_228").at(51, stop, [this] {
        reveal(horse2, "comeInNolie");
        playEffects({"stop_horse_walk1", "horse_walk2"});
        horse1.setVisible(false);
        horse1.show("blank");
    });
    // The king's poses are tied to frames of the riding clips, here and in the next script, so he
    // turns as she passes. Retiming a clip means moving these frames too.
    script("Bothcomeincopy_230").at(37, turns(king, "normal")).at(76, stop, [this] {
        horse1.show("comeIn2Nolie");
        seatRiders("riderNolie");
        horse1.setVisible(true);
        playEffects({"stop_horse_walk2", "horse_walk1"});
        blank(horse2);
    });
    script("Bothgooutcopy2_232").at(19, turns(king, "lookAtHorse")).at(34, stop, [this] {
        horse1.show("settleDownNolie");
    });
    script("mc_Pony_settleDown_nolie_234").at(20, stop, &Step6_B::nolieCame);
    script("dadnormalD1_2_297").at(3, say("k_bravo")).at(30, stop, &Step6_B::jasmineArrives);
}

void Step6_B::nolieGetSad() {
    horse1.show("withNolie2");
    currentBaby->show("tense");
    playEffects("tense");
}

void Step6_B::nolieAskForDad() {
    // The prancing leaves the counter at 3, and the cheer after the ride together counts with it
    // too.
    loopCntH = 0;
    horse1.show("withNolie");
    currentBaby->show("tense");
    heroine.request("fr_dad");
    horse1.setChildrenTouchable(true);
}

void Step6_B::bothGetBackToPosition() {
    nolie2.show("normal");
    king.show("normal");
    kingHint.request("fr_clickMe2");
    king.touchAsWhole();
}

void Step6_B::kingAskForFloor() {
    playEffects("stop_horse_walk1");
    horse1.show("hurrayLaugh");
    currentBaby->show("hurray");
    // king2 exists only among the riders in the saddle, so he is reached through it, and only if
    // someone is seated.
    if (saddle) saddle.get()->clip("king2").show("laugh");
    playEffects({"hurray", "kingLaugh"});
}

void Step6_B::nolieHurrayDone() {
    nolie2.show("normal");
    horse1.show("withBoth");
    hand.show(HandFrame{5});
}

void Step6_B::nolieCame() {
    blank(horse2);
    // The distant rides are over, so horse2 leaves the scene for good; a further ride could not
    // use it.
    horse2.remove();
    playEffects({"stop_horse_walk1", "stop_horse_walk2"});
    horse1.show("withNolie");
    currentBaby->show("clap");
    king.show("clap");
    playEffects("clap");
    // They clap for the length of the happy pause, then bravo() stops the sound and shows the
    // king's call. The end of that clip brings Jasmine.
    happyPause(king, &Step6_B::bravo);
}

void Step6_B::bravo() {
    playEffects("stopClap");
    currentBaby->show("lookAtDad");
    king.show("bravo");
}

}  // namespace nolie

// A knock: the princess comes in with her flower pot, which is put on its table. Then she rides the swing
// and the bicycle, the first of the two by chance and the other where the hand leads, and is taken to her
// dressing spot in front of the wardrobe.

#include "steps/step06/dressup_room.h"

namespace nolie {

void Step6_C::tellWarmup() {
    script("knockStep3B_636").at(5, cue("knock"), hand.shows(HandFrame{2})).at(55, playFrom(2));
    onTap("doorMC", hand.at(HandFrame{2}), &Step6_C::openDoor);
    script("comeincopy_1_581").at(9, stop, &Step6_C::nolieCameInside);

    onTap("hitPlaceFlowerPot", heroine.asks("fr_keepFlower"), [this] {
        disarm(child("hitPlaceFlowerPot"));
        // The copy is drawn at the size of the pot in her arms, not of the spot that is tapped.
        pick("DflowerPot", "hitPlaceKeepFlowerPot", HandFrame{3}, TakenFrom{});
        nolie2.show("normal");
        heroine.reassure();
    });
    onDrop("DflowerPot", "hitPlaceKeepFlowerPot", heroine.asks("fr_keepFlower") && hand.at(HandFrame{3}),
           [this] {
               resetHint(heroine);
               reveal(flowerPot, "pot");
               nolie2.show("normal");
               randomActivity();
           });

    for (const char* ride : {"fr_swing", "fr_cycle"}) {
        onTap("nolie2", heroine.asks(ride), [this, ride] {
            nolie2.ignoreTouch();
            resetHint(heroine);
            const bool swing = std::string_view(ride) == "fr_swing";
            pick("Dnolie", swing ? "hitPlaceSwing" : "hitPlaceCycle", HandFrame{swing ? 4 : 6});
            blank(nolie2);
            nolie2.remove();
            currentBaby = nullptr;
        });
    }
    onDrop("Dnolie", "hitPlaceSwing", hand.at(HandFrame{4}), [this] {
        hand.hide();
        currentBaby = &nolie4;
        nolie4.show("swinging");
        heroine.forget();
    });
    script("mc_nolie_swinging_588")
        .at(2, cue("stop_rocking_chair"), cue("rocking_chair"))
        .at(17, [this](Clip& swinging) {
            if (++loopCntH < 4) return;
            swinging.stop();
            nolie4.show("stopping_swing");
        });
    script("Symbol8copyhi_604")
        .at(2, cue("stop_rocking_chair"), cue("rocking_chair"))
        .at(24, [this](Clip& slowing) {
            if (++loopCntH < 4) return;
            slowing.stop();
            swingDoneF();
        });
    onDrop("Dnolie", "hitPlaceCycle", hand.at(HandFrame{6}), [this] {
        hand.hide();
        currentBaby = &nolie3;
        nolie3.show("ride");
        playEffects("bicycle");
        heroine.forget();
    });
    script("Symbol49_607").at(54, stop, &Step6_C::cycleDoneF);

    // She sits on the swing and on the bicycle only once she has been put there.
    namedAtRunTime("swingNolie");
    namedAtRunTime("cycleNolie");
    onTap("swingNolie", hand.at(HandFrame{5}), [this] { takeOffRide(nolie4); });
    onTap("cycleNolie", hand.at(HandFrame{7}), [this] { takeOffRide(nolie3); });
    onDrop("Dnolie", "hitPlaceNolie", hand.at(HandFrame{8}), &Step6_C::atDressingSpot);
}

void Step6_C::openDoor() {
    hand.hide();
    blank(knockMC);
    knockMC.remove();
    doorMC.ignoreTouch();
    doorMC.clip("door").show("open");
    playEffects("doorOpen");
    doorMC.clip("nolie1").remove();
    currentBaby = &nolie2;
    reveal(nolie2, "comeInside");
    playEffects("char_appear");
}

void Step6_C::nolieCameInside() {
    doorMC.clip("door").show("close");
    playEffects("doorClose");
    nolie2.show("normal_flower");
    heroine.request("fr_keepFlower", kBubbleByPot);
    arm(child("hitPlaceFlowerPot"));
}

void Step6_C::randomActivity() {
    nolie2.touchAsWhole();
    if (auto ride = activityArray1.draw()) heroine.request(*ride);
}

void Step6_C::swingDoneF() {
    nolie4.show("stop1");
    nolie4.setChildrenTouchable(true);
    child("nolie4.swingNolie").touchAsWhole();
    swingDone = true;
    hand.show(HandFrame{5});
}

void Step6_C::cycleDoneF() {
    playEffects("stop_bicycle");
    nolie3.setChildrenTouchable(true);
    child("nolie3.cycleNolie").touchAsWhole();
    cycleDone = true;
    hand.show(HandFrame{7});
}

void Step6_C::takeOffRide(Clip& ride) {
    pick("Dnolie");
    ride.show("blank");
    ride.ignoreTouch();
    currentBaby = nullptr;
    heroine.serve();
    const bool otherRideDone = &ride == &nolie4 ? cycleDone : swingDone;
    if (otherRideDone) {
        arm(child("hitPlaceNolie"));
        hand.show(HandFrame{8});
    } else if (&ride == &nolie4) {
        arm(child("hitPlaceCycle"));
        hand.show(HandFrame{6});
    } else {
        arm(child("hitPlaceSwing"));
        hand.show(HandFrame{4});
    }
}

}  // namespace nolie

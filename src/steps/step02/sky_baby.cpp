// A little cloud grows, and on it Didudu's magic turns Nolie into a baby. Vudaz takes her in his arms,
// and the last cloud carries them off to the castle.

#include "steps/step02/sky.h"

namespace nolie {

void Step2_A::tellGrowingCloud() {
    script("Symbol16copy3_111").at(45, holderTo("lookAtCloud"));
    script("Nolienormallookatcloud_87").at(11, afterPasses(loopCntH, 3, holderTo("surprised")));
    script("Noliesurprised_140").at(7, cue("surprise")).at(29, stop, &Step2_A::vudazAskForCloud);
    script("Symbol31_337").at(13, playFrom(2));

    onTap("otherCloud", vudazHint.asks("fr_cloud"),
          {answer(vudazHint, vudaz11, "normal"), &Step2_A::growCloud});

    // Didudu's bubble stays up while she is carried.
    onTap("nolie11", diduduHint.asks("fr_nolie"), [this] {
        nolie11.remove();
        pick("Dnolie", "hitPlaceKeepNolie", HandFrame{6});
    });
    onDrop("Dnolie", "hitPlaceKeepNolie", hand.at(HandFrame{6}), &Step2_A::putNolieOnCloud);
}

void Step2_A::vudazAskForCloud() {
    allShow("normal");
    vudazHint.request("fr_cloud", {116.85F, 305});
}

void Step2_A::growCloud() {
    otherCloud.show(1);
    scope.tween(otherCloud, 2).scale(1.5F).then([this] { diduduAskForNolie(); });
}

void Step2_A::diduduAskForNolie() {
    otherCloud.show("float");
    allShow("normal");
    diduduHint.flipBubble(Axis::X);
    diduduHint.request("fr_nolie", {35.85F, 316.75F});
}

void Step2_A::putNolieOnCloud() {
    resetHint(diduduHint);
    step.currentHair = "two";
    currentBaby = &nolie2;
    allShow("normal");
    diduduHint.request("fr_tapOnDidudu");
}

// Didudu keeps conjuring until the hidden effect, which she sets off as she shrinks, lets him finish.
void Step2_A::tellTurning() {
    onTap("didudu11", diduduHint.asks("fr_tapOnDidudu"), answer(diduduHint, didudu11, "magic"));
    script("Didudumagic_318")
        .at(5, cue("spark"))
        .at(9, cue("magic"), turns(nolie2, "goBack"))
        .at(16, playFrom("loop"))
        .at(24, stop, &Step2_A::nolieTurnedIntoBaby);
    script("Nolienormalcopy2_89").at(11, afterPasses(loopCntH, 4, holderTo("turnsIntoBaby")));
    script("Nolienormalcopy3_141")
        .at(6, cue("convertBaby"), [this] { magicEffect.show(1); })
        .at(13, playFrom("ani1"));
    script("Effect_68").at(2, cue("turnIntoBaby")).at(5, stop, [this] {
        didudu11.clip("didudu").playFrom("ani1");
    });
}

void Step2_A::nolieTurnedIntoBaby() {
    magicEffect.remove();
    blank(nolie2);
    reveal(baby, 1);
    vudaz11.show("normal");
    didudu11.show("normal");
    vudazHint.request("fr_baby", {119.85F, 308});
}

void Step2_A::tellLastRide() {
    onTap("baby", vudazHint.asks("fr_baby"), [this] {
        lift(vudazHint, baby);
        hand.show(HandFrame{8});
        pick("Dbaby");
        vudaz11.show("handsUp");
    });
    onDrop("Dbaby", "vudaz11", hand.at(HandFrame{8}),
           {[this] { loopCntW = 0; }, answer(vudazHint, vudaz11, "normal_baby"), cue("vudazLaugh")});
    script("Vudaznormalfetus_172").at(9, countPass(loopCntW), onPass(loopCntW, 2, &Step2_A::wannaGo));

    onTap("lastCloud", hand.at(HandFrame{7}), &Step2_A::rideAway);
}

void Step2_A::wannaGo() {
    hand.show(HandFrame{7});
    lastCloud.touchAsWhole();
    lastCloud.show("awake");
}

// The dwarfs keep their places on the cloud; with one goal for all, they would slide into each other.
void Step2_A::rideAway() {
    hand.hide();
    lastCloud.show("flying");
    didudu11.show("wave");
    const float way = 900 - lastCloud.x();
    for (Clip* rider : {&didudu11, &vudaz11}) scope.tween(*rider, 5).x(rider->x() + way);
    scope.tween(lastCloud, 5).x(900).then([this] { onCloudFinish(); });
}

void Step2_A::onCloudFinish() {
    step.currentLevel = 2;
    playEffects("stopNight");
    showLevelUp();
}

}  // namespace nolie

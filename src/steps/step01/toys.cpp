// The ball, the duck, the helicopter and the lamp answer a tap at any time, once they are at rest.

#include "steps/step01/bedroom.h"

namespace nolie {
namespace {

// Lets the bedroom toys answer a tap and come back to rest by themselves. The ball, the duck and
// the helicopter take a tap only on frame 1; the tap shows another frame, whose script counts its
// passes and returns the toy to frame 1, ready again. The lamp also ignores touch during its
// surprise, so whatever ends the surprise, a clip script or countSnow, has to give the touch back.
constexpr int kSnowFrames = 30;

}  // namespace

void Step1_A::tellToys() {
    onTap("ball", showing(ball, 1), [this] { ball.show(random().range(2, 3)); });
    script("ball2_340").at(3, afterPasses(ballCnt, 4, holderTo(1)));
    script("ball3_341").at(6, cue("ball")).at(9, afterPasses(ballCnt, 1, holderTo(1)));

    onTap("duck", showing(duck, 1), {cue("duck"), [this] { duck.show(2); }});
    script("duck2copy_181").at(4, afterPasses(duckCnt, 4, holderTo(1)));

    onTap("helicopter", showing(helicopter, 1), [this] {
        playEffects("stopHelicopter");
        helicopter.show(random().range(2, 3));
        if (helicopter.frame() == 2) playEffects("helicopter");
    });
    script("helicopetrrfly_176").at(7, afterPasses(helicopterCnt, 4, {cue("stopHelicopter"), holderTo(1)}));
    script("helicopetrr_179").at(4, afterPasses(helicopterCnt, 4, holderTo(1)));

    // Snow leaves the lamp on frame 1, so the frame alone would not show that it is busy.
    onTap(
        "lightMC", showing(lightMC, 1) && [this] { return !snow; }, &Step1_A::lampSurprise);
    script("lamppp_168").at(4, afterPasses(lightCnt, 2, {[this] { lightMC.touchAsWhole(); }, holderTo(1)}));
    const auto endLightEffect = [this] {
        lightMC.touchAsWhole();
        lightEffect.show(step.LightOff ? "off" : "blank");
    };
    script("Symbol27copy_3").at(8, stop, endLightEffect);
    script("Symbol28copy_7").at(6, stop, endLightEffect);
}

void Step1_A::lampSurprise() {
    lightMC.ignoreTouch();
    // Draws 2 and 3 become frames 1 and 2 of lightEffect; 1, 6, 7 and 8 fall through to the
    // flicker.
    switch (const int surprise = random().range(1, 8)) {
        case 2:
        case 3:
            reveal(lightEffect, surprise - 1);
            playEffects("moon");
            break;
        case 4:
            startSnow(step.isBalloon);
            playEffects("moon");
            break;
        case 5:
            startSnow(step.isHeart);
            playEffects("hearts");
            break;
        default:  // it only flickers
            lightMC.show(2);
            playEffects("light");
    }
}

void Step1_A::startSnow(bool& kind) {
    // Set before the flakes are made, because their frame and drift are read from step.isBalloon;
    // a heart leaves that false and gets frame 1, falling.
    kind = true;
    snow.emplace(child("snowMC"),
                 Snow::Flakes{.symbol = "step01/Snowflake",
                              .frame = step.isBalloon ? 2 : 1,
                              .drift = step.isBalloon ? Snow::Drift::rising : Snow::Drift::falling});
    effectCntr = 0;
}

void Step1_A::countSnow() {
    // The count rises only while there is snow: calls 1 to 29 return here, and the 30th clears it.
    if (!snow || ++effectCntr < kSnowFrames) return;
    snow.reset();
    step.isBalloon = step.isHeart = false;
    lightMC.touchAsWhole();
}

}  // namespace nolie

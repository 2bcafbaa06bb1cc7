// How the stand is laid out, and how its story begins.

#include "steps/step07/icecream_stand.h"

namespace nolie {

Step7_D::Step7_D(StepRunner& runner, Step7& state) : StepScene(runner, "Step7_D"), step(state) {
    tellWind();
    tellTreat();
    setScreen();
}

// The people at the stand, nolie4 and king4, are blanked and then taken out of the view;
// pairAtStand adds the same two back when the child sets them down. Until then king3 and nolie5
// play the parts.
void Step7_D::setScreen() {
    blank(witch4, king3, king4, nolie4, nolie5, heartAnim, love1, love2);
    for (int kid = 1; kid <= 4; ++kid) blank(clip("kid" + std::to_string(kid)));
    for (const char* area : {"hitCone", "hitNolie2", "hitNolie", "hitPlaceKeepBoth"})
        child(area).ignoreTouch();
    for (const char* icecream : {"icecream11", "icecream21", "icecream31"}) clip(icecream).show("blank");
    marryGoRound.show("with_nolie_rotate");
    marryGoRound.clip("nolie").show("nolie");
    currentWitch = &witch4;
    reveal(witch4, "normal_cone");
    currentKing = &king3;
    reveal(king3, "normal");
    nolie4.remove();
    king4.remove();
}

// The first request opens the chain that tellWind registered: a tap on the lady answers w_witch1.
// Her bubble is mirrored before it is shown.
void Step7_D::decideFirstAction() {
    witch4.touchAsWhole();
    witchHint.bubble().setScale(-1, 1);
    witchHint.request("w_witch1", {230, 165});
}

}  // namespace nolie

// How the sky is laid out, and how the three walk from one stretch of it to the next.

#include "steps/step02/sky.h"

namespace nolie {
namespace {

/// The passing cloud fills the stage this many frames after it sets out.
constexpr float kFramesToCover = 9;

}  // namespace

Step2_A::Step2_A(StepRunner& runner, Step2& state) : StepScene(runner, "Step2_A"), step(state) {
    step.currentHair = "one";
    blank(magicEffect, nolie2, baby, rainbow, nolie11, didudu11, vudaz11, nolie3, didudu3, vudaz3);
    for (Node* scenery : {&barMC, &sCloud1, &sCloud2, &cloud3, &child("cloudnn"), &child("passingCloud")}) {
        scenery->ignoreTouch();
    }
    for (Clip* whole :
         {&cloudMC, &otherCloud, &nolie1, &vudaz, &didudu, &didudu3, &nolie11, &didudu11, &baby}) {
        whole->touchAsWhole();
    }

    tellArrival();
    tellBarWalk();
    tellRainbowMagic();
    tellRainbowJumps();
    tellGrowingCloud();
    tellTurning();
    tellLastRide();
}

void Step2_A::decideFirstAction() { hand.show(HandFrame{2}); }

void Step2_A::onEnter() {
    if (walk) walkOn();
}

void Step2_A::allShow(std::string_view label) {
    for (Clip* traveller : {currentBaby, currentVudaz, currentDidudu}) reveal(*traveller, label);
}

void Step2_A::setOff(Walk way) {
    walk = std::move(way);
    // Didudu goes in first because walkOn measures the way left from the front walker.
    for (Clip* traveller : {currentDidudu, currentVudaz, currentBaby})
        walk->walkers.emplace_back(scope, *traveller);
    allShow("walk");
}

void Step2_A::walkOn() {
    for (Glide& walker : walk->walkers) walker.step({walk->pace, 0});
    // The bar and the background move only while barMC is on stage; elsewhere just the travellers
    // do.
    if (barMC.onStage()) {
        bar.step({2.8F, 0});
        background.step({-1, 0});
    }

    const float wayLeft = walk->mark - walk->walkers.front().at().x;
    const bool leavingStage = walk->mark >= kStage.width;
    // At a pace of 4 the cloud sets out with 36 left to walk, so that it covers the stage as they
    // reach the mark. The test for frame 1 keeps it from being started again on the following
    // frames.
    if (leavingStage && wayLeft <= kFramesToCover * walk->pace && passingCloud.frame() == 1)
        passingCloud.playFrom(2);
    // The walk is emptied before arrive is called, so arrive may set off a new one without having
    // it cleared afterwards.
    if (wayLeft <= 0) (this->*std::exchange(walk, std::nullopt)->arrive)();
}

void Step2_A::comeIn(std::string_view label, float vudazX) {
    bgMC.nextFrame();
    // The places go to the current travellers, so a caller that changes clips for the new stretch
    // must switch those pointers first.
    currentBaby->setX(184.35F);
    currentVudaz->setX(vudazX);
    currentDidudu->setX(49.4F);
    allShow(label);
}

}  // namespace nolie

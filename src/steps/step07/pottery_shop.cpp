// How the shop is laid out for each of its two visits, and what both share: the wheel and the pot.

#include "steps/step07/pottery_shop.h"

namespace nolie {
namespace {

/// The point of the pot maker's close-up that lies on a pot clip's origin.
constexpr Point kPotMakersOrigin{400.4F, 272.95F};

}  // namespace

Step7_A::Step7_A(StepRunner& runner, Step7& state) : StepScene(runner, "Step7_A"), step(state) {
    tellWheel();
    if (step.currentLevel == 3) {
        tellFinishedPot();
    } else {
        tellMagic();
        tellVisit();
    }
    setScreen();
}

void Step7_A::setScreen() {
    blank(guard, witch1, witch2, witch3, witch5, king1, king2, king3, nolie1, nolie2, nolie3, nolie5, horse,
          potEffect, pot, ladyHands, princessHands);
    ladyHands.ignoreTouch();
    princessHands.ignoreTouch();
    for (int kid = 1; kid <= 4; ++kid) blank(clip("kid" + std::to_string(kid)));
    magicalPot.ignoreTouch();
    for (const char* copy : {"Dboth", "Dnolie", "Dboth1", "Dwitch", "DmagicalPot"})
        child(copy).setVisible(false);
    curtain.show("close");
    if (step.currentLevel == 3) {
        openWithFinishedPot();
    } else {
        openWithWitch();
    }
}

void Step7_A::openWithWitch() {
    for (int kid = 1; kid <= 4; ++kid) clip("kid" + std::to_string(kid)).remove();
    nolie5.remove();
    marryGoRound.show("without_nolie");
    currentWitch = &witch1;
    reveal(witch1, "normal");
    witch1.touchAsWhole();
}

void Step7_A::openWithFinishedPot() {
    for (Clip* gone : {&potEffect, &guard, &horse, &king1, &nolie1, &witch1, &witch2, &witch5})
        gone->remove();
    for (const char* gone : {"hitPlaceKeepWitch", "hitPlaceKeepBoth", "Dboth1", "Dwitch", "DmagicalPot"})
        child(gone).remove();
    marryGoRound.show("empty_game");
    for (int kid = 1; kid <= 4; ++kid) reveal(clip("kid" + std::to_string(kid)), "jump");
    reveal(magicalPot, 2);
    currentWitch = &witch3;
    reveal(witch3, "normal");
    currentKing = &king2;
    reveal(king2, "normal");
    currentBaby = &nolie3;
    reveal(nolie3, "normal_pot");
    showFinishedPot(nolie3.clip("pot"));
    blank(soil);
}

void Step7_A::decideFirstAction() {
    if (step.currentLevel == 3) {
        kingHint.request("k_clickMe", {575, 140});
        king2.touchAsWhole();
    } else {
        witchHint.request("fr_clickMe", {635, 205});
    }
}

// The wheel turns while somebody makes a pot on it, and rests once the turn after that is done.
void Step7_A::tellWheel() {
    script("mc_wheelspin_444").at(1, stop).at(7, [this](Clip& spin) {
        const bool witchMakes = currentWitch && currentWitch->label() == "make_pots_loop";
        const bool heroineMakes = currentBaby && currentBaby->label() == "make_pot";
        if (witchMakes || heroineMakes) spin.playFrom(2);
    });
}

void Step7_A::shapeClay(Clip& potter, Clip& arms, std::string_view pose) {
    reveal(potter, pose);
    reveal(arms, pose);
}

void Step7_A::showFinishedPot(Clip& potClip) {
    potClip.show(step.currentPot);
    potClip.clip("pot").show(step.currentDesign);
    showPainting(step.readyPot, potClip.child("mask1"), kPotMakersOrigin);
}

}  // namespace nolie

// The two say grace, eat, drink, and thank each other.

#include "steps/step02/dinner.h"

namespace nolie {
namespace {

/// Takes this pass's bite from the plate.
Beat bite(Clip& plate, const int& passes) {
    // The counter is read when the beat runs, before frame 43 counts the pass: 0, 1 and 2 give
    // bites 1, 2 and 3. The cap holds the picture at 3 if the count goes further.
    return [&plate, &passes] { plate.puppet()->wear("bites", std::to_string(std::min(passes + 1, 3))); };
}

}  // namespace

void Step2_B::tellMeal() {
    onAnyTap({"king1", "queen"}, kingHint.asks("fr_pray"),
             {answer(kingHint, king1, "pray"), turns(queen, "pray")});
    script("dadthink_prayer_413").at(13, afterPasses(loopCntQ, 4, &Step2_B::prayDone));

    onAnyTap({"king1", "queen"}, queenHint.asks("fr_clickUs"), &Step2_B::startEating);
    script("DadNormalSit_eat_415")
        .at(6, bite(clip("kingFoodPlate"), loopCntK))
        .at(43, afterPasses(loopCntK, 3, &Step2_B::foodEatingDone));
    // She only counts her passes, for the bites; the king's third pass ends the meal for both.
    script("MomNormalSit4_eating_459")
        .at(3, bite(clip("queenFoodPlate"), loopCntQ))
        .at(43, countPass(loopCntQ));

    // She sips on until he has his juice too.
    script("MomNormalSit4_juice_463")
        .at(17,
            [this](Clip& sipping) {
                // Her sips count only while the king drinks too. Until then, and on counted passes
                // 1 and 2, she loops back to ani1; on the third the clip runs on to frame 19,
                // which ends the drinking.
                if (king1.shows("drink") && ++loopCntQ >= 3) {
                    loopCntQ = 0;
                } else {
                    sipping.playFrom("ani1");
                }
            })
        .at(19, stop, &Step2_B::juiceDrinkingDone);
}

void Step2_B::prayDone() {
    // The prayer counted in loopCntQ, and a count left over would make her first bite too large.
    loopCntK = loopCntQ = 0;
    bothShow("normal");
    queenHint.request("fr_clickUs");
}

void Step2_B::startEating() {
    resetHint(queenHint);
    for (Node* thing : tableware) thing->setVisible(false);
    bothShow("eating");
    playEffects("mixEat");
}

void Step2_B::foodEatingDone() {
    playEffects("stopMixEat");
    for (Node* thing : tableware) thing->setVisible(true);
    // The label is built from the dish that was served, so food2 becomes food2Pices.
    for (const Diner& diner : diners) diner.plate.show(diner.foodItem + "Pices");
    loopCntK = loopCntQ = 0;
    bothLaugh("laugh", [this] {
        // Must be set before the maid walks in, because maidCame chooses her request by it.
        step.currentItem = "juice";
        bothShow("normal");
        walkMaid("in");
    });
}

void Step2_B::juiceDrinkingDone() {
    reveal(juiceGlass1, "empty");
    reveal(juiceGlass2, "empty");
    king1.show("lookAtQueen");
    queen.show("delicious");
}

void Step2_B::tellThanks() {
    // The thanks run as a chain: the queen's clip turns the king to his answer at frame 55, his
    // thanks turn her to hers at frame 93, and the end of hers makes him ask to sit beside her.
    script("Mom_ddd11_465").at(3, say("delicious")).at(55, turns(king1, "yes"), holderTo("lookAtKing"));
    script("DadLetMeBringSomeFood_Step4_403")
        .at(3, say("thankuHoney"))
        .at(93, turns(queen, "yes"), holderTo("lookAtQueen"));
    script("Mom_yes_466").at(2, say("ohYes")).at(37, stop, &Step2_B::kingAskForQueen);
}

void Step2_B::kingAskForQueen() {
    bothShow("normal");
    // This request is what lets king1 be tapped and carried in tellSurprise.
    kingHint.request("fr_queen");
}

}  // namespace nolie

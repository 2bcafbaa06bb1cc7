// Five children board the merry-go-round at the stops of its first turn; the handle starts the ride.

#include "steps/step07/merry_go_round.h"
#include "steps/step07/carried.h"

namespace nolie {
namespace {

constexpr HandFrame kHandOnBoarding{7};
constexpr HandFrame kHandOnHandle{8};
// The frames on which the ride can wait for a child: frame 1 and the four whose handlers call
// stopAt in tellRound. pickChild compares the current frame with this list, so a stop moved there
// must be moved here too.
const std::vector<int> kStops{1, 9, 16, 25, 34};

}  // namespace

Step7_C::Step7_C(StepRunner& runner, Step7& state) : StepScene(runner, "Step7_C"), step(state) {
    iconMC.show("blank");
    // Blank marks a free horse: seatChild looks for it, and horseChar starts with the same word,
    // so showChar leaves empty horses alone.
    for (int horse = 1; horse <= kHorses; ++horse)
        roundMC.clip("horse" + std::to_string(horse)).show("blank");
    handle1.setVisible(false);
    handle1.ignoreTouch();
    child("hitPlaceKeepChar").ignoreTouch();
    tellRound();
}

void Step7_C::decideFirstAction() {
    showHandPointer = true;
    showHandPointerCntr = 0;
}

// The horses further back are drawn first, so that no horse behind covers a rider in front. A horse on
// the near half of the turn, below the middle of the ride, has the foot of its pole in front of it.
void Step7_C::drawHorsesByDepth() {
    std::vector<Node*> horses;
    float middle = 0;
    for (int horse = 1; horse <= kHorses; ++horse) {
        horses.push_back(&roundMC.child("horse" + std::to_string(horse)));
        middle += horses.back()->toStage().origin().y / kHorses;
    }
    // Stage y grows downward, so the horse with the largest y is raised last and ends on top;
    // horses at equal height keep their numbered order.
    std::ranges::stable_sort(horses, {}, [](const Node* horse) { return horse->toStage().origin().y; });
    for (Node* horse : horses) {
        horse->raise();
        if (Node* pole = horse->find("shaft")) pole->setVisible(horse->toStage().origin().y > middle);
    }
}

// Now and then the hand points at one of the children who still wait.
void Step7_C::onEnter() {
    drawHorsesByDepth();
    if (!showHandPointer || dragObject()) return;
    if (showHandPointerCntr == 20) showHandPointerF();
    // The hand comes up at count 20 and goes at 40. There the count falls to 0 and leaves this
    // call as 1, so the cycle takes 40 calls.
    if (showHandPointerCntr >= 40) {
        showHandPointerCntr = 0;
        hand.hide();
    }
    ++showHandPointerCntr;
}

void Step7_C::tellRound() {
    script("marrygo_570")
        .at(1, &Step7_C::showChar,
            [this](Clip& round) {
                // loopCnt stays 0 until frame 40 has been reached, so the ride waits here before
                // its first turn and runs through on later ones.
                if (loopCnt == 0) round.stop();
            })
        .at(5, &Step7_C::showChar)
        .at(6, &Step7_C::showChar)
        .at(9,
            [this](Clip& round) {
                stopAt(round, true);
                showChar();
                showHandP();
            })
        .at(12, &Step7_C::showChar)
        .at(13, &Step7_C::showChar)
        .at(16,
            [this](Clip& round) {
                stopAt(round, true);
                showHandP();
            })
        .at(19, &Step7_C::showChar)
        .at(20, &Step7_C::showChar)
        .at(22, &Step7_C::showChar)
        .at(25,
            [this](Clip& round) {
                stopAt(round, true);
                showHandP();
            })
        .at(28, &Step7_C::showChar)
        .at(31, &Step7_C::showChar)
        .at(32, &Step7_C::showChar)
        .at(34,
            [this](Clip& round) {
                stopAt(round, false);
                showHandP();
            })
        .at(36, &Step7_C::showChar)
        .at(37, &Step7_C::showChar)
        .at(40, [this] {
            loopCnt = 1;
            showChar();
        });

    // The handlers hold their own copy of the name. pickChild erases that name from handArray,
    // which would spoil a reference into the array.
    for (const std::string& name : handArray) {
        onTap(
            name, [this] { return !dragObject(); }, [this, name] { pickChild(name); });
        onDrop("D" + name, "hitPlaceKeepChar", hand.at(kHandOnBoarding),
               [this, name] { seatChild("D" + name); });
    }
    script("Symbol120_625").at(7, stop, &Step7_C::iconCame);
    onTap("handle1", hand.at(kHandOnHandle), &Step7_C::pullHandle);
    script("Symbol82_628").at(1, stop).at(45, stop, &Step7_C::backToMainScreen);
}

// While the first turn lasts, the ride waits at each stop for the next child.
void Step7_C::stopAt(Clip& round, bool pointAgain) {
    if (loopCnt != 0) return;
    round.stop();
    if (!pointAgain) return;
    showHandPointer = true;
    showHandPointerCntr = 0;
}

// The waiting child kayla gives way to the draggable copy Dkayla, and seatChild later shows the
// horse under that longer name.
void Step7_C::pickChild(const std::string& name) {
    clip(name).remove();
    pick("D" + name, carnival::kAsDrawn);
    arm(child("hitPlaceKeepChar"));
    showHandPointer = false;
    showHandPointerCntr = 0;
    hand.hide();
    // Only a ride that stands still can be boarded.
    const bool atStop = !roundMC.playing() && std::ranges::count(kStops, roundMC.frame()) > 0;
    // A child picked up between stops, say at frame 20, gets no boarding hand yet; showHandP
    // brings it when the ride halts at 25.
    if (atStop) hand.show(kHandOnBoarding);
    std::erase(handArray, name);
}

void Step7_C::seatChild(const std::string& copy) {
    hand.hide();
    for (int horse = 1; horse <= kHorses; ++horse) {
        Clip& seat = roundMC.clip("horse" + std::to_string(horse));
        // The first blank horse takes the child: with horses 1 and 2 taken, the next goes to horse
        // 3 and is recorded at index 2, where showChar finds the rider again.
        if (!seat.shows("blank")) continue;
        seat.show(copy);
        horseChar[static_cast<std::size_t>(horse - 1)] = copy;
        break;
    }
    child(copy).remove();
    if (++dropCntr >= kHorses) {
        iconMC.setVisible(true);
        iconMC.setChildrenTouchable(true);
        iconMC.playFrom(1);
        return;
    }
    showHandPointer = true;
    roundMC.play();
}

void Step7_C::showChar() {
    for (int horse = 1; horse <= kHorses; ++horse) {
        Clip& seat = roundMC.clip("horse" + std::to_string(horse));
        const std::string& rider = horseChar[static_cast<std::size_t>(horse - 1)];
        if (!seat.shows(rider)) seat.show(rider);
    }
    if (dropCntr < kHorses) return;
    // Counts the calls made with all horses taken. If the fifth child boards at frame 34, the
    // calls at 36, 37 and 40 are the first three, so the cheer comes at 36 and the laugh at 40.
    ++laughCnt2;
    if (laughCnt2 == 1) playEffects("kidsHurray");
    if (laughCnt2 == 3) playEffects("allKidsLaugh");
}

void Step7_C::showHandP() {
    // Needed when the ride halts while a child is already being carried, since pickChild shows
    // this hand only for a ride at rest.
    if (!dragObject()) return;
    hand.show(kHandOnBoarding);
    showHandPointer = false;
    showHandPointerCntr = 0;
}

void Step7_C::showHandPointerF() {
    if (handArray.empty()) return;
    hand.show(random().pick(handArray));
}

void Step7_C::iconCame() {
    handle1.setVisible(true);
    handle1.touchAsWhole();
    hand.show(kHandOnHandle);
}

void Step7_C::pullHandle() {
    // One pull is enough, so the handle takes no touches once the ride starts.
    handle1.ignoreTouch();
    handle1.show("pulled");
    roundMC.play();
    hand.hide();
    iconMC.clip("icon1.bar").play();
}

void Step7_C::backToMainScreen() {
    iconMC.setVisible(false);
    handle1.setVisible(false);
    for (int horse = 1; horse <= kHorses; ++horse) {
        roundMC.clip("horse" + std::to_string(horse) + ".cChar").show("yeah");
    }
    dad3.show("laugh");
    happyPause(dad3, [this] {
        playEffects("stopRound2");
        step.currentLevel = 5;
        showLevelUp();
    });
    playEffects({"kidsHurray", "kingLaugh"});
}

}  // namespace nolie

// Pop the balloons and catch the letters of the name. Each letter caught wins back a little time.

#include "steps/step04/balloons.h"

namespace nolie {
namespace {

/// The bar moves on this often.
constexpr int kFramesPerStep = 25;
/// What a caught letter wins back.
constexpr int kStepsBack = 5;

/// The balloons, the float clip of each, its last frame, its letter (mixed, and not in the name's
/// order), and where on its way it is when the game begins, so that they do not rise in a row.
struct Float {
    const char* name;
    const char* symbol;
    int lastFrame;
    char letter;
    int startFrame;
};
// A letter of 0 marks a balloon that pops but fills no slot; four of the eleven are such. 'l' is
// there twice, because the name needs two.
constexpr Float kFloats[] = {
    {"oneMC", "Symbol41_424", 160, 'a', 1},       {"twoMC", "Symbol41copy_450", 106, 'l', 20},
    {"threeMC", "Symbol42_428", 120, 'v', 1},     {"fourMC", "Symbol43_431", 122, 'i', 60},
    {"fiveMC", "Symbol43copy_448", 138, 'e', 35}, {"sixMC", "Symbol44_434", 123, 'l', 80},
    {"sevenMC", "Symbol45_438", 126, 'r', 10},    {"eightMC", "Symbol46_441", 135, 0, 50},
    {"nineMC", "Symbol46copy_452", 96, 0, 25},    {"tenMC", "Symbol47_444", 124, 0, 70},
    {"elevenMC", "Symbol48_447", 131, 0, 45},
};

}  // namespace

Step4_D::Step4_D(StepRunner& runner, Step4& state)
    : StepScene(runner, "Step4_D", {.firstBeat = Frames{10}}), step(state) {
    // The order has to follow kName, because emptySlotFor uses one index for both: index 0 is the
    // first 'l' and lMC, index 6 the last 'l' and l1MC.
    for (const char* slot : {"lMC", "iMC", "rMC", "aMC", "vMC", "eMC", "l1MC"}) slots.push_back(&clip(slot));
    for (const char* final : {"lMC2", "iMC2", "rMC2", "aMC2", "vMC2", "eMC2", "l1MC2"}) {
        Clip& letter = clip(final);
        // The finished name is there from the start but transparent, and nameFound fades it in.
        letter.setAlpha(0);
        letter.ignoreTouch();
        finalArray.push_back(&letter);
    }
    for (Clip* slot : slots) slot->ignoreTouch();
    timerMC.ignoreTouch();
    soundMC.ignoreTouch();

    // It stops at its end, and `setLettersAgain` may send it off again.
    script("Symbol46_441").at(135, stop);
    // The tap handlers below keep references to the elements. Without room for all of them up
    // front, a growing vector would move them and leave those references dangling.
    balloonArray.reserve(std::size(kFloats));
    for (const Float& each : kFloats) {
        Balloon& balloon = balloonArray.emplace_back(Balloon{clip(each.name), each.letter});
        balloon.clip.touchAsWhole();
        if (balloon.letter) balloon.clip.clip("mc.ltr").show(std::string(1, balloon.letter));
        if (each.startFrame > 1) balloon.clip.playFrom(each.startFrame);
        // A tap counts while the game is open: not after the bar's warning, not once the name is
        // complete, and not under the card.
        onTap(
            each.name, [this] { return !busy && !won && !levelFailed; },
            [this, &balloon] { popBalloon(balloon); });
        // A float that reaches its last frame starts the check of all the balloons, not just of
        // its own.
        script(each.symbol).at(each.lastFrame, &Step4_D::setLettersAgain);
    }
    // This is the float of the 'v' balloon. Each time it passes frame 40 the hand shows, until a
    // first balloon has been popped.
    script("Symbol42_428").at(40, [this] {
        if (!isFirstClicked) hand.show(HandFrame{2});
    });
    for (const char* body : {"mc_balloncopy2_442", "mc_balloncopy3_453"})
        script(body).at(1, stop).at(7, stop);

    script("happinesbar_454")
        .at(1, stop)
        .at(13,
            [this] {
                // Taps are refused from here on, so no letter can wind the bar back during its
                // last frames. The timer itself runs on and carries the bar to frame 16, where the
                // level fails.
                busy = true;
                if (isTimerOn) playEffects("timeOver");
            })
        .at(16, stop, &Step4_D::levelFailedF);
    script("Symbol59_466").at(1, stop).at(40, stop, &Step4_D::miniGameCompleted);

    onTap(
        "btnTryAgain", [this] { return levelFailed != nullptr; },
        [this] {
            story().universalStr() = "click";
            switchTo(4);
        });
}

void Step4_D::decideFirstAction() { isTimerOn = true; }

void Step4_D::onEnter() {
    // The only timer that the pause screen holds.
    if (!isTimerOn || story().paused()) return;
    // The count is tested before it is raised, so from 0 the bar moves on the 26th frame. That
    // frame leaves the count at 1, and later moves come 25 frames apart.
    if (timerCntr >= kFramesPerStep) {
        timerMC.nextFrame();
        timerCntr = 0;
    }
    ++timerCntr;
}

void Step4_D::popBalloon(Balloon& balloon) {
    Clip& body = balloon.clip.clip("mc");
    if (body.frame() == 1) {
        isFirstClicked = true;
        hand.hide();
        playEffects("balloon");
        body.playFrom(2);
    }
    // The balloon has popped by now, but without a letter, or with one whose slots are full, it
    // wins no time back.
    if (!balloon.letter) return;
    Clip* slot = emptySlotFor(balloon.letter);
    if (!slot) return;
    slot->show(2);
    // The bar goes back five frames but not past its first: from 9 to 4, from 3 to 1. The count
    // restarts too, so the new frame gets its full time.
    timerMC.show(std::max(1, timerMC.frame() - kStepsBack));
    timerCntr = 0;
    if (std::ranges::all_of(slots, [](const Clip* each) { return each->frame() == 2; })) nameFound();
}

// Takes the first match whose slot still shows frame 1. The first 'l' caught fills slot 0 and the
// second slot 6; a third finds none and gives null.
Clip* Step4_D::emptySlotFor(char letter) {
    for (std::size_t index = 0; index < kName.size(); ++index) {
        if (kName[index] == letter && slots[index]->frame() == 1) return slots[index];
    }
    return nullptr;
}

// `won` shuts off the taps and the stopped timer keeps the bar from running out while the name
// fades in. Each balloon is removed when its own fade has ended.
void Step4_D::nameFound() {
    won = true;
    isTimerOn = false;
    timerCntr = 0;
    playEffects("stopTimeOver");
    soundMC.playFrom(2);
    playEffects("name");
    for (Clip* letter : finalArray) scope.tween(*letter, 1).alpha(1).ease(Ease::BackOut);
    for (Balloon& balloon : balloonArray) {
        scope.tween(balloon.clip, 0.5F).alpha(0).ease(Ease::BackOut).then([&balloon] {
            balloon.clip.remove();
        });
    }
}

// Balloons still on their way are passed over. One that shows "end" gets its body whole again and
// its letter back, then rises from frame 2.
void Step4_D::setLettersAgain() {
    for (Balloon& balloon : balloonArray) {
        if (!balloon.clip.shows("end")) continue;
        Clip& body = balloon.clip.clip("mc");
        body.show(1);
        if (balloon.letter) body.clip("ltr").show(std::string(1, balloon.letter));
        balloon.clip.playFrom(2);
    }
}

void Step4_D::levelFailedF() {
    // A card that is already up stays the only one.
    if (levelFailed) return;
    // The pointer to the card, set below, now keeps the taps off in place of `busy`.
    busy = false;
    playEffects("stopTimeOver");
    levelFailed = &add("LevelFailed");
    levelFailed->setName("levelFailed");
}

void Step4_D::miniGameCompleted() {
    // Step4_B chooses its visit by this flag while it is being built, so it is set before the
    // scene changes.
    step.miniGameDone = true;
    switchTo(2);
}

}  // namespace nolie

// The chamber as it begins: empty, with knocking at the door.

#include "steps/step09/chamber.h"

namespace nolie {
namespace {

/// She turns tense once and stays so, without a sound, from waiting or from a missed drop.
Moods queenWaits() { return {{{"normal", "tense", 1, {}}}, {}}; }

}  // namespace

// What this scene's shared key asks of the form: only the queen waits, on her own bubble.
// Only the addresses of the scene's characters are taken here, as the form is made before them.
SharedKeyScene::Bubbles Step9_B::bubbles(Step9_B& scene) {
    return {.heroine = {},
            .currentHeroine = nullptr,
            .heroineMoods = {},
            .others = "hintWQ",
            .adults = {{"wq_", scene.currentWQ, queenWaits()}},
            .tenseOnMissedDrop = {{scene.currentWQ, queenWaits().ladder}},
            .withoutBubble = {"open_door", "click_mirror1", "click_mirror2", "click_huntsman"}};
}

Step9_B::Step9_B(StepRunner& runner, Step9& state)
    : SharedKeyScene(runner, "Step9_B", bubbles(*this),
                     {.firstBeat = Frames{10}, .patience = Frames{40}, .happyPause = Frames{20}}),
      step(state) {
    setScreen();
    staysOnPointer({"Dqueen", "Dhuntsman"});
    script("Symbol2copy8_183").at(12, stop, &Step9_B::doorOpened);
    tellArrival();
    tellPotion();
    tellMirror();
    tellHuntsman();
}

void Step9_B::setScreen() {
    for (Clip* hidden : {&queen1, &queen2, &queen3, &brush}) {
        hidden->show("blank");
        hidden->ignoreTouch();
    }
}

void Step9_B::decideFirstAction() {
    busy = false;
    request("open_door");
    knock.playFrom(2);
}

void Step9_B::beforeReturn(Node& copy) {
    if (copy.name() == "Dbox") hand.hide();
}

void Step9_B::liftQueen(Clip& from, std::string_view carriedAs, std::string_view to,
                        std::string_view handLabel) {
    clip("Dqueen").show(carriedAs);  // first, so that she hangs from her grip
    attachDragObject(from, "Dqueen", false);
    resetHint();
    currentWQ = nullptr;
    arm(child(to));
    hand.show(handLabel);
}

// The door opens twice: for the queen, and after her rage for the huntsman.
void Step9_B::doorOpened() {
    if (nextAction() == "wq_queen1") {
        callQueenInside();
    } else {
        callHuntsmanInside();
    }
}

}  // namespace nolie

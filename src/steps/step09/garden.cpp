// The garden as it begins: a caption says that months have passed, and the princess sits by her birds.

#include "steps/step09/garden.h"

namespace nolie {
namespace {

/// The princess watches, then grows tense; with the birds about her the moods stand on consecutive frames.
Moods princessWaits() {
    return {{{"normal1_", "", 1, {}},
             {"watch1_", "", 1, {"lvWatch"}},
             {"normal", "watch", 1, {}},
             {"watch", "tense", 1, {"lvWatch"}}},
            {{"watch", "stopWatch"}, {"tense", "stopTense"}, {"sob", "stopSob"}, {"laugh", "stopLaugh"}}};
}

/// A bowl dropped beside her makes her tense at once: with the birds about her that is two frames on.
std::vector<Moods::Rung> princessMisses() {
    return {{"normal1_", "", 2, {"tense"}}, {"normal_", "", 1, {"tense"}}, {"normal", "tense", 1, {"tense"}}};
}

/// The king and the queen turn tense once, without a sound, from waiting or from a missed drop.
Moods grownUpWaits() { return {{{"normal", "tense", 1, {}}}, {}}; }
std::vector<Moods::Rung> grownUpMisses() { return {{"normal_", "", 1, {}}, {"normal", "tense", 1, {}}}; }

}  // namespace

// What this scene's shared key asks of the form: who waits on which bubble, and who grows tenser on a
// missed drop.
// Only the addresses of the scene's characters are taken here, as the form is made before them.
SharedKeyScene::Bubbles Step9_A::bubbles(Step9_A& scene) {
    return {.heroine = "hintLR",
            .currentHeroine = &scene.currentLiravel,
            .heroineMoods = princessWaits(),
            .others = "hintO",
            .adults = {{"d_", scene.currentDad, grownUpWaits()}, {"wq_", scene.currentWQ, grownUpWaits()}},
            .heroinePrefix = "lr_",
            .tenseOnMissedDrop = {{scene.currentLiravel, princessMisses()},
                                  {scene.currentAdult, grownUpMisses()}},
            .withoutBubble = {"p_Dprince1"}};
}

Step9_A::Step9_A(StepRunner& runner, Step9& state)
    : SharedKeyScene(runner, "Step9_A", bubbles(*this),
                     {.firstBeat = Frames{10}, .patience = Frames{40}, .happyPause = Frames{20}}),
      step(state) {
    setScreen();
    staysOnPointer({"Dprince", "Dqueen"});
    script("MC_Step_9_A1_150").at(11, cue("swish")).at(14, stop, &Step9_A::afterFewMonthsGone);
    tellBirds();
    tellGuests();
}

void Step9_A::setScreen() {
    for (Clip* hidden : {&liravel1, &dad1, &prince1, &queen1, &queenGoIn, &allComingOut, &caption}) {
        hidden->show("blank");
        hidden->ignoreTouch();
    }
    liravel1.show("normal");
    caption.show(2);
    foodBowl.show(3);
    child("pillar").ignoreTouch();
}

void Step9_A::decideFirstAction() {
    busy = false;
    caption.playFrom(3);
}

void Step9_A::afterFewMonthsGone() {
    caption.remove();
    liravel1.touchAsWhole();  // she takes the press, so that nothing behind her does
    liravel1.show("normal");
    request("lr_liravel1");
}

void Step9_A::beforeReturn(Node& copy) {
    if (copy.name() == "DfoodBowl") hand.hide();
}

}  // namespace nolie

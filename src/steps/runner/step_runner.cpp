/*
 * Takes a step from its start card through its scenes to the reward screens. `Main` prepares the
 * host, then shows the card or goes straight to a scene; `startLevel` builds the scene that
 * `state_.currentLevel` names, and `createLevelup` takes it down for the reward. Both clear the
 * old views first through `removeViews`.
 */
#include "steps/runner/step_runner.h"

#include <fmt/core.h>

#include "host/button_feedback.h"
#include "steps/runner/step_scene.h"

namespace nolie {

StepRunner::StepRunner(Host& host, StepState& state, StepPlan plan)
    : ScreenMovie(host.stage()),
      host_(host),
      story_(host),
      state_(state),
      plan_(std::move(plan)),
      scope_(host.stage()) {
    GameStateG = ScreenState::tutorial;
}

StepRunner::~StepRunner() = default;

std::string StepRunner::symbol(std::string_view name) const {
    return fmt::format("step{:02}/{}", plan_.number, name);
}

void StepRunner::Main() {
    host_.currentLevel_Game = plan_.cardMusicLevel;
    if (plan_.initSharedObject) plan_.initSharedObject(host_.gameData());
    if (plan_.leadsToFinale && host_.level10Replay) {
        // The card's path resets the score in `createTutorial`, so this one, which skips the card,
        // has to do it here.
        resetScore();
        startLevel();
        return;
    }
    createTutorial();
}

void StepRunner::createTutorial() {
    resetScore();
    for (const auto& [name, value] : plan_.looks)
        scope_.script().look(name, value);  // the card's cast dresses too
    tutorial_ = scope_.build(symbol(fmt::format("Tutorial_Step{}", plan_.number)));
    view().add(tutorial_);
    menuButton(scope_, *tutorial_, tutorial_->child("btnStart"), [this] {
        host_.universalStr = "click";
        startLevel();
    });
}

void StepRunner::startLevel() {
    GameStateG = ScreenState::game;
    clearGraphics1();
    if (plan_.leadsToFinale) host_.climaxDone = false;
    host_.showHud();

    // Levels count from 1: a `currentLevel` of 2 takes `subLevels[1]`. Outside the list no scene
    // is built.
    if (state_.currentLevel >= 1 && state_.currentLevel <= std::ssize(plan_.subLevels)) {
        const SubLevel& level = plan_.subLevels[state_.currentLevel - 1];
        if (const auto music = level.music.now()) {
            host_.currentLevel_Game = *music;
            host_.decideMusic();
        }
        for (const std::string& cue : level.cues) playEffects(cue);
        host_.announceScene(level.scene);
        scene_ = level.build(*this);
        view().add(share(scene_->view()));
        scene_->init();
        stage().releaseTexturesAfterFrame();
    }
    // The string is emptied as it is read, so one press of the start button counts for one start
    // only.
    if (std::exchange(host_.universalStr, "") == "click" && plan_.clicksOnStart) playEffects("click");
}

void StepRunner::createLevelup() {
    for (const std::string& cue : plan_.cuesBeforeReward) playEffects(cue);
    clearGraphics1();
    GameStateG = ScreenState::levelup;
    host_.levelupDone = state_.levelupDone;
    // Recorded only when this reward ends the step, not at a task-up between its scenes.
    if (state_.levelupDone) host_.gameData().played(plan_.number) = true;
    host_.showLevelup();
    playEffects("levelCompleted");
}

void StepRunner::updateSharedObject() {
    if (plan_.updateSharedObject) plan_.updateSharedObject(host_.gameData());
}

void StepRunner::loadNextModule() {
    clearGraphics();
    host_.loadRequiredGame("Climax");
}

void StepRunner::clearGraphics() {
    host_.clearGraphics();
    removeViews();
}

void StepRunner::clearGraphics1() {
    host_.clearGraphics1();
    removeViews();
}

void StepRunner::removeViews() {
    scope_.end();
    if (tutorial_) std::exchange(tutorial_, nullptr)->remove();
    if (!scene_) return;
    // Ends the scene's callbacks and sets its `endGame_` before the view goes, so a scene that is
    // still inside its own frame or press stops there.
    scene_->removeListeners();
    scene_->view().remove();
    stage().retire(std::exchange(scene_, nullptr));  // it is usually the caller
}

}  // namespace nolie

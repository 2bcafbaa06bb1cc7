// The back key, activation, pausing and quitting.

#include "host/game_host.h"
#include "host/mobile_features.h"

namespace nolie {

void GameHost::onBackPressed() {
    backToMapIfDamaged([this] { backPressed(); });
}

// The preloader is tested first, since no screen is loaded then and the next test would swallow
// the key. Under a reward screen or between screens the key does nothing.
void GameHost::backPressed() {
    if (preloader_) return showModalExitQuestionDialog();
    if (levelup_ || !loadedObject_) return;

    switch (loadedObject_->GameStateG) {
        case ScreenState::welcome: return showExitScreen();
        case ScreenState::credits:
        case ScreenState::instructions: return loadedObject_->createWelcome();
        case ScreenState::selection: return loadRequiredGame("Welcome");
        case ScreenState::tutorial: return loadRequiredGame("LevelSelection");
        // In a task the key toggles the pause.
        case ScreenState::game: return pauseScreen_ ? callUnPause() : callPause();
        case ScreenState::levelup:
        case ScreenState::climax: return;
    }
}

void GameHost::handleActive() {
    templateActive_ = true;
    device_.keepAwake();
    guardLandscape(device_);
    if (screenIs(ScreenState::climax)) loadedObject_->playMovie();
    sound_.activate();
}

// The flag falls first, so that a finale that finishes loading in the background is paused by
// `completeHandler`. One already running is paused here.
void GameHost::handleDeactive() {
    templateActive_ = false;
    backToMapIfDamaged([this] { callPause(); });
    if (screenIs(ScreenState::climax)) loadedObject_->pauseMovie();
    sound_.deactivate();
}

// Only a running task can be paused, and a second call changes nothing, as when the game is
// deactivated while already paused.
void GameHost::callPause() {
    if (pauseScreen_ || !screenIs(ScreenState::game)) return;
    const auto resume = [this] {
        universalStr = "click";
        callUnPause();
    };
    // The click goes into `universalStr1`, which `callUnPause` does not look at, so it waits for
    // the end of `loadRequiredGame`.
    const auto leaveFor = [this](std::string_view screen) {
        universalStr1 = "click";
        loadRequiredGame(screen);
    };
    pauseScreen_ = std::make_unique<PauseScreen>(stage_, resume, leaveFor);
    hud_.raiseLogo();
    sound_.pause();
}

// The pause screen goes first, which resumes the sound before the click is played.
void GameHost::callUnPause() {
    removePauseScreen();
    if (universalStr == "click") {
        universalStr.clear();
        playEffects("click");
    }
}

/// However the pause screen goes, the sound comes back: a scene may hand over beneath it.
void GameHost::removePauseScreen() {
    if (!pauseScreen_) return;
    dismiss(stage_, pauseScreen_);
    sound_.resume();
}

void GameHost::showExitScreen() {
    if (exitScreen_ || GameState() != HostState::menu) return;
    exitScreen_ = std::make_unique<ExitScreen>(*this, [this](bool quit) {
        if (quit) return device_.quit();
        dismiss(stage_, exitScreen_);
    });
}

void GameHost::showModalExitQuestionDialog() {
    // The answer captures the device alone and not the host, so it relies only on the device,
    // which outlives the host.
    device_.ask({"    Do you really want to exit?", "", "YES!", "NO!"}, [&device = device_](bool yes) {
        if (yes) device.quit();
    });
}

}  // namespace nolie

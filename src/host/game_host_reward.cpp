// The reward screen, and where it leads.

#include "host/game_host.h"

#include <fmt/format.h>
#include "host/prize.h"
#include "platform/log.h"

namespace nolie {

void GameHost::showLevelup() {
    callUnPause();
    if (!levelup_) {
        if (observer_) observer_->rewardShown(levelupDone);
        try {
            levelup_ =
                std::make_unique<Levelup>(*this, [this](Levelup::Exit exit) { afterCoinsAdded(exit); });
        } catch (const AssetError& error) {
            // The prize is won, whether or not the screen that gives it can be shown.
            givePrize();
            climaxDone = false;
            if (levelupDone) throw;
            // Between two tasks the story goes on to the next, so that the rest of the step can still be
            // played; once the scene that asked for the reward has finished its frame.
            logLine(fmt::format("{}'s reward cannot be shown, so on to the next task: {}", requiredScreen_,
                                error.what()));
            scope_.after(0, [this] { goOn(); });
            return;
        }
        if (currentLevel_Template_ == kStepCount) sound_.playMusic(MUSIC_STEP10B);
    }
    showHud();
    hud_.raiseLogo();
}

void GameHost::onMenuClicked() {
    if (levelup_) {
        levelup_->requestExit(Levelup::Exit::hudMenu);
    } else {
        loadRequiredGame(hud_.menuScreen());
    }
    playEffects("click");
}

void GameHost::givePrize() {
    Prize::ofStep(currentLevel_Template_).addTo(gameData_);
    updateHud();
}

void GameHost::afterCoinsAdded(Levelup::Exit exit) {
    givePrize();
    dismiss(stage_, levelup_);

    const bool afterFinale = std::exchange(climaxDone, false);
    switch (exit) {
        case Levelup::Exit::home: return loadRequiredGame("Welcome");
        case Levelup::Exit::hudMenu: return loadRequiredGame(hud_.menuScreen());
        case Levelup::Exit::replay: return replayStep(afterFinale);
        case Levelup::Exit::next: return goOn();
    }
}

void GameHost::replayStep(bool afterFinale) {
    levelupDone = false;
    universalStr = "click";
    if (afterFinale) {
        level10Replay = true;
        return loadRequiredGame("Step10");
    }
    loadedObject_->resetScore();
    loadedObject_->startLevel();
}

void GameHost::goOn() {
    if (std::exchange(levelupDone, false)) {
        universalStr1 = "click";
        return loadRequiredGame("LevelSelection");
    }
    universalStr = "click";
    loadedObject_->startLevel();
}

}  // namespace nolie

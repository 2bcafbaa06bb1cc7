#pragma once

#include <map>
#include <set>

#include "host/exit_screen.h"
#include "host/game_observer.h"
#include "host/host_settings.h"
#include "host/hud.h"
#include "host/levelup.h"
#include "host/loading_screen.h"
#include "host/pause_screen.h"
#include "host/preloader.h"
#include "host/save_record.h"
#include "host/screen_movie.h"

namespace nolie {

/// The modules by the names that `loadRequiredGame` takes.
using ScreenTable = std::map<std::string, ScreenModule, std::less<>>;

/// The host program. It shows one screen at a time and owns all that outlives a screen: the sound, the
/// record, the links, the HUD and the overlays. It begins with the logo intro.
class GameHost final : public Host {
public:
    /// All must outlive the host.
    struct Services {
        Stage& stage;
        Mixer& mixer;
        Device& device;
        Store& store;
        GameObserver* observer = nullptr;
    };

    /// A screen's first visit shows the loading screen for so long; any shorter and it would only flicker.
    static constexpr float kLoadingSeconds = 0.4F;

    GameHost(const Services& services, const HostSettings& settings, ScreenTable screens);
    ~GameHost() override;

    Stage& stage() override { return stage_; }
    GameSound& sound() override { return sound_; }
    GameData& gameData() override { return gameData_; }
    HostState GameState() const override;
    URLHandler& links() override { return links_; }
    OsType osType() const override { return osType_; }

    void loadRequiredGame(std::string_view screen) override;
    bool hasScreen(std::string_view screen) const override { return screens_.contains(screen); }
    void playEffects(std::string_view cue) override;
    void decideMusic() override;
    void clearGraphics() override;
    void clearGraphics1() override;
    void showHud() override;
    void updateHud() override;
    void updateSharedObject() override;
    void showLevelup() override;
    void announceScene(std::string_view scene) override;

    /// For tools and tests: `loadRequiredGame` without the wait. The screen is running when it returns.
    void enter(std::string_view screen);
    /// The running screen; null in the preloader and between screens.
    ScreenMovie* loadedObject() const { return loadedObject_.get(); }
    const std::string& requiredScreen() const { return requiredScreen_; }

    void onBackPressed();
    void handleActive();
    void handleDeactive();

private:
    // game_host.cpp: start-up and the change of screens
    void removeGame();
    void dressHudFor(std::string_view screen);
    void loadModule();
    void addLoading();
    void completeHandler();
    /// A picture of the screen cannot be read: back to the map, or, if that is the map, the end.
    void onDamagedPicture(const AssetError& error);
    bool screenIs(ScreenState state) const { return loadedObject_ && loadedObject_->GameStateG == state; }

    /// Runs what the host is asked from outside the stage's own handlers, where a picture that cannot be read
    /// leads back to the map as it does within them.
    template <class Work>
    void backToMapIfDamaged(Work work) {
        try {
            work();
        } catch (const AssetError& error) {
            onDamagedPicture(error);
        }
    }

    // game_host_pause.cpp: the back key, activation, pausing and quitting
    void backPressed();
    void callPause();
    void callUnPause();
    void removePauseScreen();
    void showExitScreen();
    void showModalExitQuestionDialog();

    // game_host_reward.cpp: the reward screen and where it leads
    void onMenuClicked();
    void afterCoinsAdded(Levelup::Exit exit);
    /// The prize of the reward screen now won, in the totals and in the record.
    void givePrize();
    void replayStep(bool afterFinale);
    void goOn();

    Stage& stage_;
    Device& device_;
    GameObserver* observer_;
    OsType osType_;
    GameSound sound_;
    URLHandler links_;
    SaveRecord record_;
    GameData gameData_;
    ScreenTable screens_;

    Scope scope_;
    /// Holds the wait for a screen's first visit.
    Scope loader_;
    Hud hud_;
    std::unique_ptr<Preloader> preloader_;
    std::unique_ptr<LoadingScreen> loading_;
    std::unique_ptr<PauseScreen> pauseScreen_;
    std::unique_ptr<ExitScreen> exitScreen_;
    std::unique_ptr<Levelup> levelup_;

    std::string requiredScreen_;
    std::set<std::string, std::less<>> visited_;
    /// The step last asked for, which the finale keeps.
    int currentLevel_Template_ = 0;
    bool templateActive_ = true;
    std::shared_ptr<ScreenMovie> loadedObject_;
};

}  // namespace nolie

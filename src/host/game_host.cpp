/*
 * Runs the change from one screen to the next and keeps the sound, the HUD and the saved record in
 * step with it. `loadRequiredGame` takes down the old screen and its overlays, `loadModule` builds
 * the new one at once or after a wait behind the loading screen, and `completeHandler` creates the
 * module, adds its view to the stage and starts it. A picture that cannot be read goes to
 * `onDamagedPicture`, which sends the same path to the map. `requiredScreen_` names the goal from
 * early in the request, while `loadedObject_` stays null until the module exists.
 */
#include "host/game_host.h"

#include <fmt/format.h>

#include "host/mobile_features.h"
#include "platform/log.h"

namespace nolie {
namespace {

std::string_view portalOf(OsType osType) {
    return osType == OsType::ios ? "APPS" : osType == OsType::amz ? "AZS" : "GP";
}

/// The state in the words of the music rules.
std::string_view nameOf(ScreenState state) {
    switch (state) {
        case ScreenState::welcome: return "welcome";
        case ScreenState::credits: return "credits";
        case ScreenState::instructions: return "instructions";
        case ScreenState::selection: return "selection";
        case ScreenState::tutorial: return "tutorial";
        case ScreenState::game: return "game";
        case ScreenState::levelup: return "levelup";
        case ScreenState::climax: return "climax";
    }
    return "";
}

/// The folder of the screen's pictures, which are read ahead while it loads.
std::string artFolderOf(std::string_view screen) {
    // "Step3" leaves "3" after its first four characters, which gives "step03"; "Step10" gives
    // "step10".
    if (screen.starts_with("Step"))
        return fmt::format("step{:02}", std::atoi(std::string(screen.substr(4)).c_str()));
    return screen == "Welcome"          ? "title"
           : screen == "LevelSelection" ? "map"
           : screen == "Climax"         ? "finale"
                                        : "";
}

}  // namespace

// Members are built in the order of their declaration, and `gameData_` is read from `record_`, so
// `record_` must stay declared before it.
GameHost::GameHost(const Services& services, const HostSettings& settings, ScreenTable screens)
    : stage_(services.stage),
      device_(services.device),
      observer_(services.observer),
      osType_(settings.osType),
      sound_(services.mixer),
      links_(device_, settings.sites),
      record_(services.store),
      gameData_(record_.initSharedObject()),
      screens_(std::move(screens)),
      scope_(stage_),
      loader_(stage_),
      hud_(
          stage_, [this] { onMenuClicked(); }, [this] { links_.openMainSiteURL(); }) {
    stage_.onDamagedAsset([this](const AssetError& error) { onDamagedPicture(error); });
    preloader_ = std::make_unique<Preloader>(*this, [this] { loadRequiredGame("Welcome"); });
    scope_.onFrame([this] { sound_.onFrame(); });
    reportLaunch(device_, settings.analyticsPropertyId);
    guardLandscape(device_);
    scheduleRepeatingNotification(device_, stage_.random());
}

// The handler goes first because it captures this host. The last screen and the retired ones are
// then freed while the members they may refer to still exist.
GameHost::~GameHost() {
    stage_.onDamagedAsset(nullptr);
    // A screen that has only just been left still refers to this host and to its module.
    loadedObject_.reset();
    stage_.freeRetired();
}

// The order of the tests is the order of precedence: a reward screen hides a pause, and either
// hides the screen beneath.
HostState GameHost::GameState() const {
    if (preloader_) return HostState::preloader;
    if (levelup_) return HostState::levelup;
    if (pauseScreen_) return HostState::pause;
    return requiredScreen_ == "Welcome" ? HostState::menu : HostState::play;
}

// The old screen goes before `requiredScreen_` changes, and the sound learns the new name before
// the module is built. Calling this again during the loading wait is fine, as `removeGame` ends
// that wait.
void GameHost::loadRequiredGame(std::string_view screen) {
    std::string name(screen);  // the caller's text may go with the caller
    if (observer_) observer_->screenRequested(name);
    removeGame();
    callUnPause();
    clearGraphics();
    requiredScreen_ = std::move(name);
    sound_.changeScreen(requiredScreen_);
    loadModule();

    // A click left in `universalStr1` by a button that leads to another screen is played only
    // here, because `clearGraphics` has just stopped the sound effects.
    if (universalStr == "click" || universalStr1 == "click") {
        universalStr.clear();
        universalStr1.clear();
        playEffects("click");
    }
}

void GameHost::enter(std::string_view screen) {
    // Marking the screen as visited makes `loadModule` call `completeHandler` directly instead of
    // waiting.
    visited_.emplace(screen);
    loadRequiredGame(screen);
}

// The pending load and the overlays go even when no screen is running, as happens when the
// preloader hands over.
void GameHost::removeGame() {
    loader_.end();
    dismiss(stage_, preloader_);
    dismiss(stage_, exitScreen_);
    if (!loadedObject_) return;

    stage_.killAllTweens();
    loadedObject_->clearGraphics();
    loadedObject_->resetAll();
    loadedObject_->view().remove();
    // The request often comes from the screen's own handler, so the object is retired, not
    // destroyed under its caller. The move also leaves `loadedObject_` null.
    stage_.retire(std::move(loadedObject_));
    stage_.releaseTexturesBeforeBuilding();
}

void GameHost::loadModule() {
    const bool visitedBefore = visited_.contains(requiredScreen_);
    stage_.readAheadFolder(artFolderOf(requiredScreen_));
    if (!visitedBefore) addLoading();
    dressHudFor(requiredScreen_);
    if (visitedBefore) return completeHandler();
    loader_.after(kLoadingSeconds, [this] { completeHandler(); });
}

// The HUD is hidden for every new screen, and only the map shows it again here. The map leaves
// `currentLevel_Template_` as it was, and the finale counts as step 10, so its reward is that of
// step 10.
void GameHost::dressHudFor(std::string_view screen) {
    hud_.setVisible(false);
    hud_.setLogoVisible(screen != "Welcome");
    if (screen == "LevelSelection") {
        level10Replay = levelupDone = false;
        hud_.setMenu(Hud::Menu::home);
        showHud();
    } else if (screen != "Welcome") {
        hud_.setMenu(Hud::Menu::map);
    }
    if (screen.starts_with("Step")) currentLevel_Template_ = std::atoi(std::string(screen.substr(4)).c_str());
    if (screen == "Climax") currentLevel_Template_ = kStepCount;
}

void GameHost::addLoading() {
    if (!loading_) loading_ = std::make_unique<LoadingScreen>(stage_);
}

// The name joins `visited_` only once the module has been made, so a screen that failed earlier
// gets its loading screen again next time.
void GameHost::completeHandler() {
    try {
        const auto module = screens_.find(requiredScreen_);
        if (module == screens_.end()) throw std::runtime_error("Cannot load the specified file.");
        loadedObject_ = module->second(*this);
        visited_.insert(requiredScreen_);
        stage_.root().add(share(loadedObject_->view()));
        loadedObject_->Main();
        dismiss(stage_, loading_);
    } catch (const AssetError& error) {
        return onDamagedPicture(error);
    } catch (const std::exception& error) {
        stage_.fault(fmt::format("{}: load failed: {}", requiredScreen_, error.what()));
        addLoading();
        // With no module there is nothing to show, and the loading screen stays up. If only `Main`
        // failed, the screen exists, so it is raised above the loading screen and set up like any
        // other.
        if (!loadedObject_) return;
        loadedObject_->view().raise();
    }
    links_.setPortal(portalOf(osType_));
    decideMusic();
    hud_.raise();
    // The story can reach the finale while the game is in the background.
    if (!templateActive_ && screenIs(ScreenState::climax)) loadedObject_->pauseMovie();
}

// Going back to the map ends here at the latest: damage in "Step4" loads the map, but damage in
// the map itself throws and so cannot loop.
void GameHost::onDamagedPicture(const AssetError& error) {
    // The map leads everywhere, so a child who is taken back there can play on.
    if (requiredScreen_ == "LevelSelection")
        throw std::runtime_error(fmt::format("the map cannot be shown: {}", error.what()));
    const std::string screen = requiredScreen_.empty() ? "The start" : requiredScreen_;
    logLine(fmt::format("{} cannot be shown, so back to the map: {}", screen, error.what()));
    loadRequiredGame("LevelSelection");
}

void GameHost::playEffects(std::string_view cue) {
    if (observer_) observer_->cue(cue);
    sound_.playEffects(cue);
}

// Between screens there is no state to judge by, so the music is left alone.
void GameHost::decideMusic() {
    if (loadedObject_) sound_.decideMusic(nameOf(loadedObject_->GameStateG), currentLevel_Game);
}

void GameHost::announceScene(std::string_view scene) {
    if (observer_) observer_->sceneAnnounced(scene);
    // The last scene has gone, and this one is about to be built.
    stage_.releaseTexturesBeforeBuilding();
}

// `clearGraphics1` may resume the sound by removing a pause screen, so `stopAll` has to come after
// it.
void GameHost::clearGraphics() {
    clearGraphics1();
    sound_.stopAll();
}

void GameHost::clearGraphics1() {
    dismiss(stage_, levelup_);
    sound_.stopAllSoundEffects();
    removePauseScreen();
}

void GameHost::showHud() {
    hud_.show();
    updateHud();
}

// Every refresh of the counts also saves the record, so callers that change the totals need no
// separate save.
void GameHost::updateHud() {
    hud_.setCounts(gameData_);
    updateSharedObject();
}

// The current data is handed over first, and only then may a late record replace it. The counts
// are set again because `updateHud` has already shown the old ones.
void GameHost::updateSharedObject() {
    record_.updateSharedObject(gameData_);
    // A record that could not be read at the start has been read now: the child sees all that it has won.
    if (const auto whole = record_.takeRecordReadLate(gameData_)) {
        gameData_ = *whole;
        hud_.setCounts(gameData_);
    }
}

}  // namespace nolie

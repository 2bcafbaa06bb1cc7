#pragma once

#include <string>
#include <string_view>

#include "host/game_data.h"
#include "links/url_handler.h"
#include "sound/game_sound.h"
#include "stage/stage.h"

namespace nolie {

enum class HostState { preloader, menu, play, pause, levelup };
/// The store that the build is made for.
enum class OsType { android, ios, amz };

/// What a screen may ask of the host program.
class Host {
public:
    virtual ~Host() = default;

    virtual Stage& stage() = 0;
    /// For the title's switches, the ducks and the finale's stream. Cues go through `playEffects`.
    virtual GameSound& sound() = 0;
    virtual GameData& gameData() = 0;
    virtual HostState GameState() const = 0;
    /// The host selects the portal of `osType` whenever a screen has started.
    virtual URLHandler& links() = 0;
    virtual OsType osType() const = 0;

    /// "Welcome", "LevelSelection", "Step1" to "Step10" or "Climax". The caller is torn down at once.
    virtual void loadRequiredGame(std::string_view screen) = 0;
    /// Whether that screen is part of this build.
    virtual bool hasScreen(std::string_view screen) const = 0;

    /// Plays or stops what the cue names. An unknown cue does nothing.
    virtual void playEffects(std::string_view cue) = 0;
    /// Chooses the music by the screen, its state and `currentLevel_Game`.
    virtual void decideMusic() = 0;

    /// Removes the reward and pause screens and stops all sound.
    virtual void clearGraphics() = 0;
    /// The same, but the music plays on.
    virtual void clearGraphics1() = 0;
    virtual void showHud() = 0;
    /// Refreshes the counts and saves the record.
    virtual void updateHud() = 0;
    virtual void updateSharedObject() = 0;
    /// The level-up screen if `levelupDone`, otherwise the task-up screen.
    virtual void showLevelup() = 0;

    /// A runner tells of each scene just before it builds it, for whoever watches the game, and so that
    /// the last scene's textures can go before the next one's are read.
    virtual void announceScene(std::string_view scene) = 0;

    /// "click" in either is played once the change that it belongs to has stopped all other sound: the
    /// first for a change within a screen, the second for a change of screen.
    std::string universalStr;
    std::string universalStr1;
    MusicLevel currentLevel_Game{1};
    bool levelupDone = false;
    bool climaxDone = false;
    bool level10Replay = false;
};

}  // namespace nolie

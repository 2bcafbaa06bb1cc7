#pragma once

#include "host/host.h"

namespace nolie {

/// The host as a story step sees it: the record that steps hand on to each other, the music rules
/// around rhymes and the lullaby, and whether the game is paused. Nothing else of the host is a scene's
/// business.
class Story {
public:
    explicit Story(Host& host) : host_(host) {}

    /// The save record: the nursery, the outfit, the potion and the lists' first-pan flags.
    GameData& record() const { return host_.gameData(); }
    /// Writes the record to the store now.
    void save() const { host_.updateSharedObject(); }

    /// Nursery rhymes start: the music goes down to 40 until they end.
    void setMusicToLow() const { host_.sound().setMusicToLow(); }
    void setMusicToNormal() const { host_.sound().setMusicToNormal(); }
    /// The king has sung his lullaby, and the music comes back.
    void stopKingLori() const { host_.sound().stopKingLori(); }

    /// Somebody's line is still to be heard out, which the story waits for before another voice.
    bool wordsSound() const { return host_.sound().wordsSound(); }

    /// The pause screen is up. Scenes run on under it; only a timer that the child races holds.
    bool paused() const { return host_.GameState() == HostState::pause; }
    /// "click" for a button that changes something within the screen; the host plays it afterwards.
    std::string& universalStr() const { return host_.universalStr; }

    /// Plays the step's track for that level now, as the runner does at each scene's start.
    void decideMusic(MusicLevel level) const {
        host_.currentLevel_Game = level;
        host_.decideMusic();
    }

private:
    Host& host_;
};

}  // namespace nolie

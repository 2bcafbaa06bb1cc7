#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/cue_length.h"
#include "sound/finale_stream.h"
#include "sound/music_choice.h"
#include "sound/sound_controller.h"
#include "sound/words_ducker.h"

namespace nolie {

struct Cue;

/// All the game's sound: cues, the choice of music, the volume rule, the ducks and the finale's stream.
/// The host owns one, tells it what happens, and keeps no sound state of its own. Nothing is audible
/// while the game is paused or in the background, whatever is called.
///
/// Words come first: while a spoken line sounds the music dips under it and stays down through the short
/// gaps between lines, and a door or a jingle that would start just before the words end waits for them.
/// Short sounds that answer a touch do not wait, nor laughs and sobs, which start with their faces.
///
/// For lip-sync, see `cueLength` (cue_length.h) and `isStopCue` (cues.h).
class GameSound {
public:
    /// Silent, in the foreground and with both switches on. The mixer must outlive it.
    explicit GameSound(Mixer& mixer);

    // --- What the host reports ---

    /// Once per story frame, on every screen, paused or not.
    void onFrame();

    /// From `loadRequiredGame`, once the old screen is gone, and before the new one's `Main` and the
    /// deferred click. Takes "Welcome", "LevelSelection", "Step1" to "Step10" or "Climax". Stops all sound,
    /// ends the pause, the rhymes and the lullaby, and frees the decoded effects.
    void changeScreen(std::string_view requiredScreen);

    /// After a new screen's `Main`, and whenever a screen asks. Takes the screen's `GameStateG` ("welcome",
    /// "selection", "tutorial", "game", "climax" ...) and `currentLevel_Game`. Also speaks the title at its
    /// first showing, and starts the finale's stream. Not to be called while no screen is on show.
    void decideMusic(std::string_view screenState, MusicLevel musicLevel);

    /// When the pause screen comes up.
    void pause();
    /// From `callUnPause`, and when a pause screen that was up is removed in any other way.
    void resume();

    /// From `handleActive` and `handleDeactive`. These also hold and resume the finale's stream.
    void activate();
    void deactivate();

    /// From `clearGraphics`: stops the effects, the music and the finale's stream.
    void stopAll();
    /// From `clearGraphics1` and the reward screen: the music plays on.
    void stopAllSoundEffects();
    /// A spoken line sounds now, or a sound that waits for the words' end.
    bool wordsSound() const { return wordsFramesLeft_ > 0; }

    // --- Slots that the host names itself: SOUND_PRELOADER, the reward screen's, MUSIC_STEP10B ---

    /// With the effects switched off these are silent, so the caller need not check.
    /// As a cue would play it: a spoken line makes room for itself, a longer sound waits for the words.
    void playSound(EffectId slot);
    void stopSound(EffectId id) { registry_.stopSound(id); }
    /// A one-shot of that slot is still on its way.
    bool sounding(EffectId id) { return registry_.sounding(id); }
    void playMusic(MusicId id) { registry_.playMusic(id); }

    // --- What screens ask for ---

    /// Carries out a cue, such as "click", "sob" or "stopSob". An unknown one does nothing.
    void playEffects(std::string_view cue);

    /// The title screen's switches. Each call also sets its flag, which lasts for the run.
    void setMusicOff();
    void setMusicOn();
    void setSFXOff();
    void setSFXOn();
    bool musicOff() const { return musicOff_; }
    bool soundOff() const { return soundOff_; }

    /// A nursery rhyme starts, or ends. These also set and clear `isRymesPlaying`.
    void setMusicToLow();
    void setMusicToNormal();

    bool rhymesPlaying() const { return isRymesPlaying_; }

    /// The king's lullaby is over.
    void stopKingLori();

    /// The finale hands over to the reward screen.
    void stopClimaxSound() { finale_.stop(); }

private:
    bool isAudible() const { return active_ && !paused_; }
    Percent musicVolume() const;
    void applyMusicVolume() { registry_.setMusicVolume(musicVolume()); }
    void applySoundVolume();
    void applyVolumeRule();
    void setTrackLevel(MusicId track, Percent level);
    void endDuck(MusicId track);
    /// Whether the cue is kept for the end of the words, and the words noted when it is a line.
    bool waitsForWords(EffectId slot, const std::optional<CueLength>& length);
    void duckUnderWords();

    Mixer& mixer_;
    SoundController registry_;
    FinaleStream finale_;

    std::string requiredScreen_;
    bool active_ = true;
    bool paused_ = false;
    bool musicOff_ = false;
    bool soundOff_ = false;
    bool isRymesPlaying_ = false;
    bool firstTimeTitle_ = true;
    int titleDuckFramesLeft_ = 0;
    bool lullabyDuck_ = false;
    int wordsFramesLeft_ = 0;
    std::vector<EffectId> waitingForWords_;
    /// The music and the looping sounds under words stay down for 500 ms after them, through the breath
    /// between two lines, then come back over 400 ms. A sound that starts once the words are over, or a
    /// laugh that runs on after them, is heard in full within 200 ms.
    WordsDucker bed_{10, 8};
    WordsDucker others_{0, 4};
};

}  // namespace nolie

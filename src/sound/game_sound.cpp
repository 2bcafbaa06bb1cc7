/*
 * Turns cues, screen changes, pauses and switches into calls on the sound registry and the
 * finale's stream. Two countdowns, one for spoken words and one for the title duck, run down in
 * `onFrame`, so their timing rests on one call per story frame. The start of a line sets the
 * words' countdown; while it runs, other sound dips, and some effects are queued until it reaches
 * zero. Volumes are worked out afresh from the flags, so a method changes its flag first and
 * applies the rule after it.
 */
#include "sound/game_sound.h"

#include <algorithm>
#include <utility>

#include "sound/cue_length.h"
#include "sound/cues.h"
#include "sound/music_choice.h"
#include "sound/words_ducker.h"

namespace nolie {
namespace {

constexpr Percent silent{0};
constexpr Percent ducked{15};
constexpr Percent underRhymes{40};
constexpr Percent afterDuck{80};
constexpr Percent normal{100};

// Three seconds, at 20 story frames a second.
constexpr int titleDuckFrames = 60;

/// A one-shot as short as this answers a touch, and is heard at once even over words.
constexpr int quickSoundFrames = 10;
/// A sound waits for words only this long; kept longer it would come apart from what makes it, or be cut
/// off by the end of its scene, so it plays under them instead.
constexpr int longestWaitFrames = 8;

}  // namespace

GameSound::GameSound(Mixer& mixer) : mixer_(mixer), registry_(mixer), finale_(mixer) {}

void GameSound::onFrame() {
    if (titleDuckFramesLeft_ > 0 && --titleDuckFramesLeft_ == 0) endDuck(MUSIC_WELCOME);
    if (wordsFramesLeft_ > 0 && --wordsFramesLeft_ == 0) {
        // The queue is emptied before its sounds start, and they go straight to the registry,
        // since the words they waited for are over.
        for (const EffectId waiting : std::exchange(waitingForWords_, {})) registry_.playSound(waiting);
    }
    // Needed on frames without words too: the shares come back up step by step after the last
    // line.
    duckUnderWords();
}

void GameSound::duckUnderWords() {
    const bool words = wordsFramesLeft_ > 0;
    const double bedBefore = bed_.share();
    const double othersBefore = others_.share();
    const double bed = bed_.step(words);
    const double others = others_.step(words);
    // The registry is called only when a share has moved, not on every frame.
    if (bed != bedBefore || others != othersBefore) registry_.setShareUnderWords(bed, others);
}

bool GameSound::waitsForWords(EffectId slot, const std::optional<CueLength>& length) {
    if (!length) return false;
    if (length->isSpeech) {
        // Keeps the later end when lines overlap: with 30 frames left, a new line of 12 leaves the
        // countdown at 30.
        wordsFramesLeft_ = std::max(wordsFramesLeft_, length->frames);
        duckUnderWords();  // now, before the line's first sound is mixed
        return false;
    }
    // A laugh or a sob starts with the face that makes it: the story holds the face, not the sound.
    if (length->isVoice) return false;
    // With 5 frames of words left, a one-shot of 20 frames is queued; with 9 left, it starts at
    // once under the words.
    if (wordsFramesLeft_ == 0 || wordsFramesLeft_ > longestWaitFrames) return false;
    if (length->loops || length->frames <= quickSoundFrames) return false;
    // A slot asked for again while it waits is still queued once, so it does not start twice when
    // the words end.
    if (std::ranges::count(waitingForWords_, slot) == 0) waitingForWords_.push_back(slot);
    return true;
}

void GameSound::playSound(EffectId slot) {
    if (!waitsForWords(slot, slotLength(slot))) registry_.playSound(slot);
}

void GameSound::stopAllSoundEffects() {
    registry_.stopAllSoundEffects();
    // Must go together with the countdown: a sound left in the queue would start at the end of
    // some later line.
    waitingForWords_.clear();
    wordsFramesLeft_ = 0;
    // No words are left to make room for.
    bed_.reset();
    others_.reset();
    registry_.setShareUnderWords(1, 1);
}

void GameSound::changeScreen(std::string_view requiredScreen) {
    stopAll();
    mixer_.releaseDecoded();
    requiredScreen_ = requiredScreen;
    isRymesPlaying_ = false;
    lullabyDuck_ = false;
    // Comes last because it works out the volumes from the screen's name and the flags set above.
    resume();
}

void GameSound::decideMusic(std::string_view screenState, MusicLevel musicLevel) {
    if (screenState == "welcome") {
        registry_.playMusic(MUSIC_WELCOME);
        if (firstTimeTitle_) playEffects("gameTitle");
        firstTimeTitle_ = false;
    } else if (screenState == "selection") {
        registry_.playMusic(MUSIC_SELECTION);
    } else if (screenState == "tutorial" || screenState == "game") {
        // The answer has three forms: `noMusic` stops the music, as for "Step8" at level 1; a
        // track is played; and no value, as for "Step5" at level 2, leaves the music alone.
        const auto track = stepMusic(requiredScreen_, musicLevel);
        if (track == noMusic) {
            registry_.stopMusic();
        } else if (track) {
            registry_.playMusic(*track);
        }
    } else if (requiredScreen_ == "Climax" && !musicOff_) {
        // Asking again does not restart the stream while it holds a channel, so repeated calls on
        // the same screen do no harm.
        finale_.play();
    }
}

void GameSound::pause() {
    paused_ = true;
    applyVolumeRule();
}

void GameSound::resume() {
    paused_ = false;
    applyVolumeRule();
}

void GameSound::activate() {
    active_ = true;
    applyVolumeRule();
}

void GameSound::deactivate() {
    active_ = false;
    applyVolumeRule();
}

void GameSound::stopAll() {
    stopAllSoundEffects();
    registry_.stopAllMusics();
    finale_.stop();
}

void GameSound::playEffects(std::string_view cue) {
    const Cue* entry = findCue(cue);
    if (!entry) return;
    switch (entry->action) {
        case CueAction::play:
            if (!waitsForWords(entry->slot, cueLength(cue))) registry_.playSound(entry->slot);
            break;
        case CueAction::stop:
            // A sound still waiting for the words has to leave the queue as well, or it would
            // start after its own stop cue.
            std::erase(waitingForWords_, entry->slot);
            registry_.stopSound(entry->slot);
            break;
        case CueAction::playClick:
            if (!soundOff_) registry_.playSound(entry->slot);
            break;
        case CueAction::playTitle:
            // Called for what it notes, not for its answer: if the title is a spoken line, this
            // starts the words' countdown. The title itself starts now in either case.
            waitsForWords(entry->slot, cueLength(cue));
            registry_.playSound(entry->slot);
            titleDuckFramesLeft_ = titleDuckFrames;
            setTrackLevel(MUSIC_WELCOME, ducked);
            break;
        case CueAction::playLullaby:
            waitsForWords(entry->slot, cueLength(cue));
            registry_.playSound(entry->slot);
            lullabyDuck_ = true;
            setTrackLevel(MUSIC_STEP3A, ducked);
            break;
        case CueAction::nothing: break;
    }
}

void GameSound::setMusicOff() {
    musicOff_ = true;
    applyMusicVolume();
}

void GameSound::setMusicOn() {
    musicOff_ = false;
    applyMusicVolume();
}

void GameSound::setSFXOff() {
    soundOff_ = true;
    applySoundVolume();
}

void GameSound::setSFXOn() {
    soundOff_ = false;
    applySoundVolume();
}

void GameSound::setMusicToLow() {
    isRymesPlaying_ = true;
    applyMusicVolume();
}

void GameSound::setMusicToNormal() {
    isRymesPlaying_ = false;
    applyMusicVolume();
}

void GameSound::stopKingLori() {
    lullabyDuck_ = false;
    endDuck(MUSIC_STEP3A);
}

// The first rule that applies wins: silence comes before the rhymes, and the rhymes before the
// ducks, so a rhyme during the title duck gives 40, not 15. Each duck counts only on its own
// screen.
Percent GameSound::musicVolume() const {
    if (musicOff_ || !isAudible()) return silent;
    if (isRymesPlaying_) return underRhymes;
    if (titleDuckFramesLeft_ > 0 && requiredScreen_ == "Welcome") return ducked;
    if (lullabyDuck_ && requiredScreen_ == "Step3") return ducked;
    return normal;
}

void GameSound::applySoundVolume() { registry_.setSoundVolume(soundOff_ || !isAudible() ? silent : normal); }

void GameSound::applyVolumeRule() {
    applyMusicVolume();
    applySoundVolume();
    finale_.setHeld(!isAudible());
}

void GameSound::setTrackLevel(MusicId track, Percent level) {
    // Without this test, a duck that starts or ends while the music is off or the game is paused
    // would give a silenced track a level above zero.
    if (!musicOff_ && isAudible()) registry_.setTrackVolume(track, level);
}

// The caller clears the duck's countdown or flag first; otherwise `musicVolume` could still answer
// with the ducked level here.
void GameSound::endDuck(MusicId track) {
    // A resume during the duck has lowered the music volume itself, at which the next track would start.
    applyMusicVolume();
    setTrackLevel(track, afterDuck);
}

}  // namespace nolie

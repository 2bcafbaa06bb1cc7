// When all six tools are used, the maid puts the headphones on the queen's belly, and the child plays the
// baby a nursery rhyme. Closing the player ends the check-up with a laugh.

#include <fmt/core.h>

#include "steps/step04/checkup.h"

namespace nolie {
namespace {

// Lets the child put the headphones on the queen, choose a song and play it, then ends the
// check-up when the player is closed. The player has two pages: frame 1 for choosing and frame 2
// for the song, with playSong and goBack moving between them. selectedSong carries the choice
// across, and nowShowHand1 with its counter makes the pointing hand come and go while the player
// is open.
constexpr float kBellyX = 412.15F;
/// The hand comes back to the close button this long after the song has begun, and after each time.
constexpr int kHandReturnFrames = 70;
constexpr int kCursorPasses = 6;

const char* const kSongs[] = {"msc1", "msc2", "msc3"};

}  // namespace

void Step4_C::tellMusic() {
    onTap("musicMC", maidHint.asks("fr_music"), [this] {
        pick("DheadPhone", "hitPlaceStomach", HandFrame{12});
        arm(hitPlaceStomach, kBellyX);
        musicMC.setVisible(false);
        setBlanket("down");
    });
    onDrop("DheadPhone", "hitPlaceStomach", maidHint.asks("fr_music") && hand.at(HandFrame{12}), [this] {
        maidHint.serve();
        reveal(ipod, 1);
        ipod.clip("btnCloseIpod").setVisible(false);
        for (const char* song : kSongs) ipod.clip(song).touchAsWhole();
        queen3.show("listenMusic");
        maid3.show("lookAtQueen");
        headphone.show("on");
        hand.show(HandFrame{17});
    });

    for (const char* song : kSongs) {
        onTap(song, showing(ipod, 1), [this](Clip& button) { selectSong(button); });
    }
    // Playing needs a chosen song and a play button on its first frame; a button that is not found
    // counts as not ready.
    const Condition canPlay = [this] {
        const auto* play = dynamic_cast<const Clip*>(ipod.find("playBtn"));
        return selectedSong != "none" && play && play->frame() == 1;
    };
    onTap("playBtn", showing(ipod, 1) && canPlay, &Step4_C::playSong);
    onTap("backward", showing(ipod, 2), &Step4_C::goBack);
    onTap("btnCloseIpod", showing(queen3, "enjoy"), &Step4_C::closePlayer);

    script("mc_handcursorcopy_401").at(7, [this](Clip& cursor) {
        // Five passes let the cursor run on; the sixth hides it and starts the wait that
        // countReturnOfHand measures.
        if (++loopCnt < kCursorPasses) return;
        cursor.stop();
        nowShowHand1 = true;
        nowShowHand1Cntr = 0;
        hand.hide();
    });
}

void Step4_C::selectSong(Clip& button) {
    hand.hide();
    playEffects("click");
    selectedSong = button.name();
    // Every bar is set back first, so that just the newly chosen song is marked.
    for (const char* song : kSongs) ipod.clip(song).clip("bar").show(1);
    button.clip("bar").show(2);
    isGlow1 = true;
    playGlow.start({share(ipod.clip("playBtn"))});
}

void Step4_C::playSong() {
    rhymesBegin();
    // After goBack another rhyme may still be sounding, so all three are stopped before the new
    // one starts. Its number is the last character of the song's name: msc2 plays rymes2.
    playEffects({"stopRymes1", "stopRymes2", "stopRymes3"});
    playEffects(fmt::format("rymes{}", selectedSong.back()));
    playGlow.stop();
    isGlow1 = false;
    ipod.clip("btnCloseIpod").setVisible(true);
    nowShowHand1 = true;
    nowShowHand1Cntr = 0;
    playEffects("click");
    ipod.show(2);
    ipod.clip("displayMC.songMC").show(selectedSong);
    bothShow("enjoy");
    for (const char* note : {"node1", "node2"}) headphone.clip(note).playFrom(2);
}

void Step4_C::goBack() {
    ipod.prevFrame();
    for (const char* song : kSongs) ipod.clip(song).touchAsWhole();
    // canPlay requires frame 1, so without this the song could not be started again after going
    // back.
    ipod.clip("playBtn").show(1);
    if (selectedSong != "none") ipod.clip(selectedSong).clip("bar").nextFrame();
}

void Step4_C::closePlayer() {
    rhymesEnd();
    hand.hide();
    // Cleared so that countReturnOfHand cannot bring the hand back once the player is gone.
    nowShowHand1 = false;
    nowShowHand1Cntr = 0;
    playEffects({"stopRymes1", "stopRymes2", "stopRymes3", "click"});
    playGlow.stop();
    ipod.remove();
    musicMC.setVisible(true);
    makeObjectsDisable();
    headphone.show("blank");
    bothShow("endLaugh");
    playEffects("queenLaugh");
    happyPause(queen3, &Step4_C::endLaughDone);
}

void Step4_C::countReturnOfHand() {
    // The count rises just while the wait is on and no foot close-up is open: 69 calls return
    // here, and the 70th shows the hand. loopCnt is cleared first so that the cursor again makes
    // its full six passes.
    if (!nowShowHand1 || footZoom || ++nowShowHand1Cntr < kHandReturnFrames) return;
    loopCnt = 0;
    nowShowHand1 = false;
    nowShowHand1Cntr = 0;
    hand.show(HandFrame{15});
}

void Step4_C::endLaughDone() {
    bothShow("normal");
    // The progress is recorded before the level-up is shown.
    step.taskup2Done = true;
    step.currentLevel = 2;
    showLevelUp();
}

}  // namespace nolie

// The window rattles and bursts open, and the wind throws the books down. Nolie wakes; the window is
// shut, the lamp lit and the curtains drawn.

#include "steps/step01/bedroom.h"

namespace nolie {

// Registers the storm from Nolie's sleep to the drawn curtains. Clip frames and pass counts drive
// the first part; from the moment she wakes, her bubbles wait for the child.
void Step1_A::tellStorm() {
    script("NolieSleep_Step2_82")
        .at(11, countPass(loopCntH), onPass(loopCntH, 5, &Step1_A::windowsTryingToGetOpen));
    script("Mc_wondow_22")
        .at(6, countPass(loopCnt), playFrom(2), onPass(loopCnt, 3, &Step1_A::clickOnWindow),
            onPass(loopCnt, 10, &Step1_A::windowsAutomaticOpen));
    // The key and the hand must both fit, because shutting the window later is a tap on the same
    // clip with another key and hand frame.
    onTap("windows", heroine.wants("fr_openWindows") && hand.at(HandFrame{2}),
          {&Step1_A::openWindows, cue("stopWindowShake")});

    script("crtooon_25").at(5, playFrom(2));
    script("Mc_wondowcopy_29").at(10, stop, [this] { book.playFrom(2); });
    script("Symbol38_33").at(5, holderTo(3));  // the vase has fallen
    script("b3_192")
        .at(4, [this] { numberBook.playFrom(2); })
        .at(11, [this] { novelBook.playFrom(2); })
        .at(13, cue("bookDrop"))
        .at(17, stop, &Step1_A::bookFeltDown);
    for (const char* falling : {"book101_189", "book102_195"})
        script(falling).at(10, cue("bookDrop")).at(16, stop);
    script("fallenBook").at(8, playFrom(2));  // the wind turns its pages

    script("NolieSleepblankeup_89")
        .at(4, cue("shock"))
        .at(10, [this] { hShadow.setVisible(true); })
        .at(19, stop, [this] {
            blanket.setVisible(true);
            // The sleeping clip used this counter too, so it is cleared before the sitting clip
            // counts its own 2 passes.
            loopCntH = 0;
            playEffects("shivering");
            nolie1.show("protect");
        });
    script("NolieSleepNormalsitting_Step2copy_90").at(7, afterPasses(loopCntH, 2, &Step1_A::nolieWokeUp));

    onTap("nolie1", heroine.asks("fr_clickNolie2"),
          {answer(heroine, nolie1, "ohNo"), [this] { blanket.setVisible(false); }});
    script("Nolieohno_92").at(5, say("ahhGoodHeavens")).at(34, stop, &Step1_A::closeWindow);

    // Hand and touch come together when the request is ready, and the tap below depends on both
    // key and hand.
    heroine.whenReady("fr_closeWindows", {hand.shows(HandFrame{3}), [this] { windows.touchAsWhole(); }});
    onTap("windows", heroine.wants("fr_closeWindows") && hand.at(HandFrame{3}), &Step1_A::shutWindows);

    heroine.whenReady("fr_turnOnLight", [this] { lightMC.touchAsWhole(); });
    onTap("lightMC", heroine.asks("fr_turnOnLight"), [this] {
        lightMC.ignoreTouch();
        playEffects("light");
        switchLamp(false);
        resetHint(heroine);
        nolie1.show("normal");
        // With the lamp lit, the next request opens the curtain part, whose key pullCurtains
        // tests.
        heroine.request("fr_closeCurtain");
        windows.touchAsWhole();
    });

    heroine.whenReady("fr_closeCurtain", [this] {
        for (Clip* arrow : {&arrow1, &arrow2}) {
            arrow->setVisible(true);
            arrow->playFrom(2);
        }
    });
    // Every pointer move arrives here, and pullCurtains itself sorts out those that draw a
    // curtain.
    onMove([this](const PointerEvent& move) { pullCurtains(move); });
    script("NolieComeInsideBlanket_Step2_94").at(4, say("thanku")).at(26, stop, &Step1_A::thankuDone);
}

void Step1_A::windowsTryingToGetOpen() {
    windows.clip("windows2").playFrom(2);
    playEffects("windowShake");
}

void Step1_A::clickOnWindow() {
    hand.show(HandFrame{2});
    heroine.expect("fr_openWindows");  // she is asleep, so there is no bubble
    windows.touchAsWhole();
}

// Reached by the child's tap or, after ten passes, through windowsAutomaticOpen. It shuts off
// further taps, clears both counters and sets the things in the room moving.
void Step1_A::openWindows() {
    resetHint(heroine);
    windows.ignoreTouch();
    windows.show(2);
    loopCnt = loopCntH = 0;
    reveal(airAnim1, 2);
    playEffects({"wind", "rumble"});
    for (const char* curtain : {"curtain1", "curtain2"}) windows.clip(curtain).playFrom(2);
    ball.show(4);
    helicopter.show(4);
    duck.show(5);
    lightMC.show(4);
    vase.show(2);
    playEffects("shake");
}

void Step1_A::windowsAutomaticOpen() {
    openWindows();
    // The tap handler sends stopWindowShake itself; on this path it has to be sent here.
    playEffects({"vaseDrop", "stopWindowShake"});
}

void Step1_A::bookFeltDown() {
    blanket.setVisible(false);
    // bookMC now shows the fallen book, so the one that fell is taken from sight.
    blank(book);
    bookMC.setVisible(true);
    bookMC.playFrom(1);
    nolie1.show("wokeup");
    playEffects("pageFlip");
}

void Step1_A::nolieWokeUp() {
    playEffects({"stopShivering", "tense"});
    nolie1.show("tense");
    heroine.request("fr_clickNolie2");
}

void Step1_A::closeWindow() {
    blanket.setVisible(true);
    playEffects("tense");
    nolie1.show("tense");
    heroine.request("fr_closeWindows");
    // pullCurtains works at frame 3 of the windows, so this frame must be kept until the curtains
    // are drawn.
    windows.show(3);
}

// Undoes openWindows: sounds off, counters cleared, draught removed, and the curtains and the
// things blown about put back to frame 1. The vase is not among them.
void Step1_A::shutWindows() {
    playEffects({"stopPageFlip", "windowClose", "stopRumble", "stopWind", "stopWindowShake"});
    resetHint(heroine);
    nolie1.show("normal");
    windows.ignoreTouch();
    loopCnt = loopCntH = 0;
    airAnim1.remove();
    for (const char* part : {"windows2", "curtain1", "curtain2"}) windows.clip(part).show(1);
    for (Clip* blownAbout : {&ball, &helicopter, &duck, &lightMC, &bookMC}) blownAbout->show(1);
    heroine.request("fr_turnOnLight");
    lightMC.touchAsWhole();
}

void Step1_A::pullCurtains(const PointerEvent& move) {
    // A move counts with the finger down, the windows at frame 3 and the curtain request open, so
    // moves at other times do nothing.
    if (!move.held || windows.frame() != 3 || heroine.nextAction() != "fr_closeCurtain") return;
    int drawn = 0;
    for (const auto& [name, arrow] : {std::pair{"curtain1", &arrow1}, {"curtain2", &arrow2}}) {
        Clip& curtain = windows.clip(name);
        // A curtain goes one frame further for each move made over it, however long that move is.
        if (curtain.bounds().contains(move.at)) curtain.nextFrame();
        if (!curtain.shows("end")) continue;
        // The count starts from 0 on every move, and a finished curtain is counted anew. With one
        // at its end it reaches 1 and the method returns; with both it reaches 2 and the scene
        // goes on.
        ++drawn;
        // The arrow still has its parent the first time its curtain is found finished, so Nolie's
        // pose is set once for each curtain.
        if (arrow->parent()) nolie1.show("normal");
        arrow->remove();
    }
    if (drawn < 2) return;
    resetHint(heroine);
    nolie1.show("thanku");
    // Leaving frame 3 also makes the test at the top refuse further moves, so the ending runs
    // once.
    windows.show(4);
}

void Step1_A::thankuDone() {
    nolie1.show("laugh");
    playEffects("laugh");
    happyPause(nolie1, [this] {
        playEffects("stopLaugh");
        // Recorded before the level-up, once the laugh and its sound have ended.
        step.taskup1Done = true;
        showLevelUp();
    });
}

}  // namespace nolie

/*
 * Runs the reward as a chain of tweens, frame scripts and a check on each frame. The score box
 * drops in, `onFrame` waits for the jingle, a random joy plays, and scripts on the throwing clip
 * release the diamonds at frame 12 and bring the buttons at frame 29. Every way out goes through
 * `requestExit`, which records the choice in `exit_`; `leave` reads it only when no diamonds are
 * left to wait for.
 */
#include "host/levelup.h"

namespace nolie {
namespace {

/// One of the ways in which Nolie rejoices.
struct Joy {
    const char* label;
    const char* clip;
    int lastFrame;
    EffectId sound;
    EffectId stopsAtEnd;
};

// The laugh plays one sound and stops another at its end; the one it plays is stopped by
// `onFrame`, once the face is neither "laugh" nor "normal".
constexpr std::array kJoys{
    Joy{"laugh", "ui/BabyfrontStandhappydiamonds_185", 17, SOUND_LAUGH_LEVELUP, SOUND_LAUGH},
    Joy{"clap", "ui/BabyfrontStandclapdiamonds_192", 17, SOUND_CLAP_LEVELUP, SOUND_CLAP_LEVELUP},
    Joy{"hurray", "ui/BabyfrontStandhurraydiamonds_193", 19, SOUND_HURRAY_LEVELUP, SOUND_HURRAY_LEVELUP},
};

constexpr float kScoreBoxY = 279.1F;
constexpr int kHintFrames = 10;

}  // namespace

Levelup::Levelup(Host& host, std::function<void(Exit)> leave)
    : Overlay(host.stage()), host_(host), leave_(std::move(leave)) {
    // Comes before `show`, which builds the layout with the scope's scripts.
    scriptNolie();
    show(host_.climaxDone ? "ui/FinaleLevelup" : "ui/Levelup", "levelup");
    scoreBox().show(host_.levelupDone ? "levelup" : "taskup");
    diamonds_.emplace(scope(), scoreBox().clip("lvlDiamond"));
    showButtons(false);
    view().child("hand1").ignoreTouch();

    scope().on(PointerAction::Press, view(), [this](const PointerEvent& event) { onPress(event.name()); });
    scope().onFrame([this] { onFrame(); });
    scope().tween(scoreBox(), 0.5F).y(kScoreBoxY).ease(Ease::BackOut).then([this] { levelUpCalled(); });
}

void Levelup::scriptNolie() {
    for (const Joy& joy : kJoys) {
        // Holding `joy` by reference is sound because `kJoys` lives as long as the program.
        scope().at(joy.clip, joy.lastFrame, [this, &joy](Clip& face) {
            face.stop();
            host_.sound().stopSound(joy.stopsAtEnd);
            upNolie().show("catch_diamond");
        });
    }
    scope().at("ui/Babyfront_TROWINGDIMONDS_195", 12, [this](Clip&) { throwDiamonds(); });
    scope().at("ui/Babyfront_TROWINGDIMONDS_195", 29, [this](Clip&) { levelUpAnimDone(); });
}

/// Hidden buttons take no presses. The task-up has only Next.
void Levelup::showButtons(bool shown) {
    for (const char* name : {"btnHomeL", "btnReplayL", "btnNextL"}) {
        Node* button = scoreBox().find(name);
        if (!button) continue;
        button->setVisible(shown);
        if (!shown) continue;
        // The layout's own scale is the goal: a button of scale 1 starts at 0.7 and grows back to
        // 1. It is read at the call, so a second call during the tween would take a smaller goal.
        const float size = button->scaleX();
        button->setScale(size * 0.7F);
        scope().tween(*button, 0.3F).scale(size).ease(Ease::BackOut);
    }
}

void Levelup::levelUpCalled() {
    joyWaits_ = true;
    joyWaitFrames_ = 0;
}

void Levelup::rejoice() {
    const Joy joy = host_.stage().random().pick(kJoys);
    upNolie().show(joy.label);
    upNolie().clip("h1").playFrom(2);
    host_.sound().playSound(joy.sound);
}

void Levelup::throwDiamonds() {
    host_.sound().playSound(SOUND_COINS_ADDED);
    diamonds_->throwFrom(upNolie().bounds().centre(), [this](int group) { clickLevelupDiamonds(group); });
}

void Levelup::levelUpAnimDone() {
    framesUntilHint_ = kHintFrames;
    for (const EffectId sound : {SOUND_LAUGH, SOUND_CLAP_LEVELUP, SOUND_HURRAY_LEVELUP}) {
        host_.sound().stopSound(sound);
    }
    host_.sound().playSound(SOUND_LAUGH_LEVELUP);
    // Must be set before the next `onFrame`, which would otherwise cut off the laugh just started.
    upNolie().show("normal");
    showButtons(true);
}

void Levelup::onFrame() {
    GameSound& sound = host_.sound();
    constexpr int kJingleFrames = 60;
    // The counter rises only while the jingle sounds; the joy starts when it falls silent, or on
    // the 60th such frame at the latest.
    if (joyWaits_ && (!sound.sounding(SOUND_LEVELCOMPLETE) || ++joyWaitFrames_ >= kJingleFrames)) {
        joyWaits_ = false;
        rejoice();
    }
    if (!upNolie().shows("clap")) {
        sound.stopSound(SOUND_CLAP_LEVELUP);
        sound.stopSound(SOUND_CLAP);
    }
    if (!upNolie().shows("laugh")) {
        // She laughs once more when the throw is over, and that laugh is heard to its end.
        if (!upNolie().shows("normal")) sound.stopSound(SOUND_LAUGH_LEVELUP);
        sound.stopSound(SOUND_LAUGH);
    }
    // Set to 10, the count shows the hand on the tenth frame. A tap or an exit before then cancels
    // it for good, since nothing sets `hintWanted_` again.
    if (hintWanted_ && framesUntilHint_ > 0 && --framesUntilHint_ == 0) view().clip("hand1").show("diamond");
}

void Levelup::onPress(const std::string& name) {
    if (name == "btnHomeL") {
        requestExit(Exit::home);
    } else if (name == "btnReplayL") {
        host_.sound().stopAllSoundEffects();
        requestExit(Exit::replay);
    } else if (name == "btnNextL" && exit_ != Exit::next) {
        host_.sound().playSound(SOUND_CLICK);
        requestExit(Exit::next);
    }
}

void Levelup::clickLevelupDiamonds(int group) {
    // Taps during a flight are ignored, so one flight ends before another begins.
    if (diamonds_->areFlying()) return;
    dropHint();
    host_.sound().playSound(SOUND_COINS_ADDED);
    diamonds_->flyGroup(group, [this] {
        // An exit asked for during this flight was only recorded; now the remaining diamonds fly
        // and the screen is left.
        if (exit_) setLevelDiamondTween();
    });
}

void Levelup::dropHint() {
    hintWanted_ = false;
    view().clip("hand1").show(1);
}

void Levelup::requestExit(Exit exit) {
    // The smaller enumerator wins: Next followed by Home in one flight gives `home`, and the
    // reverse order gives `home` too. With no earlier request, `value_or` yields the new one.
    exit_ = std::min(exit, exit_.value_or(exit));
    dropHint();
    // Must stay after `dropHint`, because the action called by `leave` may remove this screen.
    if (!diamonds_->areOut()) return leave();
    if (!diamonds_->areFlying()) setLevelDiamondTween();
}

void Levelup::setLevelDiamondTween() {
    diamonds_->flyAll([this] { leave(); });
}

void Levelup::leave() {
    // Emptying `leave_` first makes a second call do nothing, and the local copy keeps the action
    // alive while it runs. `exit_` is set on every path that leads here.
    if (const auto action = std::exchange(leave_, nullptr)) action(*exit_);
}

}  // namespace nolie

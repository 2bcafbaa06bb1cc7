/*
 * Slides a panel of switches and buttons over the cover and back, with its handlers and tweens in
 * a scope of its own. A panel counts as shown for as long as panel_ is set, which drop alone
 * undoes.
 */
#include "menus/settings_panel.h"

#include "host/button_feedback.h"

namespace nolie {
namespace {

constexpr Point kHiddenAt{-30, 215.45F};
constexpr float kOpenX = 37.55F;
constexpr float kSlideSeconds = 0.3F;

constexpr int kOnFrame = 1;
constexpr int kOffFrame = 2;

}  // namespace

// Only direct children of the panel count; the panel itself does not.
bool SettingsPanel::isControl(const Node& node) const { return panel_ && node.parent() == panel_.get(); }

void SettingsPanel::slideIn(Node& cover) {
    // During the slide out the panel is still set, so a call then is ignored.
    if (panel_) return;
    panel_ = scope_.build("title/SettingOptions");
    panel_->setPosition(kHiddenAt);
    cover.add(panel_);
    scope_.tween(*panel_, kSlideSeconds).x(kOpenX).ease(Ease::BackOut);

    GameSound& sound = host_.sound();
    addSwitch(cover, "soundBn", sound.musicOff(),
              [&sound](bool off) { off ? sound.setMusicOff() : sound.setMusicOn(); });
    addSwitch(cover, "soundBnEffects", sound.soundOff(),
              [&sound](bool off) { off ? sound.setSFXOff() : sound.setSFXOn(); });
    menuButton(scope_, cover, panel_->child("btnInstructions"), buttons_.instructions);
    menuButton(scope_, cover, panel_->child("btnCredits"), buttons_.credits);
}

void SettingsPanel::addSwitch(Node& cover, std::string_view name, bool off, std::function<void(bool)> set) {
    Clip& control = panel_->clip(name);
    control.setHandCursor(true);
    control.show(off ? kOffFrame : kOnFrame);
    menuButton(scope_, cover, control, [&control, tell = std::move(set)] {
        control.show(control.frame() == kOnFrame ? kOffFrame : kOnFrame);
        // The frame is the switch's state and is read after the change: a click on frame 1 shows
        // frame 2 and tells `set` true, for off.
        tell(control.frame() == kOffFrame);
    });
}

void SettingsPanel::slideOut() {
    if (panel_)
        scope_.tween(*panel_, kSlideSeconds).x(kHiddenAt.x).ease(Ease::BackOut).then([this] { drop(); });
}

void SettingsPanel::drop() {
    // Drop may come in the middle of a slide, so the tween and the handlers end before the panel
    // that they use is removed.
    scope_.end();
    if (panel_) std::exchange(panel_, nullptr)->remove();
}

}  // namespace nolie

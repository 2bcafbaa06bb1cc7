#pragma once

#include <optional>

#include "host/diamonds.h"
#include "host/host.h"
#include "host/overlay.h"

namespace nolie {

/// The reward screen: the task-up between two scenes, or the level-up after a step's last. Nolie rejoices
/// and throws diamonds for the child to tap; then the buttons come.
class Levelup : public Overlay {
public:
    /// Of several that are asked for during one flight, the first in this order is served.
    enum class Exit { home, hudMenu, replay, next };

    /// Shows the level-up if the host's `levelupDone` is set, and leaves the finale's last picture in view if
    /// `climaxDone` is. `leave` is called once, when the diamonds have
    /// flown; it should give the prize and remove this screen.
    Levelup(Host& host, std::function<void(Exit)> leave);

    /// Leaves when the diamonds have flown, or at once if they are not out yet.
    void requestExit(Exit exit);

private:
    void scriptNolie();
    void showButtons(bool shown);
    void levelUpCalled();
    void rejoice();
    void throwDiamonds();
    void levelUpAnimDone();
    void onFrame();
    void onPress(const std::string& name);
    void clickLevelupDiamonds(int group);
    void dropHint();
    void setLevelDiamondTween();
    void leave();

    Clip& scoreBox() const { return view().clip("scoreBox"); }
    Clip& upNolie() const { return view().clip("scoreBox.upNolie"); }

    Host& host_;
    std::function<void(Exit)> leave_;
    std::optional<Diamonds> diamonds_;
    std::optional<Exit> exit_;
    bool hintWanted_ = true;
    /// She waits for the jingle's end, so that her cheer is heard on its own, but never longer than the
    /// jingle lasts: a mixer whose time does not pass (a test, the bench) must not hold her for ever.
    bool joyWaits_ = false;
    int joyWaitFrames_ = 0;
    int framesUntilHint_ = 0;
};

}  // namespace nolie

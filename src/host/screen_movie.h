#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "stage/stage.h"

namespace nolie {

class Host;

enum class ScreenState { welcome, credits, instructions, selection, tutorial, game, levelup, climax };

/// A screen module's main class: the title, the level map, a story step or the finale.
///
/// The host makes one for each visit, puts its `view` on the stage and calls `Main`. A screen often asks
/// for the next one from inside its own handler, so the host keeps it alive to the end of that frame;
/// `clearGraphics` must end everything that it has running.
class ScreenMovie {
public:
    explicit ScreenMovie(Stage& stage) : view_(stage.make<Node>()) {}
    ScreenMovie(const ScreenMovie&) = delete;
    ScreenMovie& operator=(const ScreenMovie&) = delete;
    virtual ~ScreenMovie() = default;

    Node& view() const { return *view_; }
    ScreenState GameStateG = ScreenState::welcome;

    /// Builds the first view. Throws AssetError if its pictures cannot be read.
    virtual void Main() = 0;
    /// Calls the host's `clearGraphics`, then removes its own views.
    virtual void clearGraphics() = 0;
    virtual void resetAll() {}

    /// Of the title only: back from the credits or the instructions.
    virtual void createWelcome() {}
    /// Of the finale only.
    virtual void playMovie() {}
    virtual void pauseMovie() {}
    /// Of story steps only, for the reward screen's Next and Replay.
    virtual void startLevel() {}
    virtual void resetScore() {}

private:
    std::shared_ptr<Node> view_;
};

/// Makes the screens of one module. It lives for the whole run, and owns whatever state outlasts a visit.
using ScreenModule = std::function<std::unique_ptr<ScreenMovie>(Host&)>;

}  // namespace nolie

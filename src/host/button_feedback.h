#pragma once

#include <functional>
#include <string>

#include "stage/stage.h"

namespace nolie {

/// Darkens and shrinks a button whose scale at rest is `size`, or brings it back.
inline void tweenPressLook(Scope& scope, Node& button, bool down, Point size = {1, 1}) {
    const Point scale = size * (down ? 0.95F : 1);
    scope.tween(button, 0.2F).tint({}, down ? 0.3F : 0).scale(scale.x, scale.y);
}

/// Makes the child of `panel` a menu button: it darkens and shrinks while pressed, and comes back on the
/// next release anywhere on the panel. `clicked` may end the scope.
inline void menuButton(Scope& scope, Node& panel, Node& button, std::function<void()> clicked) {
    const Point size{button.scaleX(), button.scaleY()};
    const auto feel = [&scope, size, weak = button.weak_from_this()](bool down) {
        if (const auto node = weak.lock()) tweenPressLook(scope, *node, down, size);
    };
    const auto pressed = std::make_shared<bool>(false);
    button.touchAsWhole();
    scope.on(PointerAction::Press, button, [feel, pressed](const PointerEvent&) {
        *pressed = true;
        feel(true);
    });
    scope.on(PointerAction::Release, panel, [feel, pressed](const PointerEvent&) {
        if (std::exchange(*pressed, false)) feel(false);
    });
    scope.on(PointerAction::Click, button, [action = std::move(clicked)](const PointerEvent&) { action(); });
}

}  // namespace nolie

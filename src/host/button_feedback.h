#pragma once

#include <functional>
#include <string>

#include "stage/stage.h"

namespace nolie {

/// Makes the child of `panel` a menu button: it darkens and shrinks while pressed, and comes back on the
/// next release anywhere on the panel. `clicked` may end the scope.
inline void menuButton(Scope& scope, Node& panel, Node& button, std::function<void()> clicked) {
    constexpr float kSeconds = 0.2F;
    const Point size{button.scaleX(), button.scaleY()};
    const auto feel = [&scope, size, weak = button.weak_from_this()](float dark, float scale) {
        if (const auto node = weak.lock()) scope.tween(*node, kSeconds).tint({}, dark).scale(size.x * scale, size.y * scale);
    };
    const auto pressed = std::make_shared<bool>(false);
    button.touchAsWhole();
    scope.on(PointerAction::Press, button, [feel, pressed](const PointerEvent&) {
        *pressed = true;
        feel(0.3F, 0.95F);
    });
    scope.on(PointerAction::Release, panel, [feel, pressed](const PointerEvent&) {
        if (std::exchange(*pressed, false)) feel(0, 1);
    });
    scope.on(PointerAction::Click, button, [action = std::move(clicked)](const PointerEvent&) { action(); });
}

}  // namespace nolie

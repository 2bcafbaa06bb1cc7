#pragma once

#include <optional>

struct SDL_Window;

namespace nolie {

/// What the X server itself says of a window: SDL believes that a window is full screen as soon as it asks
/// for that, but without a window manager nothing makes it so. Each answers nothing where the window is no
/// X window.
struct XWindow {
    struct Size {
        int width = 0;
        int height = 0;
    };

    /// The size that the window really has.
    static std::optional<Size> sizeOf(SDL_Window* window);
    /// Whether a window manager looks after the window's screen, as the EWMH convention announces one.
    static std::optional<bool> isManaged(SDL_Window* window);
};

}  // namespace nolie

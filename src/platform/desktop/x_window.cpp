/*
 * Asks the X server directly about the window that SDL made, through the display and window
 * handles that SDL gives out. No answer means that X could not be asked, which callers must keep
 * apart from an answer of false.
 */
#include "platform/desktop/x_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace nolie {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

/// The X display and window, if the window is one.
std::optional<SDL_SysWMinfo> xInfoOf(SDL_Window* window) {
    // SDL reads the version from the structure to learn its layout, so it must be set before the
    // call.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return info;
}

#endif

}  // namespace

std::optional<XWindow::Size> XWindow::sizeOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto info = xInfoOf(window)) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info->info.x11.display, info->info.x11.window, &attributes) != 0)
            return Size{attributes.width, attributes.height};
    }
#endif
    return std::nullopt;
}

std::optional<bool> XWindow::isManaged(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (const auto info = xInfoOf(window)) {
        Display* display = info->info.x11.display;
        // With True the atom is only looked up: None means that no client has ever named it, so no
        // manager has announced itself.
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* value = nullptr;
        const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                           &type, &format, &count, &left, &value);
        // The name can outlive the property; then the type comes back as None and the count as 0.
        const bool announced = got == Success && type == XA_WINDOW && count == 1;
        if (value) XFree(value);
        return announced;
    }
#endif
    return std::nullopt;
}

}  // namespace nolie

#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/desktop/gl_canvas.h"
#include "platform/desktop/part_copier.h"
#include "platform/desktop/x_window.h"
#include "platform/input.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace nolie {

/// How many refreshes of a screen one picture stays: one, but where a software renderer draws, as many as
/// make a thirtieth of a second at least, so that it keeps half as many cores busy at 60 Hz, and a fan quiet.
int refreshesPerPicture(bool software, int refreshesPerSecond);

/// The game's window with its canvas and its events. One at a time.
class Window {
public:
    enum class Kind {
        OnScreen,
        Headless,  ///< for tools and tests: needs no display, and draws only offscreen pictures
    };

    /// Throws std::runtime_error, with one clear line, if there is no display or nothing to draw with.
    Window(const std::string& title, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    GlCanvas& canvas() { return *canvas_; }
    Kind kind() const { return kind_; }
    SDL_Window* handle() const { return window_; }

    /// Passes on what has happened, after sleeping until something does or `wait` is over. The first
    /// call begins with an activation. Returns false when the program is to quit.
    bool deliverEvents(Input& input, std::chrono::milliseconds wait);

    /// A window on the screen opens full screen, and F11 switches between that and a window. Without a
    /// window manager to make it so, full screen is a window as large as the screen.
    bool fullScreen() const;
    void switchFullScreen();

    /// False while it is minimised or hidden, when drawing would be in vain.
    bool visible() const;
    std::chrono::microseconds refreshPeriod() const;
    /// How long one picture stays, a whole number of refreshes.
    std::chrono::microseconds pictureInterval() const;
    int refreshesPerPicture() const;
    void beginPicture();
    /// Shows what changed, or nothing if the picture looks as the last did.
    void showPicture();
    /// Whether only the parts of a picture that changed are drawn and shown.
    bool showsParts() const { return copier_ != nullptr; }
    /// The mouse's cursor: a hand, or the arrow.
    void setHandCursor(bool hand);

private:
    bool open(const std::string& title, Kind kind, int profile);
    void close();
    void deliver(const SDL_Event& event, Input& input);
    void setActive(bool active, Input& input);
    Point onStage(int x, int y) const;
    /// Asks X how large the window really is: SDL may believe otherwise.
    void learnSize();
    /// As X has it, or else in the measure that SDL gives, window points or drawing pixels.
    XWindow::Size size(void (*sdlSize)(SDL_Window*, int*, int*)) const;
    /// Shows the window, which opens hidden, full screen.
    void showFullScreen();
    void coverScreen(bool cover);
    /// Of the screen that the window is on, or 60 where it is not known.
    int refreshRate() const;

    Kind kind_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SDL_Cursor* hand_ = nullptr;  ///< only while it shows
    std::unique_ptr<GlCanvas> canvas_;
    std::unique_ptr<PartCopier> copier_;  ///< where the driver can show a part of the picture
    XWindow::Size drawnSize_;             ///< of the last picture
    std::optional<bool> active_;
    bool quitting_ = false;
    /// Under X, the window's size as X has it; elsewhere SDL's word is taken.
    std::optional<XWindow::Size> xSize_;
    /// Under X without a window manager.
    bool unmanaged_ = false;
    bool coversScreen_ = false;
};

}  // namespace nolie

#include "platform/desktop/window.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/log.h"

namespace nolie {
namespace {

constexpr long kMouse = -1;

Point fingerOnStage(const SDL_TouchFingerEvent& finger) {
    return {finger.x * kStage.width, finger.y * kStage.height};
}

/// Pictures and sounds of many megabytes come and go with every screen. Left to itself, the C library
/// raises the size from which it maps blocks of their own each time one such block is freed, and then
/// serves them from its heaps, which they leave full of holes that it never gives back: over an hour of
/// play the game grew by hundreds of megabytes. A fixed size keeps every large buffer in a block of its
/// own, which goes back to the system when it is freed.
void keepLargeBuffersApart() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBuffer = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

void startVideo(Window::Kind kind) {
    keepLargeBuffersApart();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if defined(__linux__) && !defined(__ANDROID__)
    // Wayland cannot work without this folder, and merely trying it prints a confusing error.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
#endif
    if (kind == Window::Kind::Headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());

    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Window::Kind::OnScreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open the game's window on");
    }
}

/// Half as large again as the stage where the desktop has room for that.
Point firstSize() {
    SDL_Rect room{};
    const bool roomy = SDL_GetDisplayUsableBounds(0, &room) == 0 && room.w >= 1280 && room.h >= 800;
    return Point{kStage.width, kStage.height} * (roomy ? 1.5F : 1.0F);
}

}  // namespace

Window::Window(const std::string& title, Kind kind) : kind_(kind) {
    startVideo(kind);
    try {
        if (!open(title, kind, SDL_GL_CONTEXT_PROFILE_ES) &&
            !open(title, kind, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY)) {
            throw std::runtime_error(std::string("there is no OpenGL to draw with: ") + SDL_GetError());
        }
        SDL_GL_SetSwapInterval(1);
        canvas_ = std::make_unique<GlCanvas>();
        if (kind == Kind::OnScreen) copier_ = PartCopier::find(window_);
        canvas_->setWindowKeepsPicture(copier_ != nullptr);
        if (kind == Kind::OnScreen) showFullScreen();
        learnSize();
    } catch (...) {
        close();
        SDL_Quit();
        throw;
    }
}

Window::~Window() {
    close();
    SDL_Quit();
}

bool Window::open(const std::string& title, Kind kind, int profile) {
    close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // The stage fills the screen, as on the devices it was made for; the size is that of the window that F11
    // leaves it for.
    const Point size = firstSize();
    // Hidden until it has its place: see showFullScreen.
    const Uint32 shown =
        SDL_WINDOW_HIDDEN | (kind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_OPENGL | shown);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

void Window::close() {
    setHandCursor(false);
    copier_.reset();
    canvas_.reset();
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

bool Window::deliverEvents(Input& input, std::chrono::milliseconds wait) {
    if (!active_) setActive(true, input);
    SDL_Event event;
    const int milliseconds = static_cast<int>(std::max<long long>(0, wait.count()));
    for (int got = SDL_WaitEventTimeout(&event, milliseconds); got; got = SDL_PollEvent(&event))
        deliver(event, input);
    return !quitting_;
}

void Window::deliver(const SDL_Event& event, Input& input) {
    const auto finger = static_cast<long>(event.tfinger.fingerId);
    const bool mainButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        // Coming back, a phone's window may have lost what it showed.
        case SDL_APP_DIDENTERFOREGROUND: canvas_->drawNextAnyway(); break;
        case SDL_FINGERDOWN: input.press(fingerOnStage(event.tfinger), finger); break;
        case SDL_FINGERMOTION: input.move(fingerOnStage(event.tfinger), finger); break;
        case SDL_FINGERUP: input.release(fingerOnStage(event.tfinger), finger); break;
        case SDL_MOUSEMOTION: input.move(onStage(event.motion.x, event.motion.y), kMouse); break;
        case SDL_MOUSEBUTTONDOWN:
            if (mainButton) input.press(onStage(event.button.x, event.button.y), kMouse);
            break;
        case SDL_MOUSEBUTTONUP:
            if (mainButton) input.release(onStage(event.button.x, event.button.y), kMouse);
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) input.backKey();
            if (!event.key.repeat && key == SDLK_F11) switchFullScreen();
            break;
        }
        case SDL_WINDOWEVENT:
            learnSize();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true, input);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false, input);
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN)
                canvas_->drawNextAnyway();
            break;
        default: break;
    }
}

void Window::setActive(bool active, Input& input) {
    if (active_ == active) return;
    active_ = active;
    if (active) {
        input.activate();
    } else {
        input.deactivate();
    }
}

Point Window::onStage(int x, int y) const {
    const auto [width, height] = size(SDL_GetWindowSize);
    return {static_cast<float>(x) * kStage.width / static_cast<float>(width),
            static_cast<float>(y) * kStage.height / static_cast<float>(height)};
}

bool Window::fullScreen() const {
    return unmanaged_ ? coversScreen_ : (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::switchFullScreen() {
    if (unmanaged_) return coverScreen(!coversScreen_);
    if (SDL_SetWindowFullscreen(window_, fullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logLine(std::string("cannot switch between full screen and a window: ") + SDL_GetError());
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

int refreshesPerPicture(bool software, int refreshesPerSecond) {
    constexpr int kSoftwarePicturesPerSecond = 30;
    return software ? std::max(1, refreshesPerSecond / kSoftwarePicturesPerSecond) : 1;
}

std::chrono::microseconds Window::refreshPeriod() const {
    return std::chrono::microseconds(1'000'000 / refreshRate());
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    return mode.refresh_rate >= 24 ? mode.refresh_rate : 60;
}

std::chrono::microseconds Window::pictureInterval() const { return refreshPeriod() * refreshesPerPicture(); }

int Window::refreshesPerPicture() const {
    return nolie::refreshesPerPicture(canvas_->software(), refreshRate());
}

void Window::beginPicture() {
    const auto [width, height] = size(SDL_GL_GetDrawableSize);
    // The driver learns that the window has another size only as its picture is swapped, which copying a
    // part never does: until then it would draw at the old size.
    if (copier_ && (width != drawnSize_.width || height != drawnSize_.height)) SDL_GL_SwapWindow(window_);
    drawnSize_ = {width, height};
    canvas_->begin(width, height);
}

XWindow::Size Window::size(void (*sdlSize)(SDL_Window*, int*, int*)) const {
    if (xSize_) return *xSize_;
    XWindow::Size size{1, 1};
    sdlSize(window_, &size.width, &size.height);
    return size;
}

void Window::learnSize() {
    if (const auto size = XWindow::sizeOf(window_); size && size->width > 0 && size->height > 0)
        xSize_ = size;
}

// Asked for full screen once it shows, SDL waits for a window manager to make it so, and without one it
// waits in vain, a tenth of a second each time it is asked: a fifth of a second at every start. So the
// window is given its place while it is hidden, and then shown. SDL would take a request for full screen as
// done where nobody acts on it, and X would leave the window as it was: without a window manager the window
// covers the screen itself.
void Window::showFullScreen() {
    unmanaged_ = XWindow::isManaged(window_) == false;
    if (unmanaged_) {
        coverScreen(true);
    } else {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_ShowWindow(window_);
}

/// Without a window manager, nothing comes between the window and its place.
void Window::coverScreen(bool cover) {
    SDL_Rect screen{};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
    if (cover) {
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    } else {
        const Point size = firstSize();
        SDL_SetWindowSize(window_, static_cast<int>(size.x), static_cast<int>(size.y));
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_RaiseWindow(window_);
    coversScreen_ = cover;
    learnSize();
}

void Window::setHandCursor(bool hand) {
    if (hand == (hand_ != nullptr)) return;
    if (!hand) return SDL_FreeCursor(std::exchange(hand_, nullptr));  // which brings the arrow back
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (hand_) SDL_SetCursor(hand_);
}

void Window::showPicture() {
    // A picture that looks as the last one did is not drawn, and the last one stays on the screen.
    if (!canvas_->flush()) return;
    if (!copier_) return SDL_GL_SwapWindow(window_);
    // Should the window have changed its size since the picture was begun, the driver may already draw at
    // the new one, and a part copied at the old would lie outside it: this picture is shown whole instead,
    // and the next is drawn whole at the new size.
    const auto now = XWindow::sizeOf(window_);
    if (now && (now->width != drawnSize_.width || now->height != drawnSize_.height)) {
        SDL_GL_SwapWindow(window_);
        canvas_->drawNextAnyway();
        return learnSize();
    }
    for (const GlCanvas::PixelBox& part : canvas_->changed()) copier_->show(part, canvas_->height());
}

}  // namespace nolie

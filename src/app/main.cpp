#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/game.h"
#include "app/trace.h"
#include "platform/audio/speakers.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/file_store.h"
#include "platform/desktop/large_pages.h"
#include "platform/desktop/picture_pace.h"
#include "platform/log.h"
#include "platform/memory_store.h"

namespace nolie {
namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<Store> openStore() {
    const auto folder = userDataFolder(kGameTitle);
    if (!folder.empty()) return std::make_unique<FileStore>(folder);
    logLine("there is no data folder, so progress will not be kept");
    return std::make_unique<MemoryStore>();
}

bool traceWanted() {
    const char* value = std::getenv("NOLIE_TRACE");
    return value && std::string_view(value) == "1";
}

/// Passes on events, sleeping between them, until `due`. Returns false when the program is to quit.
bool waitUntil(Clock::time_point due, Window& window, Game& game) {
    const auto left = [due] { return std::chrono::floor<std::chrono::milliseconds>(due - Clock::now()); };
    do {
        if (!window.deliverEvents(game, left())) return false;
    } while (left().count() > 0);
    return true;
}

void play(Window& window, Game& game) {
    const Stage& stage = game.stage();
    PicturePace pace(window.canvas().software());
    auto last = Clock::now();
    auto due = last;
    while (waitUntil(due, window, game)) {
        const auto now = Clock::now();
        const auto elapsed = std::chrono::floor<Duration>(now - last);
        last += elapsed;
        game.stage().update(elapsed);

        const auto onTime = std::max(due, now - std::chrono::milliseconds(1));
        if (!window.visible()) {
            due = onTime + Stage::kFrameTime;
            continue;
        }
        window.setHandCursor(game.stage().pointer().showsHand());
        window.beginPicture();
        game.stage().paint(window.canvas());
        window.showPicture();
        pace.shown(drawnWhole(window.canvas()));
        // A wait for the story's next frame runs on the stage's clock, which stands at `last`, and a
        // millisecond longer: waking may come that much early, and must not fall short of the frame.
        const auto from = pace.waitsForStory() ? last + std::chrono::milliseconds(1) : onTime;
        due =
            from + pace.wait(window.pictureInterval(), (stage.frame() + 1) * Stage::kFrameTime - stage.now());
        // After the picture, not before: a cut that shows a page for the first time then only draws it.
        game.stage().uploadAhead();
    }
}

void run() {
    const auto assets = programFolder() / "assets";
    Window window(kGameTitle, Window::Kind::OnScreen);
    Library library(assets, &window.canvas());
    DesktopDevice device(window);
    const auto speakers = openSpeakers(assets / "audio");
    const auto store = openStore();
    Trace trace(std::cout);

    Game game({library, *speakers, device, *store, std::random_device{}(), traceWanted() ? &trace : nullptr});
    trace.follow(game.stage());
    play(window, game);
}

}  // namespace
}  // namespace nolie

int main(int /*count*/, char** arguments) {
    // Past a file size limit the kernel ends a program at its first write over it, and the sound system
    // writes a large file in memory before anything of ours: ignored, such a write only fails, and says so.
    std::signal(SIGXFSZ, SIG_IGN);
    nolie::startWithLargePages(arguments);
    try {
        nolie::run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        nolie::logLine(std::string(nolie::kGameTitle) + " cannot run: " + error.what());
        return EXIT_FAILURE;
    }
}

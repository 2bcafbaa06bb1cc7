// Plays every step that exists and prints `NAME VALUE` lines; the README says what each one means.
// Where a figure comes from goes to the standard error stream.

#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include "bench/bench_game.h"
#include "platform/audio/loopback_mixer.h"
#include "platform/audio/silent_mixer.h"
#include "platform/audio/speakers.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/large_pages.h"
#include "platform/log.h"

namespace nolie {
namespace {

constexpr std::string_view kFirstPicture = "--first-picture";
constexpr std::string_view kFirstShown = "--first-shown";
/// Only the title, picture by picture, for so many seconds (5 if not given).
constexpr std::string_view kTitle = "--title";

void measureLogic() {
    Library library(assets(), nullptr);
    SilentMixer mixer;
    BenchGame run(library, mixer);
    Stage& stage = run.play.game().stage();
    double total = 0;
    playEverything(run.play, [&] {
        run.play.takeTurn();
        total += millisecondsOf([&] { stage.runFrames(); });
    });
    fmt::print("logic_us {:.1f}\n", total * 1000 / static_cast<double>(stage.frame()));
}

/// All that the game does up to its first picture, in a process of its own.
void drawFirstPicture() {
    Window window("bench", Window::Kind::Headless);
    Library library(assets(), &window.canvas());
    const auto speakers = openSpeakers(assets() / "audio");
    BenchGame run(library, *speakers);
    window.canvas().beginOffscreen(kWidth, kHeight);
    run.play.game().stage().paint(window.canvas());
    window.canvas().finish();
    std::_Exit(0);  // shutting down is no part of starting
}

/// All that the game does up to its first picture shown in its window, in a process of its own.
void showFirstPicture() {
    Window window("bench", Window::Kind::OnScreen);
    Library library(assets(), &window.canvas());
    const auto speakers = openSpeakers(assets() / "audio");
    BenchGame run(library, *speakers);
    NoInput ignored;
    window.deliverEvents(ignored, std::chrono::milliseconds(0));
    window.beginPicture();
    run.play.game().stage().paint(window.canvas());
    window.showPicture();
    window.canvas().finish();
    std::_Exit(0);
}

/// The player's wait, in a window where there is a display to open one on.
void measureStart() {
    const bool inWindow = std::getenv("DISPLAY") != nullptr;
    logLine(inWindow ? "  (start_ms is to the first picture shown in a window)"
                     : "  (there is no display: start_ms is to a first picture drawn offscreen)");
    std::string program = programFolder() / "bench", flag(inWindow ? kFirstShown : kFirstPicture);
    const std::array<char*, 3> arguments{program.data(), flag.data(), nullptr};
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    std::vector<double> launches;
    for (int launch = 0; launch < 5; ++launch) {
        launches.push_back(millisecondsOf([&] {
            pid_t child = 0;
            int status = -1;
            if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
                waitpid(child, &status, 0);
            if (status != 0) throw std::runtime_error("the launch failed");
        }));
    }
    fmt::print("start_ms {:.0f}\n", median(launches));
}

/// The heap gained from a step's 2nd replay to its 20th, leaving out the pages that the library holds,
/// uploaded or ready: they are a cache bounded by design, and `assets_mb` measures them already.
void measureGrowth() {
    Window window("bench", Window::Kind::Headless);
    Library library(assets(), &window.canvas());
    LoopbackMixer mixer(assets() / "audio");
    BenchGame run(library, mixer);
    Playthrough& play = run.play;
    const auto kilobytes = [](std::size_t bytes) { return static_cast<double>(bytes) / 1024; };
    const auto heldKilobytes = [&] {
        library.readAheadDone(std::chrono::seconds(10));  // so that no page is half unpacked
        return kilobytes(library.textureBytes());
    };
    const auto heapKilobytes = [&] { return kilobytes(mallinfo2().uordblks + mallinfo2().hblkhd); };

    double growth = 0;
    for (int step = 1; step <= kStepCount; ++step) {
        const std::string screen = fmt::format("Step{}", step);
        if (!onlyScreen().empty() && screen != onlyScreen()) continue;
        double heapAfterSecond = 0, heldAfterSecond = 0;
        for (int replay = 1; replay <= 20 && play.game().host().hasScreen(screen); ++replay) {
            play.begin(screen);
            while (!play.finished()) {
                play.playFrame();
                mixer.render(16);  // enough for it to notice what has been stopped
            }
            play.game().stage().runFrames(Stage::kFramesPerSecond);
            const double held = heldKilobytes(), heap = heapKilobytes();
            if (replay == 2) heapAfterSecond = heap, heldAfterSecond = held;
            if (replay == 20) {
                const double heldGrowth = held - heldAfterSecond, grown = heap - heapAfterSecond - heldGrowth;
                logLine(
                    fmt::format("  ({} grew by {:.0f} KB from its 2nd replay to its 20th, besides the {:.0f} "
                                "KB more of pages that the library holds)",
                                screen, grown, heldGrowth));
                growth = std::max(growth, grown);
            }
        }
    }
    fmt::print("growth_kb {:.0f}\n", growth);
}

}  // namespace

std::filesystem::path assets() { return programFolder() / "assets"; }

std::string& onlyScreen() {
    static std::string only;
    return only;
}

std::string& explainedPlace() {
    static std::string place;
    return place;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Peak::print(const char* name) const {
    fmt::print("{} {:.2f}\n", name, value);
    logLine(fmt::format("  ({} is that of {})", name, where));
}

}  // namespace nolie

int main(int count, char** arguments) {
    nolie::startWithLargePages(arguments);  // as the game does
    // The software renderer's threads, as many as it would choose on a machine of four cores, so that the
    // figures do not depend on how many this one has.
    setenv("LP_NUM_THREADS", "4", /*overwrite=*/0);
    try {
        if (count == 2 && arguments[1] == nolie::kFirstPicture) nolie::drawFirstPicture();
        if (count == 2 && arguments[1] == nolie::kFirstShown) nolie::showFirstPicture();
        if (count >= 2 && arguments[1] == nolie::kTitle) {
            nolie::watchTitle(count == 3 ? std::stod(arguments[2]) : 5);
            return 0;
        }
        nolie::logLine(
            fmt::format("  (a software renderer draws with {} threads)", std::getenv("LP_NUM_THREADS")));
        // Named measures alone ("drawing growth"), or all of them; `--only Step4` plays one screen alone,
        // `--explain "Step4_B, frame 3"` tells what was drawn in the pictures of the places that start so.
        std::vector<std::string_view> chosen(arguments + 1, arguments + count);
        for (const auto& [flag, value] :
             {std::pair{"--only", &nolie::onlyScreen()}, std::pair{"--explain", &nolie::explainedPlace()}}) {
            if (const auto given = std::ranges::find(chosen, flag);
                given != chosen.end() && given + 1 != chosen.end()) {
                *value = std::string(*(given + 1));
                chosen.erase(given, given + 2);
            }
        }
        const std::pair<std::string_view, void (*)()> measures[] = {{"logic", nolie::measureLogic},
                                                                    {"start", nolie::measureStart},
                                                                    {"drawing", nolie::measureDrawing},
                                                                    {"growth", nolie::measureGrowth}};
        // A word it does not know measures nothing rather than everything, and says so.
        for (const std::string_view word : chosen) {
            if (std::ranges::find(measures, word, &std::pair<std::string_view, void (*)()>::first) ==
                std::end(measures)) {
                nolie::logLine(fmt::format(
                    "usage: bench [logic] [start] [drawing] [growth] [--only SCREEN] [--explain PLACE], "
                    "or bench --title [SECONDS]; \"{}\" is none of them",
                    word));
                return 2;
            }
        }
        for (const auto& [name, measure] : measures) {
            if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end()) continue;
            const double milliseconds = nolie::millisecondsOf(measure);
            nolie::logLine(fmt::format("  ({} took {:.0f} s)", name, milliseconds / 1000));
        }
        return 0;
    } catch (const std::exception& error) {
        nolie::logLine(error.what());
        return 1;
    }
}

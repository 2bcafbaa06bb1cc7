// Shows the title for a few seconds as the game's window does, and prints for every picture how much of the
// screen was drawn again and which drawings made it so, to find what keeps the title busy.

#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/bench_game.h"
#include "bench/picture_report.h"
#include "platform/audio/loopback_mixer.h"
#include "platform/desktop/still_room.h"
#include "platform/desktop/window.h"
#include "platform/log.h"

namespace nolie {
namespace {

constexpr int kRefreshesPerFrame = 3;
constexpr Duration kRefresh = Stage::kFrameTime / kRefreshesPerFrame;

double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

void watchTitle(double seconds) {
    const auto window = std::make_unique<Window>(
        "title", std::getenv("DISPLAY") ? Window::Kind::OnScreen : Window::Kind::Headless);
    const bool onScreen = window->kind() == Window::Kind::OnScreen;
    GlCanvas& canvas = window->canvas();
    NoInput ignored;
    Library library(assets(), &canvas);
    LoopbackMixer mixer(assets() / "audio");
    BenchGame run(library, mixer);
    Stage& stage = run.play.game().stage();

    // Processor time in each stage of a picture: writing it down, handing it to the driver, the driver's
    // drawing, and showing it.
    std::array<double, 4> spent{};
    const auto timed = [&spent](int part, auto work) {
        const double begun = processorMilliseconds();
        work();
        spent[static_cast<std::size_t>(part)] += processorMilliseconds() - begun;
    };
    const auto drawPicture = [&] {
        spent = {};
        timed(0, [&] {
            if (onScreen) {
                window->deliverEvents(ignored, std::chrono::milliseconds(0));
                window->beginPicture();
            } else {
                canvas.beginOffscreen(kWidth, kHeight);
            }
            stage.paint(canvas);
        });
        timed(1, [&] { canvas.flush(); });
        timed(2, [&] { canvas.finish(); });
        if (onScreen) timed(3, [&] { window->showPicture(); });
    };
    // The longest that the screen stands still, on the way and on the title, the first picture aside, as
    // `wait_ms` has it.
    Peak longest;
    for (int frame = 0; frame < 60 * Stage::kFramesPerSecond && run.play.place() != "Welcome"; ++frame) {
        const std::string place = run.play.place();
        const double logic = turnMilliseconds(run.play) + millisecondsOf([&] { stage.runFrames(); });
        const double waited = logic + millisecondsOf([&] {
                                  drawPicture();
                                  stage.uploadAhead();
                              });
        if (frame > 0)
            longest.note(waited, fmt::format("{} to {}, frame {}: {:.1f} ms of story, {:.1f} written down",
                                             place, run.play.place(), stage.frame(), logic, spent[0]));
    }
    fmt::print("{} at {} × {}, {}\n", run.play.place(), canvas.width(), canvas.height(),
               !onScreen              ? "offscreen"
               : window->showsParts() ? "shown in parts"
                                      : "shown whole");

    const int refreshes = static_cast<int>(seconds * Stage::kFramesPerSecond * kRefreshesPerFrame);
    const double screen = static_cast<double>(canvas.width()) * canvas.height();
    StillRoom room;
    room.choose(canvas.lastDrawn());
    double allShare = 0, allProcessor = 0;
    double busy = 0;  ///< as the game would be, without looking into the pictures and printing
    std::array<double, 4> allSpent{};
    // As the window draws them on a screen of 60 Hz, which offscreen is taken to be.
    const int every = onScreen ? window->refreshesPerPicture() : refreshesPerPicture(canvas.software(), 60);
    int pictures = 0;
    double story = 0;  ///< since the last picture, as the screen stands still
    for (int refresh = 0; refresh < refreshes; ++refresh) {
        const double played = processorMilliseconds();
        story += millisecondsOf([&] { stage.update(kRefresh); });
        mixer.render(LoopbackMixer::sampleRate / Stage::kFramesPerSecond / kRefreshesPerFrame);
        if ((refresh + 1) % every != 0) {
            busy += processorMilliseconds() - played;
            continue;
        }
        ++pictures;
        const double begun = processorMilliseconds();
        const double whole = millisecondsOf(drawPicture);
        longest.note(
            std::exchange(story, 0) + whole,
            fmt::format("picture {} of the title: {:.1f} ms of it the picture", pictures - 1, whole));
        const double processor = processorMilliseconds() - begun;
        story += millisecondsOf([&] { stage.uploadAhead(); });
        busy += processorMilliseconds() - played;
        const bool drawn = canvas.flush();
        double pixels = 0;
        for (const GlCanvas::PixelBox& box : canvas.changed())
            pixels += static_cast<double>(box.width) * box.height;
        const double share = drawn ? pixels / screen : 0;
        allShare += share;
        allProcessor += processor;
        for (std::size_t part = 0; part < spent.size(); ++part) allSpent[part] += spent[part];
        fmt::print(
            "picture {}: {}, {:.1f} ms of processor ({:.1f} written, {:.1f} handed, {:.1f} drawn, "
            "{:.1f} shown)\n",
            pictures - 1, howMuchDrawn(canvas, drawn), processor, spent[0], spent[1], spent[2], spent[3]);
        if (drawn) printChanges(canvas, room);  // the canvas's own choice, made again from the same pictures
    }
    logLine(fmt::format("  (the longest that the screen stood still is {:.1f} ms, {})", longest.value,
                        longest.where));
    const double count = pictures;
    fmt::print(
        "mean {:.1f} % of the screen and {:.1f} ms of processor a picture ({:.1f} written, {:.1f} handed, "
        "{:.1f} drawn, {:.1f} shown), {} pictures in {:.1f} s\ncores {:.2f}\n",
        allShare / count * 100, allProcessor / count, allSpent[0] / count, allSpent[1] / count,
        allSpent[2] / count, allSpent[3] / count, pictures, seconds, busy / 1000 / seconds);
}

}  // namespace nolie

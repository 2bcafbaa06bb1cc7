// Plays every step that exists and prints `NAME VALUE` lines; the README says what each one means.
// Where a figure comes from goes to the standard error stream.

#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "autoplay/playthrough.h"
#include "platform/audio/loopback_mixer.h"
#include "platform/audio/silent_mixer.h"
#include "platform/audio/speakers.h"
#include "platform/desktop/desktop_device.h"
#include "platform/log.h"
#include "platform/memory_store.h"

namespace nolie {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::string_view kFirstPicture = "--first-picture";

std::filesystem::path assets() { return programFolder() / "assets"; }

template <class Work>
double millisecondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The largest value seen, and where.
struct Peak {
    double value = 0;
    std::string where;

    void note(double seen, const std::string& place) {
        if (seen > value) *this = {seen, place};
    }
    void print(const char* name) const {
        fmt::print("{} {:.2f}\n", name, value);
        logLine(fmt::format("  ({} is that of {})", name, where));
    }
};

/// A playthrough that keeps no record and prints nothing.
struct BenchGame {
    BenchGame(Library& library, Mixer& mixer) : play(library, mixer, store, {}, nowhere) {}

    MemoryStore store;
    std::ofstream nowhere;
    Playthrough play;
};

/// From the launch through every step, and then the finale.
template <class EachFrame>
void playEverything(Playthrough& play, EachFrame playFrame) {
    play.beginAll();
    while (!play.finished()) playFrame();
    play.begin("Climax");
    while (!play.finished()) playFrame();
}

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

/// Draws a playthrough with the real renderer and the real mixer.
class DrawnRun {
public:
    void measure() {
        playEverything(run_.play, [this] { playFrame(); });
        drawRatio_.print("draw_ratio");
        switchTime_.print("switch_ms");
        assetsHeld_.print("assets_mb");
    }

private:
    static constexpr int kRepeats = 9;

    double drawStage() {
        return millisecondsOf([this] {
            canvas_.beginOffscreen(kWidth, kHeight);
            stage_.paint(canvas_);
            canvas_.finish();
        });
    }

    double drawBarePicture() {
        const Patch whole{{0, 0, 2 * kStage.width, 2 * kStage.height}, kStage};
        return millisecondsOf([&] {
            canvas_.beginOffscreen(kWidth, kHeight);
            canvas_.drawPicture(*bare_, {&whole, 1}, {.opaque = true}, {}, {});
            canvas_.finish();
        });
    }

    /// In turns and by their medians, so that whatever else the machine does weighs on both alike.
    double carefulRatio() {
        std::vector<double> frames, bare;
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            frames.push_back(drawStage());
            bare.push_back(drawBarePicture());
        }
        return median(frames) / median(bare);
    }

    void playFrame() {
        Playthrough& play = run_.play;
        const auto showing = [&] { return std::pair(play.place(), play.game().host().loadedObject()); };
        const auto before = showing();
        const double logic = millisecondsOf([&] { play.playFrame(); });
        mixer_.render(LoopbackMixer::sampleRate / Stage::kFramesPerSecond);

        const std::string place = fmt::format("{}, frame {}", play.place(), stage_.frame());
        if (showing() != before) switchTime_.note(logic + drawStage(), place);
        assetsHeld_.note(static_cast<double>(library_.peakTextureBytes() + mixer_.decodedBytes()) / (1 << 20),
                         place);
        library_.resetPeak();
        // One quick look at every frame, and a careful one at those that may be the busiest.
        if (drawStage() / drawBarePicture() > 0.9 * drawRatio_.value) drawRatio_.note(carefulRatio(), place);
    }

    Window window_{"bench", Window::Kind::Headless};
    GlCanvas& canvas_ = window_.canvas();
    std::unique_ptr<Texture> bare_ =
        canvas_.upload({1600, 960, std::vector<std::uint8_t>(1600 * 960 * 4, 255)});
    Library library_{assets(), &canvas_};
    LoopbackMixer mixer_{assets() / "audio"};
    BenchGame run_{library_, mixer_};
    Stage& stage_ = run_.play.game().stage();
    Peak drawRatio_, switchTime_, assetsHeld_;
};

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

void measureStart() {
    std::string program = programFolder() / "bench", flag(kFirstPicture);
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

void measureGrowth() {
    const auto heapKilobytes = [] {
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
    };
    Window window("bench", Window::Kind::Headless);
    Library library(assets(), &window.canvas());
    LoopbackMixer mixer(assets() / "audio");
    BenchGame run(library, mixer);
    Playthrough& play = run.play;

    double growth = 0;
    for (int step = 1; step <= kStepCount; ++step) {
        const std::string screen = fmt::format("Step{}", step);
        double afterSecond = 0;
        for (int replay = 1; replay <= 20 && play.game().host().hasScreen(screen); ++replay) {
            play.begin(screen);
            while (!play.finished()) {
                play.playFrame();
                mixer.render(16);  // enough for it to notice what has been stopped
            }
            play.game().stage().runFrames(Stage::kFramesPerSecond);
            if (replay == 2) afterSecond = heapKilobytes();
            if (replay == 20) growth = std::max(growth, heapKilobytes() - afterSecond);
        }
    }
    fmt::print("growth_kb {:.0f}\n", growth);
}

}  // namespace
}  // namespace nolie

int main(int count, char** arguments) {
    try {
        if (count == 2 && arguments[1] == nolie::kFirstPicture) nolie::drawFirstPicture();
        nolie::measureLogic();
        nolie::measureStart();
        nolie::DrawnRun().measure();
        nolie::measureGrowth();
        return 0;
    } catch (const std::exception& error) {
        nolie::logLine(error.what());
        return 1;
    }
}

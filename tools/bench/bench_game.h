#pragma once

#include <chrono>
#include <fstream>

#include "autoplay/playthrough.h"
#include "platform/input.h"
#include "platform/memory_store.h"

namespace nolie {

using Clock = std::chrono::steady_clock;

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;

std::filesystem::path assets();
/// "Step4" or "Climax" when only that is to be played, to look into it; otherwise empty.
std::string& onlyScreen();
/// The start of the places ("Step10_B, frame 22") whose pictures are to be explained as they are drawn.
std::string& explainedPlace();

template <class Work>
double millisecondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values);

/// The player's turn, timed as the game spends it: the automatic player's choosing of what to do, which can
/// take tens of milliseconds and which a child at the screen costs the game nothing of, is left out.
inline double turnMilliseconds(Playthrough& play) {
    const auto thought = play.thinking();
    const double turn = millisecondsOf([&] { play.takeTurn(); });
    return turn - std::chrono::duration<double, std::milli>(play.thinking() - thought).count();
}

/// A playthrough that keeps no record and prints nothing.
struct BenchGame {
    BenchGame(Library& library, Mixer& mixer, Playthrough::Habits habits = {})
        : play(library, mixer, store, habits, nowhere) {}

    MemoryStore store;
    std::ofstream nowhere;
    Playthrough play;
};

/// From the launch through every step, and then the finale.
template <class EachFrame>
void playEverything(Playthrough& play, EachFrame playFrame) {
    if (!onlyScreen().empty()) {
        play.begin(onlyScreen());
        while (!play.finished()) playFrame();
        return;
    }
    play.beginAll();
    while (!play.finished()) playFrame();
    play.begin("Climax");
    while (!play.finished()) playFrame();
}

/// Takes what happens in the window and does nothing with it: the player is the automatic one.
struct NoInput : Input {
    void press(Point, long) override {}
    void move(Point, long) override {}
    void release(Point, long) override {}
    void backKey() override {}
    void activate() override {}
    void deactivate() override {}
};

/// The largest value seen, and where.
struct Peak {
    double value = 0;
    std::string where;

    void note(double seen, const std::string& place) {
        if (seen > value) *this = {seen, place};
    }
    void print(const char* name) const;
};

/// Measures `draw_ratio`, `draw_ms`, the cores used, `switch_ms` and `assets_mb` over a drawn playthrough.
void measureDrawing();

/// Prints, picture by picture, how much of the title is drawn again and which drawings changed.
void watchTitle(double seconds);

}  // namespace nolie

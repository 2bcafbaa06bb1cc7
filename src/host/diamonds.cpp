/*
 * Throws the reward diamonds out from one point and later flies them off, by group or all at once.
 * Both flights go through `fly`, which takes diamond numbers in the order of `kFlightOrder`, so a
 * position in that table decides a diamond's group, its delay and its goal. `tweenPlaying_` is
 * true while a flight lasts.
 */
#include "host/diamonds.h"

namespace nolie {
namespace {

constexpr std::size_t kGroupSize = 4;
/// Group by group. The first two of each fly to the diamond count, and the two golden ones to the coins.
constexpr std::array kFlightOrder{16, 1, 3, 2, 5, 4, 7, 6, 10, 11, 9, 8, 14, 15, 12, 13};

constexpr float kFlightSeconds = 0.2F;

}  // namespace

void Diamonds::throwFrom(Point hands, const std::function<void(int group)>& clicked) {
    lvlDiamond_.show("diamond");
    // Diamond positions are relative to `lvlDiamond_`, so the stage point is converted before it
    // is used as one.
    const Point start = lvlDiamond_.toStage().inverse() * hands;
    for (std::size_t index = 0; index < kFlightOrder.size(); ++index) {
        Clip& thrown = diamond(kFlightOrder[index]);
        const Point place = thrown.position();
        thrown.setPosition(start);
        thrown.setScale(0);
        // The lag restarts in each group: index 6 gives 6 % 4 = 2 and waits 0.1 s, just as index 2
        // does.
        const float lag = 0.05F * static_cast<float>(index % kGroupSize);
        scope_.tween(thrown, 0.55F).position(place).scale(1).delay(lag).ease(Ease::BackOut);

        thrown.touchAsWhole();
        const int group = static_cast<int>(index / kGroupSize);
        scope_.on(PointerAction::Click, thrown, [clicked, group](const PointerEvent&) { clicked(group); });
    }
}

void Diamonds::flyGroup(int group, std::function<void()> landed) {
    // Group 2 starts at index 8 and so takes diamonds 10, 11, 9 and 8.
    const auto numbers = std::span(kFlightOrder).subspan(group * kGroupSize, kGroupSize);
    const auto burst = scope_.build("common/burst");
    burst->ignoreTouch();
    burst->setPosition((diamond(numbers.front()).position() + diamond(numbers[1]).position()) * 0.5F);
    lvlDiamond_.add(burst, 0);
    fly(numbers, {-485, -395}, {-595, -400}, std::move(landed));
}

void Diamonds::flyAll(std::function<void()> landed) {
    fly(kFlightOrder, {-480, -335}, {-580, -330}, std::move(landed));
}

Clip& Diamonds::diamond(int number) const { return lvlDiamond_.clip("dl" + std::to_string(number)); }

void Diamonds::fly(std::span<const int> numbers, Point toSetA, Point toSetB, std::function<void()> landed) {
    tweenPlaying_ = true;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        Clip& flier = diamond(numbers[index]);
        const Point goal = index % kGroupSize < 2 ? toSetA : toSetB;
        scope_.tween(flier, kFlightSeconds).position(goal).then([&flier] { flier.show("gone"); });
    }
    // The flag falls before `then` runs, so that a new flight started from there keeps its own
    // flag.
    scope_.after(kFlightSeconds, [this, then = std::move(landed)] {
        tweenPlaying_ = false;
        then();
    });
}

}  // namespace nolie

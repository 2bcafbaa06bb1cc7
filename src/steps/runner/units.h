#pragma once

// Numbers that mean different things have types of their own, so that two of them cannot be swapped.

namespace nolie {

/// A count of story frames, twenty to a second.
struct Frames {
    int count = 0;
    constexpr explicit Frames(int frames) : count(frames) {}
    constexpr auto operator<=>(const Frames&) const = default;
};

/// A time in seconds, for tweens and timers.
struct Seconds {
    float value = 0;
    constexpr explicit Seconds(float seconds) : value(seconds) {}
};

/// A frame of the pointing hand: frame 1 is empty, and each other one points at one place.
struct HandFrame {
    int frame = 1;
    constexpr explicit HandFrame(int number) : frame(number) {}
    constexpr bool operator==(const HandFrame&) const = default;
};

}  // namespace nolie

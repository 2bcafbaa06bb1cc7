#pragma once

#include <cstdint>
#include <random>

namespace nolie {

/// The game's only source of chance: one seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// From 0 up to, but never, 1.
    float fraction() { return static_cast<float>(engine_() >> 8) / (1 << 24); }
    /// A whole number from `min` to `max`, both included.
    int range(int min, int max) {
        return min + static_cast<int>(engine_() % static_cast<std::uint32_t>(max - min + 1));
    }
    bool coin() { return range(0, 1) == 1; }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return *(std::begin(list) + range(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::mt19937 engine_;
};

}  // namespace nolie

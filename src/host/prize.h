#pragma once

#include <algorithm>
#include <limits>

#include "host/game_data.h"

namespace nolie {

/// What one reward screen gives.
struct Prize {
    int coins = 0;
    int diamonds = 0;

    static Prize ofStep(int step) { return {20, step <= 4 ? 10 : step <= 8 ? 50 : 250}; }

    /// The totals stop at their maximum.
    void addTo(GameData& data) const {
        constexpr auto kMost = std::numeric_limits<std::int32_t>::max();
        data.Total_Coins += std::min(coins, kMost - data.Total_Coins);
        data.Total_Diamonds += std::min(diamonds, kMost - data.Total_Diamonds);
    }
};

}  // namespace nolie

/*
 * Plays Step1 to its end from saved totals at or near INT32_MAX and checks that the playthrough
 * finishes without an exception and that the totals stop at that maximum.
 */
#include <gtest/gtest.h>

#include "autoplay/playthrough.h"
#include "host/save_record.h"
#include "platform/audio/silent_mixer.h"
#include "platform/memory_store.h"
#include "support/playing.h"

namespace nolie {
namespace {

TEST(Autoplay, ExpectsTheTotalsToStopAtTheirMaximumAsTheGameDoes) {
    constexpr std::int32_t kMost = INT32_MAX;
    const std::pair<std::int32_t, std::int32_t> cases[] = {{kMost - 5, 0}, {0, kMost - 5}, {kMost, kMost}};
    Library library(NOLIE_ASSETS, nullptr);
    SilentMixer silence;
    for (const auto& [coins, diamonds] : cases) {
        MemoryStore store;
        GameData saved;
        saved.Total_Coins = coins;
        saved.Total_Diamonds = diamonds;
        SaveRecord(store).updateSharedObject(saved);
        std::ostringstream events;

        Playthrough playthrough(library, silence, store, {}, events);
        playthrough.begin("Step1");
        EXPECT_NO_THROW(EXPECT_TRUE(playToTheEnd(playthrough)))
            << coins << " coins and " << diamonds << " diamonds";
        const GameData& after = playthrough.game().host().gameData();
        // The comparison works both ways: a total saved as 5 below the maximum must have reached
        // it, and one saved as 0 must have stayed below, so a mix-up of the two fails.
        EXPECT_EQ(after.Total_Coins == kMost, coins != 0);
        EXPECT_EQ(after.Total_Diamonds == kMost, diamonds != 0);
    }
}

}  // namespace
}  // namespace nolie

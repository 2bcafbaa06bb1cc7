// The queen's nightgown is a front, a pair of sleeves and a collar: a clip that puts her in the front
// without the others shows her day dress's puffed sleeves round a white bib, or its collar over the gown.

#include <gtest/gtest.h>

#include <map>

#include "stage/library.h"

namespace nolie {
namespace {

TEST(Nightgown, WhereverTheQueenWearsHerNightgownHerArmsAreInItsSleeves) {
    Library library(NOLIE_ASSETS, nullptr);
    const SymbolTable& table = library.table();
    const Symbol* queen = library.find("cast/queen");
    ASSERT_TRUE(queen);
    int inBed = 0;
    for (const Symbol& clip : table.symbols) {
        const auto* timeline = std::get_if<Timeline>(&clip.body);
        if (!timeline) continue;
        for (const Layer& layer : timeline->layers) {
            if (&table.symbols[layer.symbol] != queen) continue;
            std::map<std::string, std::string> worn;
            for (const Choice& choice : layer.act.choices) worn[choice.slot] = choice.value;
            if (worn["gown"] != "nightgown") continue;
            ++inBed;
            EXPECT_EQ(worn["upperSleeve"], "cast/queenNightSleeve") << clip.name << " frame " << layer.first;
            EXPECT_EQ(worn["lowerSleeve"], "cast/queenNightCuff") << clip.name << " frame " << layer.first;
            EXPECT_EQ(worn["gownCollar"], "cast/queenNightCollar") << clip.name << " frame " << layer.first;
        }
    }
    // Every pose of her in bed in steps 3 and 4, and step 3's start card.
    EXPECT_GT(inBed, 20);
}

}  // namespace
}  // namespace nolie

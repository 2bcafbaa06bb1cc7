#include "stage/library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <functional>

#include "stage/archive.h"

namespace nolie {
namespace {

/// The first drawing or clip of the game's own that has what the case needs.
template <class Body>
Body& firstWith(SymbolTable& table, const std::function<bool(const Body&)>& has) {
    for (Symbol& symbol : table.symbols) {
        if (auto* body = std::get_if<Body>(&symbol.body); body && has(*body)) return *body;
    }
    throw std::logic_error("the game has no such symbol");
}

Drawing& withConditions(SymbolTable& table) {
    return firstWith<Drawing>(table, [](const Drawing& drawing) {
        return std::ranges::any_of(drawing.pieces,
                                   [](const Piece& piece) { return !piece.conditions.empty(); });
    });
}

Piece& conditioned(SymbolTable& table) {
    return *std::ranges::find_if(withConditions(table).pieces,
                                 [](const Piece& piece) { return !piece.conditions.empty(); });
}

Layer& movedLayer(SymbolTable& table) {
    const auto moved = [](const Layer& layer) { return !layer.act.moves.empty(); };
    Timeline& clip = firstWith<Timeline>(
        table, [&](const Timeline& timeline) { return std::ranges::any_of(timeline.layers, moved); });
    return *std::ranges::find_if(clip.layers, moved);
}

TEST(Library, ATableWhoseNumbersPointAtNothingIsDamaged) {
    const SymbolTable game =
        loadArchive<SymbolTable>(std::filesystem::path(NOLIE_ASSETS) / Library::kTableFile);
    const int none = -7;
    const std::pair<std::string, std::function<void(SymbolTable&)>> cases[] = {
        {"a picture's page", [](SymbolTable& t) { t.pictures[0].page = static_cast<int>(t.pages.size()); }},
        {"a part's parent after it",
         [](SymbolTable& t) {
             firstWith<Drawing>(t, [](const Drawing& d) { return d.parts.size() > 1; }).parts[1].parent = 1;
         }},
        {"a part's slot", [](SymbolTable& t) { withConditions(t).parts.back().slot = 99; }},
        {"a piece's part", [](SymbolTable& t) { withConditions(t).pieces.back().part = 9999; }},
        {"a piece's picture", [none](SymbolTable& t) { withConditions(t).pieces.back().picture = none; }},
        {"a condition's slot", [](SymbolTable& t) { conditioned(t).conditions[0].slot = 99; }},
        {"a condition's variant", [](SymbolTable& t) { conditioned(t).conditions[0].variants[0] = 99; }},
        {"a layer's symbol", [none](SymbolTable& t) { movedLayer(t).symbol = none; }},
        {"a move's motion",
         [](SymbolTable& t) { movedLayer(t).act.moves[0].motion = static_cast<int>(t.motions.size()); }},
        {"a layer's timing", [](SymbolTable& t) { movedLayer(t).act.timing = static_cast<Timing>(9); }},
        {"a track's property",
         [](SymbolTable& t) { t.motions[0].tracks[0].property = static_cast<Property>(200); }},
        {"an ease", [](SymbolTable& t) { t.motions[0].tracks[0].keys[0].ease = static_cast<Ease>(77); }},
    };
    // A folder of this run's own, so that two test runs on one machine do not write into each other's.
    const auto folder =
        std::filesystem::path(testing::TempDir()) / ("nolie-damaged-table-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const auto& [what, damage] : cases) {
        SymbolTable table = game;
        damage(table);
        saveArchive(folder / Library::kTableFile, table);
        try {
            Library library(folder, nullptr);
            ADD_FAILURE() << what << " was trusted";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("symbols.bin is damaged")) << what;
        }
    }
    SymbolTable whole = game;
    saveArchive(folder / Library::kTableFile, whole);
    EXPECT_NO_THROW(Library(folder, nullptr));
    std::filesystem::remove_all(folder);
}

TEST(Library, AnEmptyTrackSlotOrDrawingIsRefusedWithOneLineThatNamesIt) {
    const SymbolTable game =
        loadArchive<SymbolTable>(std::filesystem::path(NOLIE_ASSETS) / Library::kTableFile);
    const auto drawingWhere = [](SymbolTable& t, const std::function<bool(const Drawing&)>& has) -> Symbol& {
        return *std::ranges::find_if(t.symbols, [&](const Symbol& symbol) {
            const auto* drawing = std::get_if<Drawing>(&symbol.body);
            return drawing && has(*drawing);
        });
    };
    // Each forges the table and names what it forged.
    const std::pair<std::string, std::function<std::string(SymbolTable&)>> cases[] = {
        {"a track with no keys",
         [](SymbolTable& t) {
             t.motions[0].tracks[0].keys.clear();
             return t.motions[0].name + ": the track of " + t.motions[0].tracks[0].part;
         }},
        {"a slot with no variants, on which nothing can be worn",
         [&](SymbolTable& t) {
             Symbol& symbol = drawingWhere(t, [](const Drawing& d) { return !d.slots.empty(); });
             std::get<Drawing>(symbol.body).slots.push_back({"forged", {}});
             return symbol.name + ": the slot forged";
         }},
        {"a drawing with no parts",
         [&](SymbolTable& t) {
             Symbol& symbol = drawingWhere(t, [](const Drawing&) { return true; });
             std::get<Drawing>(symbol.body) = {};
             return symbol.name + ": the drawing has no parts";
         }},
    };
    // A folder of this run's own: two test runs at once must not write into one another's table.
    std::string pattern = testing::TempDir() + "nolie-empty-table-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
    for (const auto& [what, forge] : cases) {
        SymbolTable table = game;
        const std::string named = forge(table);
        saveArchive(folder / Library::kTableFile, table);
        try {
            Library library(folder, nullptr);
            ADD_FAILURE() << what << " was trusted";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("symbols.bin is damaged: " + named)) << what;
            EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos) << what;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace nolie

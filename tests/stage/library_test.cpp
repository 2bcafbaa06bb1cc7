/*
 * Forges faults into copies of the game's own symbol table, saves them and expects Library to
 * refuse them as it is constructed. The helpers find a symbol that has what a case needs and hand
 * out references or pointers into the table, so that a case can spoil it in place. Each case
 * starts from a new copy, so faults do not add up. The later tests also check the message: one
 * line that names the symbol at fault.
 */
#include "stage/library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <functional>

#include <fmt/format.h>

#include "stage/archive.h"
#include "stage/symbol_check.h"

namespace nolie {
namespace {

/// The first drawing or clip of the game's own that has what the case needs.
template <class Body>
Body& firstWith(SymbolTable& table, const std::function<bool(const Body&)>& has) {
    // The result points into the table given, so a change to it damages that table. If the game's
    // assets no longer hold such a symbol, the throw says so, where a null result would crash in
    // the case.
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
    // The search needs no check for the end, because withConditions returns only a drawing that
    // has such a piece.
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
             // Part 1 becomes its own parent. The index exists, so a mere range check would let it
             // pass; a parent has to come before its part.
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
            // Reading and checking both happen in the constructor, so to get past this line is
            // already the failure. Only an AssetError counts as a refusal; another exception would
            // fail the test.
            Library library(folder, nullptr);
            ADD_FAILURE() << what << " was trusted";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("symbols.bin is damaged")) << what;
        }
    }
    // The same folder with an undamaged table must load. This shows that the refusals above came
    // from the damage and not from the saving or from what else the folder lacks.
    SymbolTable whole = game;
    saveArchive(folder / Library::kTableFile, whole);
    EXPECT_NO_THROW(Library(folder, nullptr));
    std::filesystem::remove_all(folder);
}

TEST(Library, AnEmptyTrackSlotOrDrawingIsRefusedWithOneLineThatNamesIt) {
    const SymbolTable game =
        loadArchive<SymbolTable>(std::filesystem::path(NOLIE_ASSETS) / Library::kTableFile);
    // Gives back the whole symbol and not just its drawing, because the cases need its name for
    // the expected message. It relies on the game having such a drawing.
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
             // Adds a slot at the end, so the slots that were there keep their indices and the
             // empty one is the only fault.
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
    // mkdtemp writes the name it has made over the X's, so the pattern must be a string that can
    // be changed.
    const std::filesystem::path folder = mkdtemp(pattern.data());
    for (const auto& [what, forge] : cases) {
        SymbolTable table = game;
        const std::string named = forge(table);
        saveArchive(folder / Library::kTableFile, table);
        try {
            Library library(folder, nullptr);
            ADD_FAILURE() << what << " was trusted";
        } catch (const AssetError& error) {
            // The forged name must follow the prefix at once, so a message that names something
            // else first does not pass.
            EXPECT_THAT(error.what(), testing::HasSubstr("symbols.bin is damaged: " + named)) << what;
            EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos) << what;
        }
    }
    std::filesystem::remove_all(folder);
}

/// What the library says of the table, read from a folder of its own; empty if it trusts the table.
std::string whyRefused(SymbolTable& table) {
    std::string pattern = testing::TempDir() + "nolie-forged-table-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
    saveArchive(folder / Library::kTableFile, table);
    std::string why;
    try {
        Library library(folder, nullptr);
    } catch (const AssetError& error) {
        // The text is kept so that the folder can be removed before the caller looks at it.
        why = error.what();
    }
    std::filesystem::remove_all(folder);
    return why;
}

int indexOf(const SymbolTable& table, const Symbol& symbol) {
    // Works by address, so the symbol must be the element in this table and not a copy of it.
    return static_cast<int>(&symbol - &table.symbols[0]);
}

/// The first clip of the game's own with a layer that has what the case needs, and that layer.
std::pair<Symbol*, Layer*> clipWith(SymbolTable& table, const std::function<bool(const Layer&)>& has) {
    for (Symbol& symbol : table.symbols) {
        auto* timeline = std::get_if<Timeline>(&symbol.body);
        // For a drawing there are no layers to search and the iterator stays empty; the test below
        // looks at timeline first and so never compares it.
        const auto layer =
            timeline ? std::ranges::find_if(timeline->layers, has) : std::vector<Layer>::iterator{};
        if (timeline && layer != timeline->layers.end()) return {&symbol, &*layer};
    }
    throw std::logic_error("the game has no such clip");
}

/// Adds clips each of which holds the one after it in the table, or before it, deeper than the game builds;
/// what the line must say of the outermost clip that goes too deep.
std::vector<std::string> forgeNesting(SymbolTable& table, int next) {
    // Eight clips more than the limit, added after the game's own symbols, so the indices already
    // in the table stay right.
    const int first = static_cast<int>(table.symbols.size()), count = static_cast<int>(kDeepestClips) + 8;
    for (int clip = 0; clip < count; ++clip) {
        Timeline timeline;
        timeline.layers.emplace_back().symbol = first + clip + next;
        // The clip at the end of the chain has no neighbour to hold. It loses its layer, or it
        // would point outside the forged clips.
        if (clip + next < 0 || clip + next >= count) timeline.layers.clear();
        table.symbols.push_back({fmt::format("forged/clip{}", clip), "forged.clips", timeline});
    }
    // With next 1, clip 0 holds the whole chain and is named. With next -1 the depth grows along
    // the table: clip 3 has three clips under it, and the first with too long a chain is the one
    // numbered kDeepestClips.
    return {fmt::format("forged/clip{}: clips lie in it more than", next > 0 ? 0 : kDeepestClips)};
}

TEST(Library, AClipThatContainsItselfOrALookForASlotThatIsNotThereIsRefusedWithALineThatNamesTheClip) {
    const SymbolTable game =
        loadArchive<SymbolTable>(std::filesystem::path(NOLIE_ASSETS) / Library::kTableFile);
    // A layer that dresses no slot, so that it may show a clip in place of its drawing.
    const auto undressed = [](const Layer& layer) { return layer.act.choices.empty(); };
    const auto isClip = [](const SymbolTable& t, int symbol) {
        return std::holds_alternative<Timeline>(t.symbols[symbol].body);
    };
    // Each forges the table and gives what the line must name.
    const std::pair<std::string, std::function<std::vector<std::string>(SymbolTable&)>> cases[] = {
        {"a clip that holds itself",
         [&](SymbolTable& t) {
             auto [clip, layer] = clipWith(t, undressed);
             // The index is a valid one, so only a check that follows the nesting can find this.
             layer->symbol = indexOf(t, *clip);
             return std::vector{clip->name + " contains itself"};
         }},
        {"a clip that holds itself through another",
         [&](SymbolTable& t) {
             // Looks for a layer that shows another clip which has an undressed layer of its own.
             // That inner layer is then pointed back at the outer clip, which closes a ring of
             // two.
             auto [outer, layer] = clipWith(t, [&](const Layer& l) {
                 return isClip(t, l.symbol) &&
                        std::ranges::any_of(std::get<Timeline>(t.symbols[l.symbol].body).layers, undressed);
             });
             Symbol& inner = t.symbols[layer->symbol];
             std::ranges::find_if(std::get<Timeline>(inner.body).layers, undressed)->symbol =
                 indexOf(t, *outer);
             // Three separate pieces, so the message may begin the ring at either clip as long as
             // it names both.
             return std::vector{std::string("contains itself, through"), outer->name, inner.name};
         }},
        {"a clip that dresses a slot in itself",
         [&](SymbolTable& t) {
             auto [clip, layer] = clipWith(t, [&](const Layer& l) {
                 return !l.act.choices.empty() && l.act.choices[0].slot != "face";
             });
             // A choice gives what the slot wears by name, so a clip can come to contain itself
             // this way too, without its layer's symbol being changed.
             layer->act.choices[0].value = clip->name;
             return std::vector{clip->name + " contains itself"};
         }},
        {"a look for a slot that its drawing lacks",
         [&](SymbolTable& t) {
             auto [clip, layer] = clipWith(t, [&](const Layer& l) { return !l.act.choices.empty(); });
             layer->act.choices[0].slot = "forged";
             return std::vector{clip->name + ": the slot forged of " + t.symbols[layer->symbol].name +
                                " points at nothing"};
         }},
        {"clips nested ever deeper, the outermost first", [](SymbolTable& t) { return forgeNesting(t, 1); }},
        {"clips nested ever deeper, the innermost first", [](SymbolTable& t) { return forgeNesting(t, -1); }},
    };
    for (const auto& [what, forge] : cases) {
        // The pointers a case gets from clipWith lead into this copy, and the game's table stays
        // whole for the next case.
        SymbolTable table = game;
        const std::vector<std::string> named = forge(table);
        const std::string why = whyRefused(table);
        EXPECT_THAT(why, testing::HasSubstr("symbols.bin is damaged: ")) << what;
        for (const std::string& name : named) EXPECT_THAT(why, testing::HasSubstr(name)) << what;
        EXPECT_EQ(why.find('\n'), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace nolie

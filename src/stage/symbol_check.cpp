#include "stage/symbol_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "stage/archive.h"

namespace nolie {
namespace {

/// Whether `index` picks one of `count` things, or is kNone where that may stand.
bool fits(int index, std::size_t count, bool noneAllowed = false) {
    return (noneAllowed && index == kNone) || (index >= 0 && static_cast<std::size_t>(index) < count);
}

template <class Enum>
bool fits(Enum value, Enum last) {
    return static_cast<int>(value) <= static_cast<int>(last);
}

void require(bool holds, std::string_view where, std::string_view what) {
    if (!holds) throw AssetError(fmt::format("{}: {} points at nothing", where, what));
}

void checkDrawing(const Drawing& drawing, const SymbolTable& table, std::string_view where) {
    // The first part is the whole drawing, which every pose places.
    if (drawing.parts.empty()) throw AssetError(fmt::format("{}: the drawing has no parts", where));
    for (std::size_t index = 0; index < drawing.parts.size(); ++index) {
        const Part& part = drawing.parts[index];
        require(fits(part.parent, index, true), where, "the parent of " + part.name);
        require(fits(part.slot, drawing.slots.size(), true), where, "the slot of " + part.name);
    }
    for (const Piece& piece : drawing.pieces) {
        require(fits(piece.part, drawing.parts.size()), where, "a piece's part");
        require(fits(piece.picture, table.pictures.size(), true), where, "a piece's picture");
        for (const VariantRule& rule : piece.conditions) {
            require(fits(rule.slot, drawing.slots.size()), where, "a piece's slot");
            for (const int variant : rule.variants) {
                require(fits(variant, drawing.slots[rule.slot].variants.size()), where, "a piece's variant");
            }
        }
    }
    // A slot shows one of its variants, or what is worn on it: a part of it with a piece and no picture.
    for (std::size_t slot = 0; slot < drawing.slots.size(); ++slot) {
        const auto wears = [&](const Piece& piece) {
            return piece.picture == kNone && drawing.parts[piece.part].slot == static_cast<int>(slot);
        };
        if (drawing.slots[slot].variants.empty() && std::ranges::none_of(drawing.pieces, wears)) {
            throw AssetError(fmt::format("{}: the slot {} has no variants, and nothing can be worn on it",
                                         where, drawing.slots[slot].name));
        }
    }
}

/// "layer rider", or "a layer without a name".
std::string layerOf(const Layer& layer) {
    return layer.name.empty() ? "a layer without a name" : "layer " + layer.name;
}

void checkTimeline(const Timeline& timeline, const SymbolTable& table, std::string_view where) {
    for (const Layer& layer : timeline.layers) {
        require(fits(layer.symbol, table.symbols.size()), where, "the symbol of " + layerOf(layer));
        require(fits(layer.act.timing, Timing::Once), where, "the timing of " + layerOf(layer));
        for (const Move& move : layer.act.moves) {
            require(fits(move.motion, table.motions.size()), where, "a motion of " + layerOf(layer));
        }
        // A puppet dresses the slots that its look names without looking for them.
        const auto* drawing = std::get_if<Drawing>(&table.symbols[layer.symbol].body);
        for (const Choice& choice : layer.act.choices) {
            const bool slotFound =
                choice.slot == "face" ||
                (drawing && std::ranges::count(drawing->slots, choice.slot, &Slot::name) > 0);
            require(slotFound, where,
                    fmt::format("the slot {} of {}", choice.slot, table.symbols[layer.symbol].name));
        }
    }
}

/// Building a clip builds what it holds, and what its layers dress their slots in, there and then: a clip
/// that holds itself would be built for ever, and one nested ever deeper would overflow the stack as it is
/// built.
class NestingCheck {
public:
    explicit NestingCheck(const SymbolTable& table)
        : table_(table), heights_(table.symbols.size(), kUnknown) {
        for (std::size_t index = 0; index < table.symbols.size(); ++index) {
            byName_.emplace(table.symbols[index].name, static_cast<int>(index));
        }
    }

    /// How many clips lie in one another in this one, itself included; none for a drawing.
    std::size_t height(int index) {
        const auto* timeline = std::get_if<Timeline>(&table_.symbols[index].body);
        if (!timeline) return 0;
        if (heights_[index] == kInside) throw AssetError(cycleThrough(index));
        // Looked at on the way in, so that the check itself goes no deeper than the limit.
        const std::size_t atLeast = heights_[index] == kUnknown ? 1 : heights_[index];
        if (path_.size() + atLeast > kDeepestClips) {
            throw AssetError(fmt::format("{}: clips lie in it more than {} deep",
                                         table_.symbols[path_.front()].name, kDeepestClips));
        }
        if (heights_[index] != kUnknown) return heights_[index];

        heights_[index] = kInside;
        path_.push_back(index);
        std::size_t tallest = 0;
        for (const Layer& layer : timeline->layers) {
            tallest = std::max(tallest, height(layer.symbol));
            for (const Choice& choice : layer.act.choices) {
                const auto worn = byName_.find(choice.value);
                if (worn != byName_.end()) tallest = std::max(tallest, height(worn->second));
            }
        }
        path_.pop_back();
        return heights_[index] = tallest + 1;
    }

private:
    static constexpr std::size_t kUnknown = 0;
    static constexpr std::size_t kInside = std::numeric_limits<std::size_t>::max();

    std::string cycleThrough(int index) const {
        std::string text = table_.symbols[index].name + " contains itself";
        const auto start = std::ranges::find(path_, index);
        for (auto other = start + 1; other != path_.end(); ++other) {
            text += (other == start + 1 ? ", through " : " and ") + table_.symbols[*other].name;
        }
        return text;
    }

    const SymbolTable& table_;
    std::vector<std::size_t> heights_;
    std::vector<int> path_;  ///< the clips being looked into, outermost first
    std::unordered_map<std::string_view, int> byName_;
};

}  // namespace

void checkReferences(const SymbolTable& table) {
    for (const Picture& picture : table.pictures) {
        require(fits(picture.page, table.pages.size(), true), "a picture", "its page");
    }
    for (const Motion& motion : table.motions) {
        for (const Track& track : motion.tracks) {
            // A track is sampled between its keys, so it needs one at least.
            if (track.keys.empty())
                throw AssetError(fmt::format("{}: the track of {} has no keys", motion.name, track.part));
            require(fits(track.property, Property::Show), motion.name, "the property of " + track.part);
            for (const Key& key : track.keys) {
                require(fits(key.ease, Ease::Step), motion.name, "an ease of " + track.part);
            }
        }
    }
    // The drawings first, as a clip's layers look into them.
    for (const Symbol& symbol : table.symbols) {
        if (const auto* drawing = std::get_if<Drawing>(&symbol.body))
            checkDrawing(*drawing, table, symbol.name);
    }
    for (const Symbol& symbol : table.symbols) {
        if (const auto* timeline = std::get_if<Timeline>(&symbol.body))
            checkTimeline(*timeline, table, symbol.name);
    }
    NestingCheck nesting(table);
    for (std::size_t index = 0; index < table.symbols.size(); ++index)
        nesting.height(static_cast<int>(index));
}

}  // namespace nolie

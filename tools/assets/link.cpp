/*
 * Turns the names in the draft into indexes and throws on those that lead nowhere. Motions are
 * checked against the parts and variants of all drawings, then a LayerLinker fills in each layer
 * from its line, and last the symbols are walked to find clips that contain themselves. That walk
 * follows the indexes set in the step before, so the order matters. Everything must have been read
 * by then, since a line may name a symbol from another file.
 */
#include <set>

#include "assets/build_error.h"
#include "assets/draft.h"
#include "stage/skeleton.h"

namespace nolie {
namespace {

/// Fills in one layer from its line.
class LayerLinker {
public:
    // layer_ refers into the owner's vector of layers, so none may be added while a linker is
    // alive.
    LayerLinker(Draft& draft, const LayerLine& line)
        : draft_(draft),
          line_(line),
          where_(line.source.where()),
          layer_(draft.timeline(line.owner).layers[line.layer]) {}

    // Settings go from general to specific: the folder's look, the holder's defaults, then the
    // line's own words. A later one replaces an earlier one for the same thing.
    void link() {
        // A line must have at least one word, the symbol.
        layer_.symbol = findSymbol(line_.words[0]);
        if (layer_.symbol == kNone) throw BuildError(where_, "unknown symbol \"{}\"", line_.words[0]);
        // Null for a clip, which has neither slots nor parts to choose from.
        drawing_ = std::get_if<Drawing>(&draft_.table.symbols[layer_.symbol].body);

        // Goes by the folder of the line, not the symbol's, so the same puppet can start out
        // differently in each folder.
        const auto looks =
            draft_.folderLooks.find({line_.source.folder(), draft_.table.symbols[layer_.symbol].name});
        if (looks != draft_.folderLooks.end()) {
            for (const std::string& word : looks->second) apply(word, /*mustFit=*/true);
        }
        // A slot that this symbol lacks is passed over. A bad value for a slot it does have still
        // throws.
        for (const std::string& word : line_.defaults) apply(word, /*mustFit=*/false);
        for (std::size_t index = 1; index < line_.words.size(); ++index) {
            const std::string& word = line_.words[index];
            if (word.find('=') != std::string::npos) {
                // Words without "=" are motions: "walk+wave" adds two moves, and "-" adds none.
                apply(word, /*mustFit=*/true);
            } else if (word != "-") {
                for (const std::string& move : split(word, "+")) addMove(move);
            }
        }
        if (layer_.last > draft_.timeline(line_.owner).frames)
            throw BuildError(where_, "frames beyond the clip's end");
        // Comes last because it needs the final frames, timing and moves.
        settleTiming();
    }

private:
    int findIn(const std::map<std::string, int>& known, const std::string& name,
               const std::string& folder) const {
        // On a line in the folder "pond", "duck" is looked up as "pond/duck", while a name with a
        // slash is taken as it is.
        const auto found = known.find(name.find('/') == std::string::npos ? folder + "/" + name : name);
        return found == known.end() ? kNone : found->second;
    }

    int findSymbol(const std::string& name) const {
        return findIn(draft_.symbols, name, line_.source.folder());
    }

    void addMove(const std::string& word) {
        const auto [name, frames] = cut(word, '@');
        Move move{findIn(draft_.motions, name, line_.source.folder())};
        // The line's own folder comes first, so a motion there hides a shared one of the same
        // name.
        if (move.motion == kNone) move.motion = findIn(draft_.motions, name, "motions");
        if (move.motion == kNone) throw BuildError(where_, "unknown motion \"{}\"", name);
        if (!frames.empty()) {
            std::tie(move.from, move.to) = toRange(frames, where_);
            // Only the start shifts: frames 5 to 12 run from time 4 to time 12, which is eight
            // frames.
            move.from = std::max(0.0F, move.from - 1);  // frame 1 begins at time 0
        }
        // One fitting track is enough, so a motion may be shared by puppets that lack some of its
        // parts. "root" fits clips as well, "face" any drawing.
        const auto fits = [this](const Track& track) {
            return track.part == "root" || (drawing_ && (track.part == "face" || findSlot(track.part) ||
                                                         findPart(*drawing_, track.part) != kNone));
        };
        if (std::ranges::none_of(draft_.table.motions[move.motion].tracks, fits)) {
            throw BuildError(where_, "{} has no part that the motion \"{}\" moves", line_.words[0], name);
        }
        layer_.act.moves.push_back(move);
    }

    void apply(const std::string& word, bool mustFit) {
        const auto [setting, value] = cut(word, '=');
        // Built-in settings are tried before slots, so a slot named "scale" or "loop" cannot be
        // set under that name.
        if (applyPlacement(setting, value) || applyTiming(setting, value)) return;
        if (setting == "name") {
            layer_.name = value;
        } else if (setting == "over") {
            layer_.over = value;
        } else if (setting == "mask") {
            layer_.mask = value;
        } else if (setting == "for") {
            layer_.drawnAs = split(value, ",");
        } else if (setting == "only") {
            if (!drawing_ || findPart(*drawing_, value) == kNone)
                throw BuildError(where_, "unknown part \"{}\"", value);
            layer_.act.only = value;
        } else {
            // One setting can stand for several slots, and each is chosen on its own.
            for (const std::string& slot : bothSides(setting)) choose(slot, value, mustFit);
        }
    }

    bool applyPlacement(const std::string& setting, const std::string& value) {
        Placement& place = layer_.placement;
        if (setting == "at") {
            const auto numbers = toNumbers(value, where_, 2, 2);
            place.at = {numbers[0], numbers[1]};
        } else if (setting == "scale") {
            const auto numbers = toNumbers(value, where_, 1, 2);
            // A single number is both front and back, so it scales both directions alike.
            place.scaleX = numbers.front();
            place.scaleY = numbers.back();
        } else if (setting == "rot") {
            place.rotation = toNumber(value, where_);
        } else if (setting == "alpha") {
            place.alpha = toNumber(value, where_);
        } else {
            // Tells apply() to try the other kinds of setting.
            return false;
        }
        return true;
    }

    bool applyTiming(const std::string& setting, const std::string& value) {
        if (setting == "frames") {
            const auto [first, last] = toRange(value, where_);
            // Frames are written from 1, and both ends are included.
            if (first < 1) throw BuildError(where_, "frames count from 1");
            layer_.first = static_cast<int>(first);
            layer_.last = static_cast<int>(last);
        } else if (setting == "loop" || setting == "once") {
            layer_.act.timing = setting == "loop" ? Timing::Loop : Timing::Once;
            layer_.act.length = static_cast<float>(toFrame(value, where_));
        } else if (setting == "phase") {
            // The sign is dropped, so -3 counts as 3.
            layer_.act.phase = std::abs(toNumber(value, where_));
        } else {
            return false;
        }
        return true;
    }

    // Null if the symbol is a clip or has no such slot.
    const Slot* findSlot(const std::string& name) const {
        if (!drawing_) return nullptr;
        const auto found = std::ranges::find(drawing_->slots, name, &Slot::name);
        return found == drawing_->slots.end() ? nullptr : &*found;
    }

    // Checks a value and records it for the slot. A variant or face keeps its name, while a
    // symbol's name is replaced by its full one.
    void choose(const std::string& name, std::string value, bool mustFit) {
        const Slot* slot = findSlot(name);
        // "face" may be set on any drawing, even one without a slot of that name. The slot can
        // therefore be null below, and the face branch must come before the one that reads its
        // variants.
        if (!slot && (name != "face" || !drawing_)) {
            if (mustFit) throw BuildError(where_, "{} has no slot \"{}\"", line_.words[0], name);
            return;
        }
        if (value.starts_with('$') || value == "-") {
            // Known only at run time, or nothing at all.
        } else if (name == "face") {
            if (std::ranges::count(draft_.table.faces, value, &Face::name) == 0) {
                throw BuildError(where_, "unknown face \"{}\"", value);
            }
        } else if (std::ranges::count(slot->variants, value) == 0) {
            const int held = findSymbol(value);
            if (held == kNone)
                throw BuildError(where_, "\"{}\" is neither a symbol nor a variant of {}", value, name);
            // checkNesting() looks choices up by full name, so a short one would slip past it.
            value = draft_.table.symbols[held].name;
        }
        // Keeps one choice per slot, the latest, which is how a line overrides its folder's look.
        std::erase_if(layer_.act.choices, [&](const Choice& earlier) { return earlier.slot == name; });
        layer_.act.choices.push_back({name, value});
    }

    // An explicit loop or once stands. Otherwise a layer shown for frames 5 to 12 follows the
    // playhead with a length of 8. One shown for a single frame would stand still, so it loops
    // over its longest motion instead: with motions of 10 and 24 and no later end in its moves,
    // the length is 24.
    void settleTiming() {
        Act& act = layer_.act;
        if (act.timing != Timing::Playhead) return;
        act.length = static_cast<float>(layer_.last - layer_.first + 1);
        if (act.length > 1) return;
        act.timing = Timing::Loop;
        for (const Move& move : act.moves) {
            act.length = std::max({act.length, move.to, draft_.table.motions[move.motion].length});
        }
    }

    Draft& draft_;
    const LayerLine& line_;
    std::string where_;
    Layer& layer_;
    const Drawing* drawing_ = nullptr;
};

/// A motion may name parts that this or that puppet lacks, but not ones that nobody has.
void checkMotions(const Draft& draft) {
    // One set serves all checks: parts and slots under their bare names, variants and faces as
    // "slot=variant".
    std::set<std::string> known{"root", "face"};
    for (const Face& face : draft.table.faces) known.insert("face=" + face.name);
    for (const Symbol& symbol : draft.table.symbols) {
        const auto* drawing = std::get_if<Drawing>(&symbol.body);
        if (!drawing) continue;
        for (const Part& part : drawing->parts) known.insert(part.name);
        for (const Slot& slot : drawing->slots) {
            known.insert(slot.name);
            for (const std::string& variant : slot.variants) known.insert(slot.name + "=" + variant);
        }
    }
    for (std::size_t index = 0; index < draft.table.motions.size(); ++index) {
        const Motion& motion = draft.table.motions[index];
        const auto check = [&](const char* kind, const std::string& name) {
            if (known.contains(name)) return;
            // motionSources must run parallel to the table's motions for the place to be right.
            throw BuildError(draft.motionSources[index].where(), "unknown {} \"{}\" in {}", kind, name,
                             motion.name);
        };
        for (const std::string& pin : motion.pins) check("part", pin);
        for (const Track& track : motion.tracks) {
            check("part", track.part);
            // Marks are stored as parts whose names begin with "@", so the same set answers for
            // them.
            if (track.property == Property::Reach) check("mark", "@" + track.mark);
            for (const Key& key : track.keys) {
                if (!key.shows.empty()) check("variant", track.part + "=" + key.shows);
            }
        }
    }
}

// Inside means on the path being walked, Done means checked with all it holds. Not must stay
// first, as new entries start out with the value zero.
enum class Visit { Not, Inside, Done };

// Goes depth first through all that a clip shows. If a holds b and b holds a, both are Inside when
// a is reached again, and that throws.
void checkNesting(const Draft& draft, int index, std::vector<Visit>& visits) {
    const Symbol& symbol = draft.table.symbols[index];
    if (visits[index] == Visit::Inside) throw BuildError(symbol.source, "{} contains itself", symbol.name);
    const auto* timeline = std::get_if<Timeline>(&symbol.body);
    // Drawings hold no layers and end the walk. A finished clip is not walked again, however many
    // others use it.
    if (!timeline || visits[index] == Visit::Done) return;

    visits[index] = Visit::Inside;
    for (const Layer& layer : timeline->layers) {
        checkNesting(draft, layer.symbol, visits);
        // A symbol put into a slot is shown too, so a clip that hands itself to one of its puppets
        // also counts as a loop.
        for (const Choice& choice : layer.act.choices) {
            const auto held = draft.symbols.find(choice.value);
            if (held != draft.symbols.end()) checkNesting(draft, held->second, visits);
        }
        // A mask must be a layer of the same clip.
        if (!layer.mask.empty() && std::ranges::count(timeline->layers, layer.mask, &Layer::name) == 0) {
            throw BuildError(symbol.source, "{} has no child \"{}\" to mask with", symbol.name, layer.mask);
        }
        for (const std::string& drawn : layer.drawnAs) {
            // "pond.duck" is a path, as the game finds it: only its first name is this symbol's to hold.
            const std::string held = drawn.substr(0, drawn.find('.'));
            if (std::ranges::count(timeline->layers, held, &Layer::name) == 0) {
                throw BuildError(symbol.source, "{}'s \"{}\" stands for \"{}\", which {} does not hold",
                                 symbol.name, layer.name, drawn, symbol.name);
            }
        }
    }
    visits[index] = Visit::Done;
}

}  // namespace

void link(Draft& draft) {
    checkMotions(draft);
    for (const LayerLine& line : draft.layerLines) LayerLinker(draft, line).link();
    std::vector<Visit> visits(draft.table.symbols.size());
    // Starts from every symbol, since no single one need lead to all the others. The shared visits
    // keep the work from being repeated.
    for (std::size_t index = 0; index < visits.size(); ++index)
        checkNesting(draft, static_cast<int>(index), visits);
}

}  // namespace nolie

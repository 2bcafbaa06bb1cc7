#pragma once

// What the asset build writes and the stage reads: plain descriptions of drawings, clips and motions.
// docs/art.md tells how they are authored. `fields` lists what is stored, for stage/archive.h.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "stage/ease.h"

namespace nolie {

inline constexpr int kNone = -1;

/// A slot (or "face") and what it shows: a variant, a symbol's full name, or "$look".
struct Choice {
    std::string slot;
    std::string value;
    auto fields() { return std::tie(slot, value); }
};

// Motions

enum class Property : std::uint8_t { X, Y, Rotation, ScaleX, ScaleY, Alpha, Reach, ReachX, ReachY, Show };

struct Key {
    float frame = 0;
    float value = 0;
    Ease ease = Ease::Smooth;
    std::string shows;  ///< of a Show track; empty leaves the slot alone
    auto fields() { return std::tie(frame, value, ease, shows); }
};

struct Track {
    std::string part;
    Property property = Property::X;
    std::string mark;  ///< of a Reach track
    std::vector<Key> keys;
    auto fields() { return std::tie(part, property, mark, keys); }
};

struct Motion {
    std::string name;
    float length = 1;
    float repeatFrom = 0;
    float repeatTo = 0;             ///< nothing repeats unless it lies after `repeatFrom`
    std::vector<std::string> pins;  ///< parts on which it replaces earlier motions
    std::vector<Track> tracks;
    auto fields() { return std::tie(name, length, repeatFrom, repeatTo, pins, tracks); }
};

struct Face {
    std::string name;
    std::vector<Choice> choices;
    auto fields() { return std::tie(name, choices); }
};

// Drawings

struct Picture {
    int page = kNone;  ///< none for an invisible hit area
    Grain grain;
    Rect bounds;
    std::vector<Patch> patches;  ///< where it has pixels: what is drawn, and what takes presses
    auto fields() { return std::tie(page, grain, bounds, patches); }
};

struct Part {
    std::string name;
    int parent = kNone;  ///< always an earlier part
    Matrix rest;         ///< relative to the parent
    Point pivot;
    int slot = kNone;
    bool upright = false;
    auto fields() { return std::tie(name, parent, rest, pivot, slot, upright); }
};

struct Slot {
    std::string name;
    std::vector<std::string> variants;  ///< the first is the default
    auto fields() { return std::tie(name, variants); }
};

/// Holds while the slot shows one of these variants.
struct VariantRule {
    int slot = 0;
    std::vector<int> variants;
    auto fields() { return std::tie(slot, variants); }
};

/// One thing to paint: a picture on a part or, without one, whatever symbol that part's slot holds.
struct Piece {
    int part = 0;
    int picture = kNone;
    std::vector<VariantRule> conditions;
    auto fields() { return std::tie(part, picture, conditions); }
};

struct Drawing {
    std::vector<Part> parts;  ///< the first is the whole drawing
    std::vector<Slot> slots;
    std::vector<Piece> pieces;  ///< in painting order
    auto fields() { return std::tie(parts, slots, pieces); }
};

// Clips

/// One of the motions that add up to an act, and the frames that it fills (0 to 0 for all of them).
struct Move {
    int motion = 0;
    float from = 0;
    float to = 0;
    auto fields() { return std::tie(motion, from, to); }
};

/// What drives an act: the playhead of the clip that holds it, or the time since it appeared.
enum class Timing : std::uint8_t { Playhead, Loop, Once };

struct Act {
    std::vector<Move> moves;
    Timing timing = Timing::Playhead;
    float length = 1;
    float phase = 0;
    std::vector<Choice> choices;
    std::string only;
    std::vector<std::string> parts;  ///< of a puppet, only these and what follows them, where they are
    auto fields() { return std::tie(moves, timing, length, phase, choices, only, parts); }
};

struct Placement {
    Point at;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

/// A child that a clip shows from frame `first` to frame `last`.
struct Layer {
    int symbol = 0;
    std::string name;
    int first = 1;
    int last = 1;
    Placement placement;
    Act act;
    std::string over;
    std::string mask;
    std::vector<std::string> drawnAs;  ///< of a hit area: the children whose drawing it lies on
    auto fields() { return std::tie(symbol, name, first, last, placement, act, over, mask, drawnAs); }
};

struct Label {
    std::string name;
    int frame = 1;
    auto fields() { return std::tie(name, frame); }
};

struct Timeline {
    int frames = 1;
    bool stopped = false;
    std::vector<Label> labels;  ///< in order of their frames
    std::vector<Layer> layers;  ///< in painting order
    auto fields() { return std::tie(frames, stopped, labels, layers); }
};

struct Symbol {
    std::string name;    ///< "folder/name"; one that the build made up has a '#' in it
    std::string source;  ///< the file that it comes from
    std::variant<Drawing, Timeline> body;
    auto fields() { return std::tie(name, source, body); }

    std::string_view folder() const { return std::string_view(name).substr(0, name.find('/')); }
    std::string_view shortName() const { return std::string_view(name).substr(name.find('/') + 1); }
};

struct SymbolTable {
    std::vector<std::string> pages;  ///< file names of the atlas pages
    std::vector<Picture> pictures;
    std::vector<Motion> motions;
    std::vector<Face> faces;
    std::vector<Symbol> symbols;
    auto fields() { return std::tie(pages, pictures, motions, faces, symbols); }
};

}  // namespace nolie

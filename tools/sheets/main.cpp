// Contact sheets of the built art: `sheets DIR [NAME[:MOTION,MOTION+MOTION…]]`.

#include <fmt/core.h>

#include <deque>
#include <map>
#include <sstream>

#include "platform/desktop/desktop_device.h"
#include "platform/log.h"
#include "sheets/sheet_writer.h"

namespace nolie {
namespace {

// An empty text gives no pieces at all, and a separator at the very end adds no empty last piece,
// but two in a row give an empty one between them.
std::vector<std::string> piecesOf(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Chooses symbols from the library's table and turns them into subjects for the writer. A subject
// builds its node later, while its sheet is drawn, so whatever its `make` refers to must still be
// there by then.
class Sheets {
public:
    Sheets(Stage& stage, SheetWriter& writer)
        : stage_(stage), table_(stage.library().table()), writer_(writer) {}

    /// Everything, one folder, or one symbol. Returns whether there was any.
    bool write(const std::string& name) {
        // Drawings from one source file share a sheet, so they are gathered here and written after
        // the loop. A drawing asked for by its full name is keyed by that name instead and gets a
        // sheet to itself.
        std::map<std::string, std::vector<Subject>> drawingsByFile;
        bool found = false;
        for (const Symbol& symbol : table_.symbols) {
            const bool named = symbol.name == name;
            // An empty name takes every folder. Symbols with a '#' in their name are passed over
            // here and are shown just when asked for by their exact name.
            const bool inFolder =
                (name.empty() || symbol.folder() == name) && symbol.name.find('#') == std::string::npos;
            if (!named && !inFolder) continue;
            found = true;
            if (const auto* drawing = std::get_if<Drawing>(&symbol.body)) {
                drawingsByFile[named ? symbol.name : symbol.source].push_back(subjectOf(symbol));
                // Besides its place on the grid, a drawing of the "cast" folder, or one asked for
                // by name, gets the puppet sheets.
                if (named || symbol.folder() == "cast") writePuppet(symbol, *drawing);
            } else if (named || !isPose(symbol)) {
                writeClip(symbol, std::get<Timeline>(symbol.body));
            }
        }
        for (const auto& [file, subjects] : drawingsByFile)
            writer_.writeGrid(file.substr(0, file.find('.')), subjects);
        return found;
    }

    /// `acts` is like "clap,sit+eat".
    bool writeActs(const std::string& name, const std::string& acts) {
        const Symbol* symbol = stage_.library().find(name);
        std::vector<Subject> subjects;
        // A comma starts a new row and a plus joins motions in one act: "clap,sit+eat" gives two
        // rows, the second with two moves, as long as the longer of them.
        for (const std::string& sum : piecesOf(acts, ',')) {
            Act act;
            for (const std::string& motion : piecesOf(sum, '+')) {
                // The motion is given without its folder, so "clap" finds a name ending in
                // "/clap"; the first such in the table is taken.
                const auto found = std::ranges::find_if(
                    table_.motions, [&](const Motion& known) { return known.name.ends_with("/" + motion); });
                if (!symbol || found == table_.motions.end()) return false;
                // A move names its motion by its index in the table.
                act.moves.push_back({static_cast<int>(found - table_.motions.begin())});
                act.length = std::max(act.length, found->length);
            }
            subjects.push_back(acting(*symbol, sum, act));
        }
        writer_.writeStrips(name + "-acts", subjects, 3, 7);
        return true;
    }

private:
    // The lambda keeps a reference to the symbol, so the symbol must stay at its address until the
    // subject is drawn. Those in the table and in `madeUp_` do.
    Subject subjectOf(const Symbol& symbol, int frames = 1) {
        return {std::string(symbol.shortName()), [this, &symbol] { return stage_.make(symbol); }, frames};
    }

    /// The symbol in a clip of its own that is not in the library.
    Subject acting(const Symbol& symbol, std::string caption, Act act) {
        Layer layer;
        // The index comes from the symbol's address, so `symbol` must be an element of the table
        // itself, not a copy.
        layer.symbol = static_cast<int>(&symbol - table_.symbols.data());
        layer.last = static_cast<int>(act.length);
        layer.act = std::move(act);
        // `madeUp_` is a deque because adding to its end leaves the earlier elements where they
        // are; in a vector, growth would break the references held by earlier subjects.
        Subject subject = subjectOf(
            madeUp_.emplace_back(Symbol{"sheets/act", "", Timeline{layer.last, false, {}, {layer}}}),
            layer.last);
        subject.caption = std::move(caption);
        return subject;
    }

    /// A motion fits if the puppet has most of what it moves.
    static bool fits(const Motion& motion, const Drawing& drawing) {
        // The puppet must have more than two thirds of the counted tracks: 7 had and 3 lacked fits
        // (7 > 6), 6 and 3 does not. A motion with nothing to count does not fit either.
        int had = 0, lacked = 0;
        for (const Track& track : motion.tracks) {
            // Tracks of "root" and of Show say nothing about whether the puppet has the parts, so
            // they count on neither side.
            if (track.part == "root" || track.property == Property::Show) continue;
            ++(findPart(drawing, track.part) != kNone ? had : lacked);
        }
        return motion.name.starts_with("motions/") && had > 2 * lacked;
    }

    // Makes up to three sets of sheets: faces, slot variants and motions. A set that stays empty
    // writes no file, as the writer's loops then do nothing.
    void writePuppet(const Symbol& symbol, const Drawing& drawing) {
        const bool hasHead = findPart(drawing, "head") != kNone;
        std::vector<Subject> faces, variants, motions;
        const auto showing = [&](const std::string& slot, const std::string& value, bool closeUp) {
            Act act;
            act.choices = {{slot, value}};
            // A close-up shows the head by itself, but a puppet without one is shown whole.
            if (closeUp && hasHead) act.only = "head";
            return acting(symbol, slot + "=" + value, act);
        };
        for (const Slot& slot : drawing.slots) {
            const bool ofFace = slot.name == "eyes" || slot.name == "brows" || slot.name == "mouth";
            for (const std::string& variant : slot.variants)
                variants.push_back(showing(slot.name, variant, ofFace));
            // The faces are added once, on reaching the mouth slot, so a puppet without a mouth
            // gets no sheet of faces.
            if (slot.name != "mouth") continue;
            for (const Face& face : table_.faces) faces.push_back(showing("face", face.name, true));
        }
        for (const Motion& motion : table_.motions) {
            if (!fits(motion, drawing)) continue;
            Act act;
            act.moves = {{static_cast<int>(&motion - table_.motions.data())}};
            act.length = motion.length;
            motions.push_back(acting(symbol, motion.name, act));
        }
        writer_.writeGrid(symbol.name + "-faces", faces);
        writer_.writeGrid(symbol.name + "-slots", variants);
        writer_.writeStrips(symbol.name + "-motions", motions, 5, 10);
    }

    /// A pose's clip is shown on its holder's sheet.
    bool isPose(const Symbol& clip) const {
        // A clip is a pose if some stopped timeline from the same source file has it on a layer.
        // Symbols are compared by address, so `clip` must come from the table.
        return std::ranges::any_of(table_.symbols, [&](const Symbol& other) {
            const auto* holder = std::get_if<Timeline>(&other.body);
            return holder && holder->stopped && std::ranges::any_of(holder->layers, [&](const Layer& layer) {
                       return &table_.symbols[layer.symbol] == &clip && other.source == clip.source;
                   });
        });
    }

    // Tells how many frames a row must last to show what moves while the clip stands at `frame`.
    // Layers run side by side, so the longest counts, not the sum: an act of 12 frames beside a
    // running clip of 30 gives 30. The result is at least 1.
    int longestWithin(const Timeline& timeline, int frame) const {
        int longest = 1;
        for (const Layer& layer : timeline.layers) {
            if (frame < layer.first || frame > layer.last) continue;
            // An act timed by the playhead adds no length of its own here.
            if (layer.act.timing != Timing::Playhead)
                longest = std::max(longest, static_cast<int>(layer.act.length));
            if (const auto* inner = std::get_if<Timeline>(&table_.symbols[layer.symbol].body)) {
                // A stopped inner clip counts as one frame by itself, but what lies on its first
                // frame may still run longer.
                longest = std::max({longest, inner->stopped ? 1 : inner->frames, longestWithin(*inner, 1)});
            }
        }
        return longest;
    }

    // A clip drawn as an SVG gets one picture, a running clip one row over its whole length, and a
    // stopped clip one row for each frame that has something on it.
    void writeClip(const Symbol& symbol, const Timeline& timeline) {
        if (symbol.source.ends_with(".svg")) {
            const Rect box = stage_.make(symbol)->bounds();
            // Growing the box by 1 lets art that falls just short of the stage's edges still count
            // as filling it.
            const bool fillsStage = box.grown(1).intersected(kStage) == kStage;
            if (fillsStage) return writer_.writeWhole(symbol.name, subjectOf(symbol));
            return writer_.writeGrid(symbol.name, {subjectOf(symbol)});
        }
        std::vector<Subject> rows;
        if (!timeline.stopped)
            rows.push_back(subjectOf(symbol, std::max(timeline.frames, longestWithin(timeline, 1))));
        // Frames count from 1. A running clip skips this loop, having its single row already.
        for (int frame = 1; timeline.stopped && frame <= timeline.frames; ++frame) {
            const auto label = std::ranges::find(timeline.labels, frame, &Label::frame);
            // `frame` is captured by value because the writer calls `make` after this loop has
            // moved on, and calls it more than once for a row.
            const auto make = [this, &symbol, frame] {
                const auto clip = stage_.build(symbol.name);
                clip->show(frame);
                return clip;
            };
            // A trial clip is built just to see whether this frame holds anything; empty frames
            // get no row.
            if (make()->children().empty()) continue;
            rows.push_back({fmt::format("{} {}", frame, label != timeline.labels.end() ? label->name : ""),
                            make, longestWithin(timeline, frame)});
        }
        // A single row has the sheet's full height, so it is given fewer and wider cells.
        writer_.writeStrips(symbol.name, rows, 5, rows.size() == 1 ? 6 : 8);
    }

    Stage& stage_;
    const SymbolTable& table_;
    SheetWriter& writer_;
    std::deque<Symbol> madeUp_;
};

// The order of declaration matters: the library, stage and writer hold on to what is declared
// before them and are destroyed first.
bool writeSheets(const std::string& folder, const std::string& request) {
    Window window("sheets", Window::Kind::Headless);
    Library library(programFolder() / "assets", &window.canvas());
    Random random(1);
    Stage stage(library, random);
    SheetWriter writer(stage, window.canvas(), folder);
    Sheets sheets(stage, writer);

    // The first colon parts the symbol from its motions; without one, the request is a folder, a
    // symbol or empty.
    const auto colon = request.find(':');
    const bool found = colon == std::string::npos
                           ? sheets.write(request)
                           : sheets.writeActs(request.substr(0, colon), request.substr(colon + 1));
    stage.runFrames();
    return found;
}

}  // namespace
}  // namespace nolie

// Returns 0 when sheets were asked for and found, 1 when nothing matched or an exception was
// thrown, and 2 for a wrong number of arguments.
int main(int count, char** arguments) {
    if (count < 2 || count > 3) {
        nolie::logLine("usage: sheets DIR [FOLDER | FOLDER/SYMBOL | FOLDER/SYMBOL:MOTION,MOTION+MOTION]");
        return 2;
    }
    try {
        // Without a second argument the request is empty, which `write` takes as every folder.
        const std::string request = count == 3 ? arguments[2] : "";
        if (nolie::writeSheets(arguments[1], request)) return 0;
        nolie::logLine("there is no such folder, symbol or motion: " + request);
    } catch (const std::exception& error) {
        nolie::logLine(error.what());
    }
    return 1;
}

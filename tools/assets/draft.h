#pragma once

#include <map>

#include "assets/words.h"
#include "stage/symbols.h"

namespace nolie {

/// A place in the sources.
struct Source {
    std::string file;  ///< relative to the assets folder
    std::string spot;  ///< a line number or a symbol's name

    std::string folder() const { return file.substr(0, file.find('/')); }
    std::string where() const { return file + ":" + spot; }
};

/// A layer as it was written, `symbol [motion] [settings]`, to be linked when all files have been read.
struct LayerLine {
    Source source;
    int owner = 0;
    std::size_t layer = 0;
    Words words;
    Words defaults;  ///< a holder's settings, which apply as far as the symbol has those slots
};

/// A picture that has yet to be rasterised.
struct PictureJob {
    std::string svg;  ///< the content of an <svg> element
    float density = 2;
    Rect crop;  ///< empty for none
    std::string where;
    int picture = 0;
};

/// The symbol table while it is being put together.
struct Draft {
    SymbolTable table;
    std::map<std::string, int> symbols;
    std::map<std::string, int> motions;  ///< shared ones lie in the folder "motions"
    std::vector<Source> motionSources;
    std::vector<LayerLine> layerLines;
    std::map<std::string, std::vector<PictureJob>> jobs;  ///< by SVG file
    /// By folder and the full name of a symbol: the settings that every instance of it there starts with,
    /// such as a character's outfit, before what its holder and its own line say.
    std::map<std::pair<std::string, std::string>, Words> folderLooks;

    /// Without a name it gets a made-up one. A duplicate throws BuildError.
    int addSymbol(const Source& source, std::string name, std::variant<Drawing, Timeline> body);
    void addLayer(const Source& source, int owner, Layer layer, Words words, Words defaults = {});
    /// The same job twice in one file is one picture.
    int addPicture(const Source& source, PictureJob job);
    int addHitArea(const Rect& area);

    Timeline& timeline(int symbol) { return std::get<Timeline>(table.symbols[symbol].body); }
};

/// Resolves every layer's symbol, motions and settings, and checks all names. Throws BuildError.
void link(Draft& draft);

/// Reads a `.clips` or `.motions` file.
void readText(Draft& draft, const std::string& file, const std::string& text);

}  // namespace nolie

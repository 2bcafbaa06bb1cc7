/*
 * Appends symbols, layers and pictures to the growing table and returns indexes, which stay valid
 * because nothing here removes or reorders entries. A layer also leaves a line in layerLines,
 * whose names link() resolves later.
 */
#include "assets/draft.h"

#include "assets/build_error.h"

namespace nolie {

int Draft::addSymbol(const Source& source, std::string name, std::variant<Drawing, Timeline> body) {
    const int index = static_cast<int>(table.symbols.size());
    // An unnamed symbol at spot 12 of a file in "ui" that gets index 7 becomes "ui/12#7".
    name = source.folder() + "/" + (name.empty() ? fmt::format("{}#{}", source.spot, index) : name);
    if (const auto [other, isNew] = symbols.emplace(name, index); !isNew) {
        throw BuildError(source.where(), "the symbol {} is already in {}", name,
                         table.symbols[other->second].source);
    }
    table.symbols.push_back({std::move(name), source.file, std::move(body)});
    return index;
}

void Draft::addLayer(const Source& source, int owner, Layer layer, Words words, Words defaults) {
    auto& layers = timeline(owner).layers;
    // Noted before the push, so the size is the new layer's own index.
    layerLines.push_back({source, owner, layers.size(), std::move(words), std::move(defaults)});
    layers.push_back(std::move(layer));
}

int Draft::addPicture(const Source& source, PictureJob job) {
    auto& ofFile = jobs[source.file];
    for (const PictureJob& known : ofFile) {
        if (known.density == job.density && known.crop == job.crop && known.svg == job.svg)
            return known.picture;
    }
    job.where = source.where();
    job.picture = static_cast<int>(table.pictures.size());
    // Holds the index until the job is rasterised.
    table.pictures.emplace_back();
    return ofFile.emplace_back(std::move(job)).picture;
}

int Draft::addHitArea(const Rect& area) {
    // No job is queued, so nothing is rasterised for it.
    table.pictures.push_back({kNone, {}, area, {{{}, area}}});
    return static_cast<int>(table.pictures.size()) - 1;
}

}  // namespace nolie

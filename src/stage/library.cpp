#include "stage/library.h"

#include <fmt/format.h>

#include <future>

#include "stage/archive.h"
#include "stage/symbol_check.h"

namespace nolie {
namespace {

SymbolTable loadTable(const std::filesystem::path& file) {
    SymbolTable table = loadArchive<SymbolTable>(file);
    try {
        checkReferences(table);
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{} is damaged: {}", file.string(), error.what()));
    }
    return table;
}

}  // namespace

Library::Library(std::filesystem::path folder, Canvas* canvas)
    : folder_(std::move(folder)),
      canvas_(canvas),
      table_(loadTable(folder_ / kTableFile)),
      pages_(table_.pages.size()) {
    for (const Symbol& symbol : table_.symbols) {
        byName_.emplace(symbol.name, &symbol);
        childNames_.emplace(symbol.shortName());
        if (const auto* timeline = std::get_if<Timeline>(&symbol.body)) {
            for (const Layer& layer : timeline->layers) childNames_.insert(layer.name);
        }
    }
}

bool Library::isNameOfSomething(std::string_view name) const { return childNames_.contains(name); }

const Symbol* Library::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const Face* Library::face(std::string_view name) const {
    const auto found = std::ranges::find(table_.faces, name, &Face::name);
    return found == table_.faces.end() ? nullptr : &*found;
}

TextureLease Library::load(const Symbol& symbol) {
    if (!canvas_) return {};
    std::set<const Symbol*> seen;
    std::vector<bool> needed(pages_.size());
    gatherPages(symbol, seen, needed);

    // Unpacking is the slow part, and the pages can do that side by side.
    std::vector<std::future<Image>> unpacking(pages_.size());
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (!needed[page] || pages_[page].texture) continue;
        unpacking[page] = std::async(std::launch::async, loadImage, folder_ / table_.pages[page]);
    }
    TextureLease lease;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (unpacking[page].valid()) upload(static_cast<int>(page), unpacking[page].get());
        if (needed[page]) lease.push_back(pages_[page].texture);
    }
    return lease;
}

const Texture& Library::texture(int page) {
    if (!pages_[page].texture) upload(page, loadImage(folder_ / table_.pages[page]));
    return *pages_[page].texture;
}

void Library::releaseUnused() {
    for (Page& page : pages_) {
        if (page.texture.use_count() == 1) page = {};
    }
}

std::size_t Library::textureBytes() const {
    std::size_t total = 0;
    for (const Page& page : pages_) total += page.bytes;
    return total;
}

void Library::gatherPages(const Symbol& symbol, std::set<const Symbol*>& seen,
                          std::vector<bool>& needed) const {
    if (!seen.insert(&symbol).second) return;

    if (const auto* drawing = std::get_if<Drawing>(&symbol.body)) {
        for (const Piece& piece : drawing->pieces) {
            const int page = piece.picture == kNone ? kNone : table_.pictures[piece.picture].page;
            if (page != kNone) needed[page] = true;
        }
        return;
    }
    for (const Layer& layer : std::get<Timeline>(symbol.body).layers) {
        gatherPages(table_.symbols[layer.symbol], seen, needed);
        for (const Choice& choice : layer.act.choices) {
            if (const Symbol* held = find(choice.value)) gatherPages(*held, seen, needed);
        }
    }
}

void Library::upload(int page, const Image& image) {
    pages_[page] = {canvas_->upload(image), image.pixels.size()};
    peak_ = std::max(peak_, textureBytes());
}

}  // namespace nolie

#include "stage/library.h"

#include <fmt/format.h>

#include <algorithm>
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

std::set<std::string, std::less<>> Library::namesWithin(std::string_view folder) const {
    std::set<std::string, std::less<>> names;
    std::set<const Symbol*> seen;
    std::vector<const Symbol*> toSee;
    const auto see = [&](const Symbol* next) {
        if (next && seen.insert(next).second) toSee.push_back(next);
    };
    for (const Symbol& symbol : table_.symbols) {
        if (symbol.folder() == folder) see(&symbol);
    }
    while (!toSee.empty()) {
        const Symbol* each = toSee.back();
        toSee.pop_back();
        names.emplace(each->shortName());
        if (const auto* timeline = std::get_if<Timeline>(&each->body)) {
            for (const Layer& layer : timeline->layers) {
                names.insert(layer.name);
                see(&table_.symbols[layer.symbol]);
                for (const Choice& choice : layer.act.choices) see(find(choice.value));
            }
        } else if (const auto* drawing = std::get_if<Drawing>(&each->body)) {
            for (const Slot& slot : drawing->slots) {
                for (const std::string& variant : slot.variants) see(find(variant));
            }
        }
    }
    return names;
}

const Symbol* Library::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const Face* Library::face(std::string_view name) const {
    const auto found = std::ranges::find(table_.faces, name, &Face::name);
    return found == table_.faces.end() ? nullptr : &*found;
}

void Library::notePages(const Drawing& drawing, std::vector<bool>& pages) const {
    pages.resize(pages_.size());
    for (const Piece& piece : drawing.pieces) {
        const int page = piece.picture == kNone ? kNone : table_.pictures[piece.picture].page;
        if (page != kNone) pages[page] = true;
    }
}

void Library::load(const std::vector<bool>& pages) {
    if (!canvas_) return;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (pages[page] && pages_[page].setAside) takeBack(pages_[page]);
    }
    // Unpacking is the slow part, and the pages can do that side by side.
    std::vector<std::future<Image>> unpacking(pages_.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!pages[page] || pages_[page].texture) continue;
        unpacking[page] = std::async(std::launch::async, [this, file = folder_ / table_.pages[page]] {
            Image image = loadImage(file);
            canvas_->prepare(image);
            return image;
        });
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (unpacking[page].valid()) upload(static_cast<int>(page), unpacking[page].get());
    }
}

const Texture& Library::texture(int page) {
    if (pages_[page].setAside) takeBack(pages_[page]);
    if (!pages_[page].texture) {
        Image image = loadImage(folder_ / table_.pages[page]);
        canvas_->prepare(image);
        upload(page, image);
    }
    return *pages_[page].texture;
}

void Library::keepOnly(const std::vector<bool>& pages) {
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (page >= pages.size() || !pages[page])
            letGo(pages_[page]);
        else if (pages_[page].setAside)
            takeBack(pages_[page]);
    }
}

void Library::setAside(const std::vector<bool>& pages) {
    ceiling_ = bytes_;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        Page& held = pages_[page];
        if ((page < pages.size() && pages[page]) || !held.texture || held.setAside) continue;
        held.setAside = true;
        setAsideBytes_ += held.bytes;
    }
}

void Library::takeBack(Page& page) {
    page.setAside = false;
    setAsideBytes_ -= page.bytes;
}

void Library::letGo(Page& page) {
    if (page.setAside) setAsideBytes_ -= page.bytes;
    bytes_ -= page.bytes;
    page = {};
}

void Library::makeRoomFor(std::size_t incoming) {
    while (setAsideBytes_ > 0 && bytes_ + incoming > ceiling_) {
        Page& largest = *std::ranges::max_element(
            pages_, {}, [](const Page& page) { return page.setAside ? page.bytes : 0; });
        letGo(largest);
    }
}

std::vector<std::pair<std::string, std::size_t>> Library::pagesAtPeak() const {
    std::vector<std::pair<std::string, std::size_t>> held;
    for (const auto& [page, bytes] : heldAtPeak_) held.emplace_back(table_.pages[page], bytes);
    return held;
}

void Library::resetPeak() {
    peak_ = 0;
    notePeak();
}

void Library::notePeak() {
    const std::size_t now = textureBytes();
    if (now < peak_) return;
    peak_ = now;
    heldAtPeak_.clear();
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (pages_[page].texture) heldAtPeak_.emplace_back(static_cast<int>(page), pages_[page].bytes);
    }
}

void Library::upload(int page, const Image& image) {
    makeRoomFor(image.pixels.size());
    bytes_ -= pages_[page].bytes;
    pages_[page] = {canvas_->upload(image), image.pixels.size()};
    bytes_ += pages_[page].bytes;
    notePeak();
}

}  // namespace nolie

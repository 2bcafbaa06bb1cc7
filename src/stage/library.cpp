/*
 * Holds the symbol table and the textures of its pages. Names and folders lead through the symbols
 * they can reach to page numbers, which are read ahead by a reader or unpacked on demand, then
 * uploaded. Pages in use count in `bytes_`, and those uploaded before they are needed in
 * `aheadBytes_`; a page moves between the two totals without a new upload. Pages set aside stay in
 * `bytes_` until they are taken back or freed to make room.
 */
#include "stage/library.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <limits>

#include "stage/archive.h"
#include "stage/symbol_check.h"

namespace nolie {
namespace {

// Later code uses the table's numbers as indexes without testing them, so the references are
// checked before anything else reads the table. The error is thrown anew because the check does
// not know the file's name.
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

// Pages and read counts are sized from the table, so the header has to declare `table_` before
// them. Without a canvas there is no reader, and the library serves for lookups alone.
Library::Library(std::filesystem::path folder, Canvas* canvas, std::size_t readAheadCeiling)
    : folder_(std::move(folder)),
      canvas_(canvas),
      table_(loadTable(folder_ / kTableFile)),
      pages_(table_.pages.size()),
      readAheadCeiling_(readAheadCeiling),
      reads_(std::make_unique<std::atomic<int>[]>(pages_.size())) {
    if (canvas_) {
        reader_ = std::make_unique<PageReader>([this](int page) { return unpack(page); });
        giveReaderRoom();
    }
    for (const Symbol& symbol : table_.symbols) {
        // Points into `table_.symbols`, which therefore must not change or move from here on.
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
    visitWithin(symbolsIn(folder), [&names](const Symbol& each) {
        names.emplace(each.shortName());
        if (const auto* timeline = std::get_if<Timeline>(&each.body)) {
            for (const Layer& layer : timeline->layers) names.insert(layer.name);
        }
    });
    return names;
}

std::vector<const Symbol*> Library::symbolsIn(std::string_view folder) const {
    std::vector<const Symbol*> inFolder;
    for (const Symbol& symbol : table_.symbols) {
        if (symbol.folder() == folder) inFolder.push_back(&symbol);
    }
    return inFolder;
}

// The list grows while it is walked, which makes this a breadth-first search and rules out
// iterators. `seen` ends cycles and repeats. Besides the layers themselves, it follows names in
// choices and slot variants, since these may be shown later; a name that is not found is passed
// over.
void Library::visitWithin(std::vector<const Symbol*> from,
                          const std::function<void(const Symbol&)>& see) const {
    // Nearest first, as what a clip shows in its early frames tends to come before the rest.
    std::set<const Symbol*> seen(from.begin(), from.end());
    const auto reach = [&](const Symbol* next) {
        if (next && seen.insert(next).second) from.push_back(next);
    };
    for (std::size_t index = 0; index < from.size(); ++index) {
        // Refers to the symbol, not to the list's element, so it outlives the growth of the list
        // below.
        const Symbol& each = *from[index];
        see(each);
        if (const auto* timeline = std::get_if<Timeline>(&each.body)) {
            for (const Layer& layer : timeline->layers) {
                reach(&table_.symbols[layer.symbol]);
                for (const Choice& choice : layer.act.choices) reach(find(choice.value));
            }
        } else if (const auto* drawing = std::get_if<Drawing>(&each.body)) {
            for (const Slot& slot : drawing->slots) {
                for (const std::string& variant : slot.variants) reach(find(variant));
            }
        }
    }
}

const std::vector<int>& Library::pagesWithin(const Symbol& symbol) const {
    auto found = pagesWithin_.find(&symbol);
    if (found == pagesWithin_.end()) found = pagesWithin_.emplace(&symbol, pagesOf({&symbol})).first;
    return found->second;
}

const std::vector<int>& Library::pagesInFolder(std::string_view folder) const {
    auto found = pagesInFolder_.find(folder);
    if (found != pagesInFolder_.end()) return found->second;
    return pagesInFolder_.emplace(std::string(folder), pagesOf(symbolsIn(folder))).first->second;
}

// The marks drop repeats while the list keeps the order of the visit, so the pages of the nearest
// symbols come first when they are read ahead.
std::vector<int> Library::pagesOf(std::vector<const Symbol*> from) const {
    std::vector<int> pages;
    std::vector<bool> marked(pages_.size());
    visitWithin(std::move(from), [&](const Symbol& each) {
        const auto* drawing = std::get_if<Drawing>(&each.body);
        if (!drawing) return;
        for (const Piece& piece : drawing->pieces) {
            const int page = piece.picture == kNone ? kNone : table_.pictures[piece.picture].page;
            if (page == kNone || marked[page]) continue;
            marked[page] = true;
            pages.push_back(page);
        }
    });
    return pages;
}

// Adds to the marks already there, so a caller can gather several symbols and folders in one list.
void Library::notePagesWithin(const Symbol& symbol, std::vector<bool>& pages) const {
    pages.resize(pages_.size());
    for (const int page : pagesWithin(symbol)) pages[page] = true;
}

void Library::notePagesInFolder(std::string_view folder, std::vector<bool>& pages) const {
    pages.resize(pages_.size());
    for (const int page : pagesInFolder(folder)) pages[page] = true;
}

void Library::readAhead(const Symbol& symbol) { readAhead(pagesWithin(symbol), PageReader::Order::soon); }

void Library::readAheadFolder(std::string_view folder) {
    readAhead(pagesInFolder(folder), PageReader::Order::later);
}

void Library::readAhead(const std::vector<int>& pages, PageReader::Order order) {
    if (!reader_) return;
    std::vector<int> unread;
    for (const int page : pages) {
        if (!pages_[page].texture) unread.push_back(page);
    }
    reader_->ask(unread, order);
}

void Library::keepReadAheadOnly(const std::vector<bool>& pages) {
    if (!reader_) return;
    reader_->keepOnly(pages);
    // Remembered for keepOnly, which holds on to idle pages that are marked here instead of
    // freeing them.
    comingBack_ = pages;
    comingBack_.resize(pages_.size());
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (pages_[page].ahead && !comingBack_[page]) letGo(pages_[page]);
    }
}

bool Library::uploadAhead() {
    if (!reader_) return false;
    const std::optional<int> page = reader_->firstReady();
    // At most one page goes up in a call. A page that got its texture in the meantime is left
    // alone, and one that cannot be claimed is not waited for.
    if (!page || pages_[*page].texture || !reader_->claim(*page)) return false;
    try {
        const Image image = reader_->take(*page);
        pages_[*page] = {canvas_->upload(image), image.pixels.size(), false, loads_, true};
        aheadBytes_ += image.pixels.size();
    } catch (const AssetError&) {
        return false;  // read again, and thrown, where it is shown
    }
    giveReaderRoom();
    notePeak();
    return true;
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
    ++loads_;
    // The wanted pages are claimed back before the first upload, because an upload may free pages
    // that are set aside or held ahead, and could otherwise free one that this very load needs.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!pages[page]) continue;
        pages_[page].lastShown = loads_;
        if (pages_[page].setAside) takeBack(pages_[page]);
        if (pages_[page].ahead) showAhead(pages_[page]);
    }
    // Unpacking is the slow part, and the pages that were not read ahead can do that side by side.
    std::vector<std::future<Image>> unpacking(pages_.size());
    std::vector<int> readAhead;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!pages[page] || pages_[page].texture) continue;
        if (reader_->claim(static_cast<int>(page)))
            readAhead.push_back(static_cast<int>(page));
        else
            unpacking[page] =
                std::async(std::launch::async, [this, page] { return unpack(static_cast<int>(page)); });
    }
    // Uploads stay on the calling thread, one after another. If one throws, the futures of
    // std::async wait for their threads when they are destroyed, so no unpacking outlives this
    // call.
    for (const int page : readAhead) upload(page, reader_->take(page));
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (unpacking[page].valid()) upload(static_cast<int>(page), unpacking[page].get());
    }
}

// Runs on the reader's thread, on those of load and on the caller's, which is why the counts are
// atomic. The canvas has to bear calls to prepare from several threads at once.
Image Library::unpack(int page) const {
    ++reads_[page];
    Image image = loadImage(folder_ / table_.pages[page]);
    canvas_->prepare(image);
    return image;
}

const Texture& Library::texture(int page) {
    pages_[page].lastShown = loads_;
    if (pages_[page].setAside) takeBack(pages_[page]);
    if (pages_[page].ahead) showAhead(pages_[page]);
    // Unpacks here and now if the reader does not have the page, so a page that load has not seen
    // makes the caller wait.
    if (!pages_[page].texture) upload(page, reader_->claim(page) ? reader_->take(page) : unpack(page));
    return *pages_[page].texture;
}

// Frees unmarked pages, longest unseen first, until one of two limits is met. With 100 in use, 60
// of it idle in pages of 10, `keep` 70 and `recent` 20, three pages go and 70 is reached; with
// `keep` 30, four go and 20 idle remain.
void Library::keepOnly(const std::vector<bool>& pages, std::size_t keep, std::size_t recent) {
    const std::vector<int> idle = freeingOrder(&pages);
    std::size_t idleBytes = 0;
    for (const int page : idle) idleBytes += pages_[page].bytes;
    for (const int page : idle) {
        if (bytes_ <= keep || idleBytes <= recent) break;
        idleBytes -= pages_[page].bytes;
        // Kept rather than read again later, where reading ahead has room for it.
        if (comingBack_.size() > static_cast<std::size_t>(page) && comingBack_[page] &&
            textureBytes() <= readAheadCeiling_)
            holdAhead(pages_[page]);
        else
            letGo(pages_[page]);
    }
    // Whatever is still here is in ordinary use again, so the marks of setAside end with this
    // call.
    for (Page& page : pages_) {
        if (page.setAside) takeBack(page);
    }
}

// Pages marked in `idle` are the ones left out. Given null, it lists the pages set aside instead.
// Pages held ahead are in neither list, as they are counted apart.
std::vector<int> Library::freeingOrder(const std::vector<bool>* idle) const {
    std::vector<int> order;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        const bool marked = idle && page < idle->size() && (*idle)[page];
        if (pages_[page].texture && !pages_[page].ahead && (idle ? !marked : pages_[page].setAside))
            order.push_back(static_cast<int>(page));
    }
    std::ranges::sort(order, [this](int one, int other) {
        const Page &a = pages_[one], &b = pages_[other];
        // The page shown longest ago goes first. Among pages of the same load the larger one does,
        // so that fewer have to go.
        return a.lastShown != b.lastShown ? a.lastShown < b.lastShown : a.bytes > b.bytes;
    });
    return order;
}

void Library::setAside(const std::vector<bool>& pages) {
    // Fixes the present use as the ceiling, so that new pages take the place of those set aside.
    // With 100 in use and 40 of it set aside, an upload of 30 first frees set-aside pages until 70
    // or less is left.
    ceiling_ = bytes_;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        Page& held = pages_[page];
        if ((page < pages.size() && pages[page]) || !held.texture || held.setAside || held.ahead) continue;
        held.setAside = true;
        setAsideBytes_ += held.bytes;
    }
}

void Library::takeBack(Page& page) {
    page.setAside = false;
    setAsideBytes_ -= page.bytes;
}

void Library::letGo(Page& page) {
    // The totals are settled first, as clearing the page wipes the size and the flags they depend
    // on.
    if (page.setAside) setAsideBytes_ -= page.bytes;
    (page.ahead ? aheadBytes_ : bytes_) -= page.bytes;
    page = {};
    giveReaderRoom();
}

// Moves the bytes from one total to the other, as showAhead does the other way. The sum stays the
// same, so the reader's room need not be set again.
void Library::holdAhead(Page& page) {
    if (page.setAside) takeBack(page);
    page.ahead = true;
    bytes_ -= page.bytes;
    aheadBytes_ += page.bytes;
}

void Library::showAhead(Page& page) {
    page.ahead = false;
    aheadBytes_ -= page.bytes;
    bytes_ += page.bytes;
}

void Library::keepAheadWithinCeiling() {
    while (aheadBytes_ > 0 && bytes_ + aheadBytes_ > readAheadCeiling_) {
        // Pages that are not held ahead count as newest, so the minimum falls on one that is. The
        // loop's test makes sure that there is one.
        const auto oldest = std::ranges::min_element(pages_, {}, [](const Page& page) {
            return page.ahead ? page.lastShown : std::numeric_limits<std::size_t>::max();
        });
        letGo(*oldest);
    }
}

void Library::giveReaderRoom() {
    // The smaller value keeps the unsigned difference from wrapping: with a ceiling of 100, 70
    // held leaves 30, and 130 held leaves 0.
    reader_->setRoom(readAheadCeiling_ - std::min(bytes_ + aheadBytes_, readAheadCeiling_));
}

// Does nothing unless pages are set aside. It does not refuse an upload: once they are gone, use
// may rise above the ceiling.
void Library::makeRoomFor(std::size_t incoming) {
    if (setAsideBytes_ == 0 || bytes_ + incoming <= ceiling_) return;
    for (const int page : freeingOrder(nullptr)) {
        if (bytes_ + incoming <= ceiling_) break;
        letGo(pages_[page]);
    }
}

std::vector<std::pair<std::string, std::size_t>> Library::pagesAtPeak() const {
    std::vector<std::pair<std::string, std::size_t>> held;
    for (const auto& [page, bytes] : heldAtPeak_) held.emplace_back(table_.pages[page], bytes);
    return held;
}

std::vector<std::pair<std::string, int>> Library::pagesReadAgain() const {
    std::vector<std::pair<std::string, int>> again;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (reads_[page] > 1) again.emplace_back(table_.pages[page], reads_[page].load());
    }
    // Stable, so pages read equally often stay in the table's order.
    std::ranges::stable_sort(again, std::greater{}, &std::pair<std::string, int>::second);
    return again;
}

void Library::resetPeak() {
    peak_ = 0;
    // Measures at once, so the new peak starts from what is held now and not from zero.
    notePeak();
}

void Library::notePeak() {
    const std::size_t now = textureBytes();
    // An equal total passes too, so the list shows the latest moment at the peak.
    if (now < peak_) return;
    peak_ = now;
    heldAtPeak_.clear();
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (pages_[page].texture) heldAtPeak_.emplace_back(static_cast<int>(page), pages_[page].bytes);
    }
}

void Library::upload(int page, const Image& image) {
    // Room is made before the upload, so that the old textures and the new one need not be held
    // together.
    makeRoomFor(image.pixels.size());
    bytes_ -= pages_[page].bytes;
    pages_[page] = {canvas_->upload(image), image.pixels.size(), false, loads_};
    bytes_ += pages_[page].bytes;
    // The new page may push the sum over the read-ahead ceiling, and then pages held ahead give
    // way. The reader's room is worked out after that, from the final totals.
    keepAheadWithinCeiling();
    giveReaderRoom();
    notePeak();
}

}  // namespace nolie

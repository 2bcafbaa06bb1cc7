#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/page_reader.h"
#include "stage/symbols.h"

namespace nolie {

/// The built symbols, and the textures of the atlas pages that are loaded. Whatever loads throws
/// AssetError. The stage says which pages to read and which to let go.
class Library {
public:
    static constexpr const char* kTableFile = "symbols.bin";

    /// What is read ahead stops once textures and pages ready come to so much.
    static constexpr std::size_t kReadAheadCeiling = std::size_t{64} << 20;

    /// Without a canvas nothing can be drawn, and no texture is ever read.
    Library(std::filesystem::path folder, Canvas* canvas, std::size_t readAheadCeiling = kReadAheadCeiling);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const SymbolTable& table() const { return table_; }
    /// By its full name; null if there is none.
    const Symbol* find(std::string_view name) const;
    const Face* face(std::string_view name) const;
    /// Whether some child of some symbol, or some symbol itself, is called so: a name that nothing has is
    /// a misspelling.
    bool isNameOfSomething(std::string_view name) const;
    /// The names of everything that the symbols of a folder ("step05") can show, at any depth, and of the
    /// symbols themselves.
    std::set<std::string, std::less<>> namesWithin(std::string_view folder) const;

    /// Whether textures are read at all.
    bool draws() const { return canvas_ != nullptr; }
    std::size_t pageCount() const { return pages_.size(); }
    /// Marks the pages that the drawing's pictures lie on, whatever its slots show.
    void notePages(const Drawing& drawing, std::vector<bool>& pages) const;
    /// Marks the pages of everything that the symbol can show, at any depth: in any frame, slot or pose.
    void notePagesWithin(const Symbol& symbol, std::vector<bool>& pages) const;
    /// Starts unpacking, off the drawing thread, the pages that the symbol can show and that are not
    /// loaded, so that the picture that first shows one only uploads it. No more than the ceiling is
    /// held with them.
    void readAhead(const Symbol& symbol);
    /// The same, after whatever else is asked, for everything that the symbols of a folder ("step05") can
    /// show.
    void readAheadFolder(std::string_view folder);
    void notePagesInFolder(std::string_view folder, std::vector<bool>& pages) const;
    /// Forgets the pages read ahead, ready, uploaded or not, that are not marked. Until the next call, the
    /// marked pages are those that may be shown again, which `keepOnly` holds as read ahead where it can.
    void keepReadAheadOnly(const std::vector<bool>& pages);
    /// Uploads one page read ahead, if one is ready, so that the picture that first shows it does not have
    /// to: for the time between pictures. It is still counted with the pages read ahead until it is shown.
    bool uploadAhead();
    /// Reads, side by side, those of the marked pages that are not loaded yet, or takes them as they were
    /// read ahead.
    void load(const std::vector<bool>& pages);
    /// One atlas page, read now if it is not loaded.
    const Texture& texture(int page);
    /// Frees pages that are not marked, set aside or not, the one shown longest ago first and the largest
    /// first among equals, until no more than `keep` bytes are held or no more than `recent` bytes of
    /// what is not marked are left. What stays is found uploaded when it is shown again. Of what goes, what
    /// may be shown again stays uploaded as if read ahead, while all held is within the ceiling.
    void keepOnly(const std::vector<bool>& pages, std::size_t keep = 0, std::size_t recent = 0);
    /// Sets aside every page that is not marked, for a scene that is going while the next is built: a
    /// `load` that wants one of them takes it back unread, and a page that has to be read frees as many
    /// of them as keep what is held at no more than before. What is left goes at the next `keepOnly`.
    void setAside(const std::vector<bool>& pages);
    /// Held, and neither set aside nor read ahead.
    bool isLoaded(int page) const {
        return pages_[page].texture && !pages_[page].setAside && !pages_[page].ahead;
    }
    /// Of every page uploaded, set aside or not, but for those read ahead.
    std::size_t uploadedBytes() const { return bytes_; }
    /// Of every page in memory: those, and those read ahead, uploaded or not.
    std::size_t textureBytes() const { return bytes_ + aheadBytes_ + (reader_ ? reader_->readyBytes() : 0); }
    /// The most that was held at once since `resetPeak`.
    std::size_t peakTextureBytes() const { return std::max(peak_, textureBytes()); }
    /// Waits until the pages asked for ahead are ready or let go; false if that takes longer than `limit`.
    bool readAheadDone(std::chrono::milliseconds limit) { return !reader_ || reader_->waitUntilIdle(limit); }
    /// The pages held at that moment, by file.
    std::vector<std::pair<std::string, std::size_t>> pagesAtPeak() const;
    void resetPeak();
    /// How often each page was unpacked, by file, the most read first; those read more than once.
    std::vector<std::pair<std::string, int>> pagesReadAgain() const;

private:
    struct Page {
        std::unique_ptr<const Texture> texture;
        std::size_t bytes = 0;
        bool setAside = false;
        std::size_t lastShown = 0;  ///< the `load` that last marked it
        bool ahead = false;         ///< uploaded before it is shown, and counted with what is read ahead
    };

    void upload(int page, const Image& image);
    Image unpack(int page) const;
    /// The pages within each symbol, by its place in the table, in the order they are first reached.
    const std::vector<int>& pagesWithin(const Symbol& symbol) const;
    const std::vector<int>& pagesInFolder(std::string_view folder) const;
    std::vector<int> pagesOf(std::vector<const Symbol*> from) const;
    std::vector<const Symbol*> symbolsIn(std::string_view folder) const;
    void readAhead(const std::vector<int>& pages, PageReader::Order order);
    /// Calls `see` once for the symbol and for each that it can show, at any depth.
    void visitWithin(std::vector<const Symbol*> from, const std::function<void(const Symbol&)>& see) const;
    /// Lets the reader fill what textures leave of the ceiling.
    void giveReaderRoom();
    /// Frees pages set aside, the largest first, until `incoming` more bytes fit under the ceiling.
    void makeRoomFor(std::size_t incoming);
    /// The held pages that are set aside or, with `idle`, not marked, the one to free first first.
    std::vector<int> freeingOrder(const std::vector<bool>* idle) const;
    void letGo(Page& page);
    void takeBack(Page& page);
    void holdAhead(Page& page);
    void showAhead(Page& page);
    /// Lets go of the pages held ahead, the one shown longest ago first, while all held passes the ceiling.
    void keepAheadWithinCeiling();
    void notePeak();

    std::filesystem::path folder_;
    Canvas* canvas_;
    SymbolTable table_;
    std::unordered_map<std::string_view, const Symbol*> byName_;
    std::set<std::string, std::less<>> childNames_;
    std::vector<Page> pages_;
    std::size_t bytes_ = 0;
    std::size_t setAsideBytes_ = 0;
    std::size_t aheadBytes_ = 0;    ///< uploaded ahead, and not shown since
    std::vector<bool> comingBack_;  ///< as last given to `keepReadAheadOnly`
    std::size_t ceiling_ = 0;       ///< what was held when pages were last set aside
    std::size_t readAheadCeiling_;
    std::size_t peak_ = 0;
    std::size_t loads_ = 0;
    /// By page; unpacking is on the reader's thread too.
    std::unique_ptr<std::atomic<int>[]> reads_;
    std::vector<std::pair<int, std::size_t>> heldAtPeak_;  ///< page and bytes
    mutable std::unordered_map<const Symbol*, std::vector<int>> pagesWithin_;
    mutable std::map<std::string, std::vector<int>, std::less<>> pagesInFolder_;
    std::unique_ptr<PageReader> reader_;  ///< last, as it unpacks with the rest; none without a canvas
};

}  // namespace nolie

#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/symbols.h"

namespace nolie {

/// Keeps some textures loaded for as long as it lives.
using TextureLease = std::vector<std::shared_ptr<const Texture>>;

/// The built symbols, and the textures of those in use. Whatever loads throws AssetError.
class Library {
public:
    static constexpr const char* kTableFile = "symbols.bin";

    /// Without a canvas nothing can be drawn, and no texture is ever read.
    Library(std::filesystem::path folder, Canvas* canvas);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const SymbolTable& table() const { return table_; }
    /// By its full name; null if there is none.
    const Symbol* find(std::string_view name) const;
    const Face* face(std::string_view name) const;
    /// Whether some child of some symbol, or some symbol itself, is called so: a name that nothing has is
    /// a misspelling.
    bool isNameOfSomething(std::string_view name) const;

    /// Loads the textures of the symbol and of everything that it can show.
    TextureLease load(const Symbol& symbol);
    /// One atlas page, loaded now if no lease did it.
    const Texture& texture(int page);
    /// Frees the textures that no lease holds.
    void releaseUnused();
    std::size_t textureBytes() const;
    /// The most that was held at once since `resetPeak`: a new screen loads before the old one has gone.
    std::size_t peakTextureBytes() const { return peak_; }
    void resetPeak() { peak_ = textureBytes(); }

private:
    struct Page {
        std::shared_ptr<const Texture> texture;
        std::size_t bytes = 0;
    };

    void gatherPages(const Symbol& symbol, std::set<const Symbol*>& seen, std::vector<bool>& needed) const;
    void upload(int page, const Image& image);

    std::filesystem::path folder_;
    Canvas* canvas_;
    SymbolTable table_;
    std::unordered_map<std::string_view, const Symbol*> byName_;
    std::set<std::string, std::less<>> childNames_;
    std::vector<Page> pages_;
    std::size_t peak_ = 0;
};

}  // namespace nolie

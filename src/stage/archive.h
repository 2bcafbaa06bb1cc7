#pragma once

// The files that the asset build writes for the game: values in a row, compressed, with a checksum.

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace nolie {

/// An asset is missing or damaged. The text is one line that names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<std::uint8_t>;

/// Both throw AssetError.
Bytes readPacked(const std::filesystem::path& file);
void writePacked(const std::filesystem::path& file, const Bytes& bytes);

Image loadImage(const std::filesystem::path& file);
void saveImage(const std::filesystem::path& file, const Image& image);

/// Writes values to bytes or reads them back, so that one description serves both ways.
class Archive {
public:
    Archive() = default;
    explicit Archive(Bytes stored) : bytes_(std::move(stored)), reading_(true) {}

    const Bytes& bytes() const { return bytes_; }
    bool exhausted() const { return position_ == bytes_.size(); }

    template <class T>
    void pass(T& value) {
        if constexpr (requires { value.fields(); }) {
            std::apply([this](auto&... field) { (pass(field), ...); }, value.fields());
        } else if constexpr (requires { value.resize(0); }) {
            auto size = static_cast<std::uint32_t>(value.size());
            pass(size);
            expect(size);
            value.resize(size);
            for (auto& element : value) pass(element);
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            passBytes(&value, sizeof value);
        }
    }

    template <class First, class Second>
    void pass(std::variant<First, Second>& value) {
        auto index = static_cast<std::uint8_t>(value.index());
        pass(index);
        if (reading_ && index > 1) throw AssetError("the symbol table is damaged: a symbol is of no kind");
        if (reading_ && index != 0) value = Second{};
        std::visit([this](auto& body) { pass(body); }, value);
    }

private:
    void expect(std::size_t size) const;
    void passBytes(void* data, std::size_t size);

    Bytes bytes_;
    std::size_t position_ = 0;
    bool reading_ = false;
};

template <class T>
void saveArchive(const std::filesystem::path& file, T& value) {
    Archive archive;
    archive.pass(value);
    writePacked(file, archive.bytes());
}

/// Throws AssetError, naming the file, also when what it holds is not a T: it is then read as nonsense, which
/// ends too soon or too late, or asks for more than can be had.
template <class T>
T loadArchive(const std::filesystem::path& file) {
    const auto foreign = [&file] {
        return AssetError(file.string() + " is from another version of the game, or is another file");
    };
    Archive archive(readPacked(file));
    T value;
    try {
        archive.pass(value);
    } catch (const std::exception&) {
        throw foreign();
    }
    if (!archive.exhausted()) throw foreign();
    return value;
}

}  // namespace nolie

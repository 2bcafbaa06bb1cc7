/*
 * Stores assets as single zstd frames, held whole in memory while they are packed or unpacked.
 * Images are their pixels followed by a width and a height, and other values go through an
 * Archive, whose position moves on by the size of what is read or written. Whatever does not fit
 * the expected sizes ends in an AssetError.
 */
#include "stage/archive.h"

#include <zstd.h>

#include <fstream>
#include <memory>

#include "platform/plain_file.h"

namespace nolie {
namespace {

// 128 MiB, the limit for the packed file and for what it unpacks to, tested before memory of that
// size is asked for.
constexpr std::size_t kLargestFile = 128 << 20;

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

AssetError damaged(const std::filesystem::path& file) { return AssetError(file.string() + " is damaged"); }

}  // namespace

Bytes readPacked(const std::filesystem::path& file) {
    const PlainFile in(file);
    if (!in.isOpen()) throw AssetError(file.string() + " " + in.problem());
    if (in.size() > kLargestFile) throw damaged(file);
    std::string packed(in.size(), '\0');
    std::size_t got = 0;
    if (!in.read(packed.data(), packed.size(), got)) throw AssetError(file.string() + " cannot be read");
    packed.resize(got);

    const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size > kLargestFile) throw damaged(file);  // the error codes are huge numbers too
    Bytes bytes(size);
    // An error code differs from the expected size as well, so this one test covers a cut frame, a
    // failed checksum and a wrong length.
    if (ZSTD_decompress(bytes.data(), size, packed.data(), packed.size()) != size) throw damaged(file);
    return bytes;
}

void writePacked(const std::filesystem::path& file, const Bytes& bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, 1);
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    // The frame records the length of its content, which readPacked needs in order to size its
    // buffer.
    const auto size = ZSTD_compress2(packer.get(), packed.data(), packed.size(), bytes.data(), bytes.size());

    std::ofstream out(file, std::ios::binary);
    // An error code must not reach write as a length. The flush brings out a full disk here, where
    // it can still be reported.
    if (ZSTD_isError(size) || !out.write(packed.data(), static_cast<std::streamsize>(size)).flush()) {
        throw AssetError("cannot write " + file.string());
    }
}

// The size follows the pixels, so that loading does not have to move them. They are kept blue first, the
// order that software renderers draw into, so that most drivers take them as they are.
Image loadImage(const std::filesystem::path& file) {
    Bytes bytes = readPacked(file);
    ImageSize size;
    if (bytes.size() < sizeof size) throw damaged(file);
    const std::size_t length = bytes.size() - sizeof size;
    std::memcpy(&size, bytes.data() + length, sizeof size);
    // A picture of 2 by 3 takes 24 bytes of pixels and 8 of size: 32 bytes stored give a length of
    // 24, which is 4 * 2 * 3.
    if (length != std::size_t{4} * size.width * size.height) throw damaged(file);
    bytes.resize(length);
    return {static_cast<int>(size.width), static_cast<int>(size.height), std::move(bytes),
            ChannelOrder::Bgra};
}

void saveImage(const std::filesystem::path& file, const Image& image) {
    const ImageSize size{static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height)};
    Image kept = image;
    reorder(kept, ChannelOrder::Bgra);
    Bytes& bytes = kept.pixels;
    bytes.resize(bytes.size() + sizeof size);
    // The offset is the length of the untouched original, so reorder has to keep the number of
    // bytes.
    std::memcpy(bytes.data() + image.pixels.size(), &size, sizeof size);
    writePacked(file, bytes);
}

void Archive::expect(std::size_t size) const {
    // The position does not pass the end while reading, so the subtraction cannot wrap, as adding
    // a huge size to the position could. A container's element count is tested here too, before it
    // is resized.
    if (reading_ && size > bytes_.size() - position_) {
        throw AssetError("it ends before what it holds");
    }
}

void Archive::passBytes(void* data, std::size_t size) {
    expect(size);
    if (reading_) {
        std::memcpy(data, bytes_.data() + position_, size);
    } else {
        bytes_.resize(position_ + size);
        std::memcpy(bytes_.data() + position_, data, size);
    }
    position_ += size;
}

}  // namespace nolie

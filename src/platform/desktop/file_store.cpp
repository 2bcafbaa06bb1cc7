#include "platform/desktop/file_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace nolie {
namespace {

namespace fs = std::filesystem;

StoreError failure(const fs::path& file, int code) {
    return StoreError(fmt::format("{}: {}", file.string(), std::generic_category().message(code)));
}

}  // namespace

int Disk::open(const fs::path& file, int flags) { return ::open(file.c_str(), flags | O_CLOEXEC, 0644); }
long Disk::write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}
int Disk::sync(int descriptor) { return ::fsync(descriptor); }
int Disk::close(int descriptor) { return ::close(descriptor); }
int Disk::rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()); }

FileStore::FileStore(fs::path folder, std::unique_ptr<Disk> disk)
    : folder_(std::move(folder)), disk_(std::move(disk)) {}

std::optional<std::string> FileStore::read(const std::string& name) {
    const fs::path file = fileOf(name);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error) throw failure(file, error.value());

    std::string text(size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw failure(file, errno);
    return text;
}

void FileStore::write(const std::string& name, const std::string& text) {
    const fs::path temporary = folder_ / (name + ".tmp");
    try {
        writeAndSync(temporary, O_WRONLY | O_CREAT | O_TRUNC, text);
        if (disk_->rename(temporary, fileOf(name)) != 0) throw failure(fileOf(name), errno);
    } catch (const StoreError&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The new name is safe only once the folder is on the disk too.
    writeAndSync(folder_, O_RDONLY | O_DIRECTORY, {});
}

void FileStore::setAside(const std::string& name) {
    const auto aside = [&](int number) { return fileOf(fmt::format("{}.unreadable-{}", name, number)); };
    int number = 1;
    for (std::error_code ignored; fs::exists(aside(number), ignored);) ++number;
    if (disk_->rename(fileOf(name), aside(number)) != 0 && errno != ENOENT)
        throw failure(fileOf(name), errno);
}

void FileStore::writeAndSync(const fs::path& file, int flags, std::string_view text) {
    const int descriptor = disk_->open(file, flags);
    if (descriptor < 0) throw failure(file, errno);

    int error = 0;
    while (!text.empty() && error == 0) {
        const long written = disk_->write(descriptor, text);
        if (written >= 0) text.remove_prefix(static_cast<std::size_t>(written));
        if (written < 0 && errno != EINTR) error = errno;
    }
    if (error == 0 && disk_->sync(descriptor) != 0) error = errno;
    if (disk_->close(descriptor) != 0 && error == 0) error = errno;
    if (error != 0) throw failure(file, error);
}

}  // namespace nolie

#include "platform/desktop/file_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace nolie {
namespace {

namespace fs = std::filesystem;

/// Names that another save may have taken are tried no more often than this.
constexpr int kTemporaryNames = 100;

/// Tells apart the temporary files of the saves of one program, even of two stores on one folder.
std::atomic<unsigned> temporaryCount{0};

StoreError failure(const fs::path& file, int code) {
    return StoreError(fmt::format("{}: {}", file.string(), std::generic_category().message(code)));
}

/// The game that wrote a temporary file, as its name tells; 0 if it is no such name.
pid_t writerOf(const std::string& file) {
    const std::size_t dot = file.find('.'), dash = file.find('-', dot);
    if (dot == std::string::npos || dash == std::string::npos || !file.ends_with(".tmp")) return 0;
    try {
        return static_cast<pid_t>(std::stol(file.substr(dot + 1, dash - dot - 1)));
    } catch (const std::exception&) {
        return 0;
    }
}

/// Saves that a game which is no longer running left half done: on the next start they would only pile up.
void removeLeftovers(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const pid_t writer = writerOf(entry.path().filename().string());
        if (writer > 0 && entry.is_regular_file(ignored) && !entry.is_symlink(ignored) &&
            ::kill(writer, 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), ignored);
    }
}

}  // namespace

int Disk::open(const fs::path& file, int flags) { return ::open(file.c_str(), flags | O_CLOEXEC, 0644); }
long Disk::read(int descriptor, char* into, std::size_t size) { return ::read(descriptor, into, size); }
long Disk::write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}
int Disk::sync(int descriptor) { return ::fsync(descriptor); }
int Disk::close(int descriptor) { return ::close(descriptor); }
int Disk::rename(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()); }

FileStore::FileStore(fs::path folder, std::unique_ptr<Disk> disk)
    : folder_(std::move(folder)), disk_(std::move(disk)) {
    // Past a file size limit the kernel would end the whole game in the middle of a save.
    ::signal(SIGXFSZ, SIG_IGN);
    removeLeftovers(folder_);
}

std::optional<std::string> FileStore::read(const std::string& name) {
    const fs::path file = fileOf(name);
    // Without blocking, so that a pipe in the record's place cannot hold up the start.
    const int descriptor = disk_->open(file, O_RDONLY | O_NONBLOCK);
    if (descriptor < 0 && errno == ENOENT) return std::nullopt;
    // Links that lead round in a circle never lead to a record, however often they are tried again.
    if (descriptor < 0 && errno == ELOOP) throw DamagedRecord(file.string() + " is a loop of links");
    if (descriptor < 0) throw failure(file, errno);
    try {
        std::string text = readRecord(file, descriptor);
        disk_->close(descriptor);
        return text;
    } catch (const StoreError&) {
        disk_->close(descriptor);
        throw;
    }
}

void FileStore::write(const std::string& name, const std::string& text) {
    // A name of its own, made here and now: whatever else is in the folder is never written through.
    fs::path temporary;
    int descriptor = -1;
    for (int tries = 0; descriptor < 0 && tries < kTemporaryNames; ++tries) {
        temporary = folder_ / fmt::format("{}.{}-{}.tmp", name, ::getpid(), temporaryCount++);
        descriptor = disk_->open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (descriptor < 0 && errno != EEXIST) throw failure(temporary, errno);
    }
    if (descriptor < 0) throw failure(temporary, EEXIST);
    try {
        writeAndSync(temporary, descriptor, text);
        if (disk_->rename(temporary, fileOf(name)) != 0) throw failure(fileOf(name), errno);
    } catch (const StoreError&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    // The new name is safe only once the folder is on the disk too.
    const int folder = disk_->open(folder_, O_RDONLY | O_DIRECTORY);
    if (folder < 0) throw failure(folder_, errno);
    writeAndSync(folder_, folder, {});
}

void FileStore::setAside(const std::string& name) {
    const auto aside = [&](int number) { return fileOf(fmt::format("{}.unreadable-{}", name, number)); };
    int number = 1;
    for (std::error_code ignored; fs::exists(aside(number), ignored);) ++number;
    if (disk_->rename(fileOf(name), aside(number)) != 0 && errno != ENOENT)
        throw failure(fileOf(name), errno);
}

std::string FileStore::readRecord(const fs::path& file, int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) throw failure(file, errno);
    if (!S_ISREG(status.st_mode)) throw DamagedRecord(file.string() + " is not a regular file");

    // Never more than one byte past the limit, however large the file says it is.
    std::string text(FileStore::kLargestRecord + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const long count = disk_->read(descriptor, text.data() + got, text.size() - got);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) throw failure(file, errno);
        if (count > 0) got += static_cast<std::size_t>(count);
    }
    if (got > FileStore::kLargestRecord)
        throw DamagedRecord(
            fmt::format("{} is larger than {} bytes", file.string(), FileStore::kLargestRecord));
    text.resize(got);
    return text;
}

void FileStore::writeAndSync(const fs::path& file, int descriptor, std::string_view text) {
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

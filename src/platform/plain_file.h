#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace nolie {

/// A file opened to be read, if it is a plain one. Opening never waits: a pipe or a device in a file's
/// place would otherwise hold the game up until something wrote to it, which may be never.
class PlainFile {
public:
    explicit PlainFile(const std::filesystem::path& file)
        : descriptor_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (descriptor_ < 0) {
            problem_ =
                errno == ENOENT ? "is missing" : std::string("cannot be read: ") + std::strerror(errno);
            return;
        }
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
            problem_ = "is not a plain file";
            ::close(std::exchange(descriptor_, -1));
            return;
        }
        size_ = static_cast<std::size_t>(status.st_size);
    }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;
    ~PlainFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    /// Why it is not open, in words that follow the file's name: "is missing", "is not a plain file"…
    const std::string& problem() const { return problem_; }
    /// As it was when the file was opened.
    std::size_t size() const { return size_; }
    /// Hands the open file over to whatever will close it.
    int release() { return std::exchange(descriptor_, -1); }

    /// Reads up to `size` bytes; fewer at the end of the file. False if the system fails to read.
    bool read(char* into, std::size_t size, std::size_t& got) const {
        got = 0;
        while (got < size) {
            const ssize_t count = ::read(descriptor_, into + got, size - got);
            if (count == 0) break;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) got += static_cast<std::size_t>(count);
        }
        return true;
    }

private:
    int descriptor_;
    std::string problem_;
    std::size_t size_ = 0;
};

}  // namespace nolie

#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/store.h"

namespace nolie {

/// The system calls of a read and of a save, so that a test can fail each. They return -1 and set `errno` on
/// failure.
class Disk {
public:
    virtual ~Disk() = default;
    virtual int open(const std::filesystem::path& file, int flags);
    virtual long read(int descriptor, char* into, std::size_t size);
    virtual long write(int descriptor, std::string_view bytes);
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

/// Keeps each record as NAME.json in one folder. A write goes to a temporary file, which is synced and then
/// renamed, so that not even a power cut leaves half a record. The temporary file is new, with a name of its
/// own, so that two games on one folder, or a link or a pipe left there, cannot come in between.
class FileStore : public Store {
public:
    /// A larger record, or anything but a plain file, is damaged: a whole record takes under a kilobyte.
    static constexpr std::size_t kLargestRecord = 64 * 1024;

    /// Clears away the temporary files of saves that games no longer running were stopped in. From now on a
    /// file size limit fails a save (EFBIG) instead of ending the program (SIGXFSZ).
    explicit FileStore(std::filesystem::path folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    /// To NAME.unreadable-1.json, or the next number that is free.
    void setAside(const std::string& name) override;

private:
    std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".json"); }
    /// The whole of a plain file that is no larger than a record may be.
    std::string readRecord(const std::filesystem::path& file, int descriptor);
    /// Writes `text` to the open file or folder, syncs and closes it.
    void writeAndSync(const std::filesystem::path& file, int descriptor, std::string_view text);

    std::filesystem::path folder_;
    std::unique_ptr<Disk> disk_;
};

}  // namespace nolie

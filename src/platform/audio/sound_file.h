#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace nolie {

/// Decodes an Ogg, MP3 or WAV file to 16-bit stereo, a piece at a time.
class SoundFile {
public:
    /// Throws std::runtime_error, with the reason, when the file is missing or is no recording.
    explicit SoundFile(const std::filesystem::path& path);

    int rate() const { return rate_; }
    std::int64_t frames() const { return frames_; }
    std::chrono::milliseconds length() const { return std::chrono::milliseconds(frames_ * 1000 / rate_); }

    void seek(std::chrono::milliseconds position);

    /// The next frames, left and right interleaved; fewer at the end of the file or at damage.
    std::vector<std::int16_t> read(std::int64_t frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace nolie

#include "platform/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

#include "platform/plain_file.h"

namespace nolie {
namespace {

// A lossy file may decode a little beyond full scale, which must not wrap around.
std::int16_t toSample(float value) { return static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * 32767); }

/// Whether the end of what the file says it holds is there. An Ogg file is measured from its end, but an MP3
/// file says its length at its beginning, and says it still when its end has been lost.
bool endIsThere(SNDFILE* file, const SF_INFO& info) {
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG) return true;
    constexpr sf_count_t kLast = 1024;
    std::vector<float> last(static_cast<std::size_t>(kLast * info.channels));
    const bool there = sf_seek(file, std::max<sf_count_t>(0, info.frames - kLast), SEEK_SET) >= 0 &&
                       sf_readf_float(file, last.data(), kLast) > 0;
    sf_seek(file, 0, SEEK_SET);
    return there;
}

}  // namespace

SoundFile::SoundFile(const std::filesystem::path& path) : file_(nullptr, sf_close) {
    // Given a name that ends in ".mp3", the decoder would try any junk and fill the log with complaints.
    PlainFile in(path);
    if (!in.isOpen()) throw std::runtime_error("It " + in.problem() + ".");

    SF_INFO info{};
    file_.reset(sf_open_fd(in.release(), SFM_READ, &info, /*close_desc=*/SF_TRUE));
    if (!file_) throw std::runtime_error(sf_strerror(nullptr));
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw std::runtime_error("It is empty or cut short.");
    if (!endIsThere(file_.get(), info)) throw std::runtime_error("It is cut short.");
    rate_ = info.samplerate;
    channels_ = info.channels;
    frames_ = info.frames;
}

void SoundFile::seek(std::chrono::milliseconds position) {
    sf_seek(file_.get(), std::min<std::int64_t>(position.count() * rate_ / 1000, frames_), SEEK_SET);
}

std::vector<std::int16_t> SoundFile::read(std::int64_t frames) {
    std::vector<float> decoded(frames * channels_);
    const sf_count_t count = sf_readf_float(file_.get(), decoded.data(), frames);

    // Always stereo: OpenAL would place a mono sound in space, and make it quieter.
    std::vector<std::int16_t> stereo(count * 2);
    const int right = channels_ > 1 ? 1 : 0;
    for (sf_count_t frame = 0; frame < count; ++frame) {
        stereo[frame * 2] = toSample(decoded[frame * channels_]);
        stereo[frame * 2 + 1] = toSample(decoded[frame * channels_ + right]);
    }
    return stereo;
}

}  // namespace nolie

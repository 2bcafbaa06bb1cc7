#include "platform/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

#include "platform/plain_file.h"

namespace nolie {
namespace {

// A lossy file may decode a little beyond full scale, which must not wrap around.
std::int16_t toSample(float value) { return static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * 32767); }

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

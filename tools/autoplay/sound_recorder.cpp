/*
 * Plays each sound in a main mixer and, when there is a stems folder, again in a second mixer for
 * speech or for the rest. The main mixer alone answers the game: its channels are the ones handed
 * out, and `played_` maps them to their stem channels so that later stops and volume changes reach
 * both. `afterFrame` must be called once for each story frame, because it moves all the mixers and
 * files forward by the same length and advances the frame number that `plays.txt` uses.
 */
#include "autoplay/sound_recorder.h"

#include <fmt/format.h>

#include <stdexcept>

#include "sound/cue_length.h"
#include "stage/stage.h"

namespace nolie {

// Each output gets a mixer of its own, so a channel number from one means nothing in another.
SoundRecorder::Output SoundRecorder::open(const std::filesystem::path& recordings,
                                          const std::filesystem::path& file) {
    Output output{std::make_unique<LoopbackMixer>(recordings)};
    SF_INFO format{0, LoopbackMixer::sampleRate, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
    output.file.reset(sf_open(file.c_str(), SFM_WRITE, &format));
    if (!output.file) throw std::runtime_error("cannot write " + file.string());
    return output;
}

namespace {

/// Where the mix goes; the stems' folder is made first.
std::filesystem::path mixFile(const std::string& mix, const std::string& stems) {
    // This runs while `mix_` is being initialised, so the folder exists before any file in it is
    // opened.
    if (!stems.empty()) std::filesystem::create_directories(stems);
    return mix.empty() ? std::filesystem::path(stems) / "mix.wav" : std::filesystem::path(mix);
}

}  // namespace

SoundRecorder::SoundRecorder(const std::filesystem::path& recordings, const std::string& mix,
                             const std::string& stems)
    : mix_(open(recordings, mixFile(mix, stems))) {
    // From here on `speech_` and `rest_` are both set. Without stems neither is, and `plays_`
    // stays closed, which turns `note` into a no-op.
    if (stems.empty()) return;
    const std::filesystem::path folder = stems;
    speech_ = open(recordings, folder / "speech.wav");
    rest_ = open(recordings, folder / "rest.wav");
    plays_.open(folder / "plays.txt");
    if (!plays_) throw std::runtime_error("cannot write " + (folder / "plays.txt").string());
    // The folder always holds its own mix, so that it can be measured alone.
    if (!mix.empty()) mixInFolder_ = open(recordings, folder / "mix.wav").file;
}

void SoundRecorder::afterFrame() {
    constexpr int frames = LoopbackMixer::sampleRate / Stage::kFramesPerSecond;
    const auto write = [](SNDFILE* file, const float* samples) {
        // The count is in frames, each a left and a right sample, so `samples` must hold twice as
        // many floats.
        if (sf_writef_float(file, samples, frames) != frames)
            throw std::runtime_error(std::string("cannot write the sound: ") + sf_strerror(file));
    };
    // Every mixer renders on every frame, even if it has nothing to play; otherwise the stems
    // would slip out of step with the mix.
    for (Output* output : {&mix_, speech_ ? &*speech_ : nullptr, rest_ ? &*rest_ : nullptr}) {
        if (!output) continue;
        const auto samples = output->mixer->render(frames);
        write(output->file.get(), samples.data());
        // The second copy reuses the rendered samples, as another `render` call would move the
        // mixer on.
        if (output == &mix_ && mixInFolder_) write(mixInFolder_.get(), samples.data());
    }
    // The count goes up before ends are noted, so a sound that runs out while frame 1484 is
    // rendered is logged as ending at 1485, the frame whose sound comes next.
    ++frame_;
    noteEnded();
}

void SoundRecorder::note(const std::string& what) {
    if (plays_.is_open()) plays_ << frame_ << ' ' << what << '\n';
}

void SoundRecorder::noteEnded() {
    std::erase_if(oneShots_, [this](unsigned sound) {
        // A channel without a position has finished. Loops are not in `oneShots_`, so they get no
        // "end" line.
        if (mix_.mixer->position(Channel{sound})) return false;
        note(fmt::format("end {}", sound));
        return true;
    });
}

SoundRecorder::Output* SoundRecorder::stemOf(std::string_view file) {
    if (!speech_) return nullptr;
    // "effects/whoareyou.ogg" is a spoken line; music, effects and wordless voices are the rest.
    const auto slash = file.rfind('/');
    const auto dot = file.rfind('.');
    // For "effects/whoareyou.ogg" the slash is at 7 and the dot at 17, so 9 characters from 8 give
    // "whoareyou". Without a slash, `npos` wraps round in the unsigned subtraction and the length
    // comes out as `dot`, which is still right.
    const std::string_view name =
        file.substr(slash == std::string_view::npos ? 0 : slash + 1,
                    dot == std::string_view::npos ? std::string_view::npos : dot - slash - 1);
    return isSpokenLine(name) ? &*speech_ : &*rest_;
}

std::optional<Mixer::Channel> SoundRecorder::play(const Playback& playback) {
    const auto channel = mix_.mixer->play(playback);
    // The main mix decides: if it refuses the sound, nothing goes to a stem or to `plays.txt`.
    if (!channel) return std::nullopt;
    Played played{*channel, std::nullopt, stemOf(playback.file)};
    // If only the stem refuses, `stem` stays empty and later calls for this channel skip it.
    // `stemOutput` points into `speech_` or `rest_`, which must therefore not be reassigned after
    // construction.
    if (played.stemOutput) played.stem = played.stemOutput->mixer->play(playback);
    const auto id = static_cast<unsigned>(*channel);
    played_[id] = played;
    note(fmt::format("play {} {} {:.3f}", id, playback.file, playback.volume));
    if (!playback.loops) oneShots_.insert(id);
    return channel;
}

void SoundRecorder::stop(Channel channel) {
    mix_.mixer->stop(channel);
    if (played_.contains(static_cast<unsigned>(channel)))
        note(fmt::format("stop {}", static_cast<unsigned>(channel)));
    // Forgetting the one-shot here keeps `noteEnded` from adding an "end" line to a sound that
    // already has its "stop".
    oneShots_.erase(static_cast<unsigned>(channel));
    const auto found = played_.find(static_cast<unsigned>(channel));
    if (found == played_.end()) return;
    if (found->second.stem) found->second.stemOutput->mixer->stop(*found->second.stem);
    played_.erase(found);
}

void SoundRecorder::setVolume(Channel channel, double volume) {
    mix_.mixer->setVolume(channel, volume);
    const auto found = played_.find(static_cast<unsigned>(channel));
    if (found != played_.end()) note(fmt::format("volume {} {:.3f}", found->first, volume));
    // The stem follows the volume of the mix, so music lowered under speech is just as low in its
    // own file.
    if (found != played_.end() && found->second.stem) {
        found->second.stemOutput->mixer->setVolume(*found->second.stem, volume);
    }
}

std::optional<std::chrono::milliseconds> SoundRecorder::position(Channel channel) const {
    // Only the main mixer is asked, so recording stems does not change what the game is told.
    return mix_.mixer->position(channel);
}

void SoundRecorder::releaseDecoded() {
    for (Output* output : {&mix_, speech_ ? &*speech_ : nullptr, rest_ ? &*rest_ : nullptr}) {
        if (output) output->mixer->releaseDecoded();
    }
}

// The stems' own decoded sounds are left out of this figure, though `releaseDecoded` frees them
// too.
std::size_t SoundRecorder::decodedBytes() const { return mix_.mixer->decodedBytes(); }

}  // namespace nolie

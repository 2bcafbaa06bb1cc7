#pragma once

#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/loopback_mixer.h"

namespace nolie {

/// Mixes as the game goes and writes what the speakers would have played; with a folder for stems, also
/// the spoken lines alone and everything else alone, each mixed as the game mixes them, so that the
/// room that the words have can be measured. The stems' folder also gets `plays.txt`, a line for each
/// start, change of volume and end of a sound, by the story frame whose sound comes next:
///
///     1444 play 17 effects/whoareyou.ogg 1.000    1460 volume 3 0.280    1485 end 17    1490 stop 3
class SoundRecorder : public Mixer {
public:
    /// `mix` may be empty when `stems` is given; the mix goes into the stems' folder in any case.
    SoundRecorder(const std::filesystem::path& recordings, const std::string& mix, const std::string& stems);

    /// Writes the sound of one story frame.
    void afterFrame();

    std::optional<Channel> play(const Playback& playback) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, double volume) override;
    std::optional<std::chrono::milliseconds> position(Channel channel) const override;
    void releaseDecoded() override;
    std::size_t decodedBytes() const override;

private:
    struct Output {
        std::unique_ptr<LoopbackMixer> mixer;
        std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
    };
    struct Played {
        Channel mix;
        std::optional<Channel> stem;
        Output* stemOutput = nullptr;
    };

    void note(const std::string& what);
    void noteEnded();

    static Output open(const std::filesystem::path& recordings, const std::filesystem::path& file);
    Output* stemOf(std::string_view file);

    Output mix_;
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> mixInFolder_{nullptr, sf_close};
    std::optional<Output> speech_;
    std::optional<Output> rest_;
    std::map<unsigned, Played> played_;
    std::ofstream plays_;
    long frame_ = 1;               // as the stage counts: the sound of its first frame comes first
    std::set<unsigned> oneShots_;  ///< sounding one-shots, to note when they end
};

}  // namespace nolie

/*
 * Plays the game from the command line without a person at it. The words become Options, and play
 * builds the library, mixer, store and playthrough from them, then runs frames until the
 * playthrough is finished. Pictures and sound are recorded only if asked for; otherwise the
 * library gets no canvas and the mixer is a silent one. The exit code is 0 for a finished run, 1
 * for an exception and 2 for words that make no sense.
 */
#include <charconv>
#include <iostream>

#include "autoplay/photographer.h"
#include "autoplay/sound_recorder.h"
#include "platform/audio/loopback_mixer.h"
#include "platform/audio/silent_mixer.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/file_store.h"
#include "platform/log.h"
#include "platform/memory_store.h"

namespace nolie {
namespace {

constexpr const char* kUsage =
    "usage: autoplay 1..10|finale|all [--seed N] [--mash] [--wander] [--shots DIR] [--wav FILE] [--stems DIR]"
    " [--save DIR]";

struct Options {
    std::string step;
    Playthrough::Habits habits;
    std::string shots;
    std::string wav;
    std::string stems;
    std::string save;
};

// The whole text must be digits that fit 32 bits: empty text, a sign, "12x" and 4294967296 all
// fail.
bool readNumber(std::string_view text, std::uint32_t& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

std::optional<Options> readOptions(const std::vector<std::string>& words) {
    if (words.empty()) return std::nullopt;
    Options options;
    options.step = words[0];
    std::string seed = "1";
    // The map points into `options` and `seed`, so a value found below is written straight to its
    // place. The seed stays text until the end, where a bad one is refused.
    const std::map<std::string, std::string*> values{{"--seed", &seed},
                                                     {"--shots", &options.shots},
                                                     {"--wav", &options.wav},
                                                     {"--stems", &options.stems},
                                                     {"--save", &options.save}};
    for (std::size_t at = 1; at < words.size(); ++at) {
        if (words[at] == "--mash") {
            options.habits.mash = true;
        } else if (words[at] == "--wander") {
            // An option that takes a value must have a word after it, whatever that word is:
            // "--seed --mash" makes "--mash" the seed, which then fails as a number.
            options.habits.wander = true;
        } else if (values.contains(words[at]) && at + 1 < words.size()) {
            *values.at(words[at]) = words[at + 1];
            ++at;
        } else {
            return std::nullopt;
        }
    }
    std::uint32_t step = 0;
    const bool known = options.step == "all" || options.step == "finale" ||
                       (readNumber(options.step, step) && step >= 1 && step <= kStepCount);
    return known && readNumber(seed, options.habits.seed) ? std::optional(options) : std::nullopt;
}

std::unique_ptr<Store> openStore(const std::string& folder) {
    // Without a folder nothing is read from disk or left there, so runs do not affect one another.
    if (folder.empty()) return std::make_unique<MemoryStore>();
    std::filesystem::create_directories(folder);
    return std::make_unique<FileStore>(folder);
}

void play(const Options& options) {
    const auto assets = programFolder() / "assets";
    std::optional<Window> window;
    // The window comes before the library, which is handed its canvas, and so also outlives it.
    if (!options.shots.empty()) window.emplace("autoplay", Window::Kind::Headless);
    Library library(assets, window ? &window->canvas() : nullptr);

    SilentMixer silence;
    std::optional<SoundRecorder> recorder;
    if (!options.wav.empty() || !options.stems.empty())
        recorder.emplace(assets / "audio", options.wav, options.stems);
    // The cast gives both sides of the choice a common type; the two mixers have none otherwise.
    Mixer& mixer = recorder ? static_cast<Mixer&>(*recorder) : silence;
    const auto store = openStore(options.save);

    Playthrough playthrough(library, mixer, *store, options.habits, std::cout);
    std::optional<Photographer> photographer;
    // Built in place and after the playthrough, since its constructor leaves a callback there that
    // holds its own address.
    if (window) photographer.emplace(playthrough, window->canvas(), options.shots);

    if (options.step == "all") {
        playthrough.beginAll();
    } else {
        playthrough.begin(options.step == "finale" ? "Climax" : "Step" + options.step);
    }
    while (!playthrough.finished()) {
        playthrough.playFrame();
        // Sound and pictures are taken after the frame has been played, so they belong to the same
        // moment.
        if (recorder) recorder->afterFrame();
        if (photographer) photographer->afterFrame();
    }
}

}  // namespace
}  // namespace nolie

int main(int count, char** arguments) {
    const auto options = nolie::readOptions({arguments + 1, arguments + count});
    if (!options) {
        nolie::logLine(nolie::kUsage);
        return 2;
    }
    try {
        nolie::play(*options);
        return 0;
    } catch (const std::exception& error) {
        nolie::logLine(error.what());
        return 1;
    }
}

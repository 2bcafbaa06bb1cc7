/*
 * Test doubles for the platform and observer interfaces, which keep what they are told in public
 * members and touch no real device, sound or screen. A test hands one to the code under test, then
 * reads its containers or flags. Replies are fixed or set beforehand through fields, and notes
 * pile up for the life of the object, since nothing here clears them.
 */
#pragma once

#include <map>
#include <vector>

#include "host/game_observer.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/mixer.h"

namespace nolie {

/// Notes what is asked of it, and answers every question with yes.
struct NotingDevice : Device {
    // The answer runs before ask returns, so the caller's follow-up has already happened by the
    // next statement.
    void ask(const Question&, std::function<void(bool)> answer) override { answer(true); }
    void quit() override { hasQuit = true; }
    void keepAwake() override {}
    bool openUrl(const std::string& address) override {
        // Noted before the reply, so refused addresses are in the list too.
        opened.push_back(address);
        return !refuses;
    }
    std::string processorArchitecture() const override { return architecture; }

    std::vector<std::string> opened;
    std::string architecture = "x86";
    bool refuses = false;
    bool hasQuit = false;
};

/// Notes what is playing. Nothing ends by itself.
struct NotingMixer : Mixer {
    struct Sound {
        std::string file;
        double volume;
    };

    std::optional<Channel> play(const Playback& playback) override {
        // Numbers start at 1 and are not handed out again after a stop, so an old channel cannot
        // reach a newer sound.
        return sounding.emplace(Channel{++channels}, Sound{std::string(playback.file), playback.volume})
            .first->first;
    }
    void stop(Channel channel) override { sounding.erase(channel); }
    void setVolume(Channel channel, double volume) override {
        // Without the check, at would throw for a channel that was already stopped.
        if (sounding.contains(channel)) sounding.at(channel).volume = volume;
    }
    std::optional<std::chrono::milliseconds> position(Channel) const override { return std::nullopt; }
    void releaseDecoded() override {}
    std::size_t decodedBytes() const override { return 0; }

    /// Whether a file whose path ends so is playing aloud.
    bool isHeard(std::string_view ending) const {
        for (const auto& [channel, sound] : sounding) {
            // A sound at volume 0 stays in the map but does not count as heard.
            if (sound.file.ends_with(ending) && sound.volume > 0) return true;
        }
        return false;
    }

    std::map<Channel, Sound> sounding;
    unsigned channels = 0;
};

/// Notes which part of which texture is drawn where, so that two pictures can be compared.
class NotingCanvas : public Canvas {
public:
    std::vector<float> notes;

    std::unique_ptr<Texture> upload(const Image&) override { return std::make_unique<Texture>(); }
    void drawPicture(const Texture&, std::span<const Patch> patches, Grain, const Matrix& transform,
                     const Shade& shade) override {
        // Notes the first patch only; min keeps first within bounds when the span is empty, which
        // then adds nothing.
        for (const Patch& patch : patches.first(std::min<std::size_t>(1, patches.size()))) {
            const Rect area = transform * patch.area;
            // Five floats per noted call: source corner, transformed corner, alpha. Two calls thus
            // give ten, and a difference in size alone goes unseen.
            notes.insert(notes.end(), {patch.source.x, patch.source.y, area.x, area.y, shade.alpha});
        }
    }
    void fillPolygon(std::span<const Point>, const Matrix&, const Shade&) override {}
    void drawLine(std::span<const Point>, float, const Matrix&, const Shade&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void pushLayer(const Rect&, float) override {}
    void popLayer(const LayerEffect&) override {}
    void popLayerAsMask() override {}
};

struct NotingObserver : GameObserver {
    void cue(std::string_view name) override { cues.emplace_back(name); }
    void rewardShown(bool levelup) override { rewards.push_back(levelup); }

    std::vector<std::string> cues;
    std::vector<bool> rewards;
};

}  // namespace nolie

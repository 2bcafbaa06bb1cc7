#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "menus/selection.h"
#include "menus/welcome.h"
#include "platform/memory_store.h"

namespace nolie {

/// The real host with the title and the map, and an empty screen for every step but the tenth.
class MenuRig : public testing::Test, private GameObserver, private Device, private Mixer {
protected:
    void TearDown() override { EXPECT_THAT(stage().faults(), testing::IsEmpty()); }

    /// Starts the program anew, with the record that the last run left.
    void launch(std::string_view screen) {
        ScreenTable screens{{"Welcome", screenOf<Welcome>}, {"LevelSelection", screenOf<Selection>}};
        for (int step = 1; step < kStepCount; ++step)
            screens["Step" + std::to_string(step)] = screenOf<EmptyStep>;
        game_.emplace(GameServices{library_, *this, *this, store_, 1, this}, std::move(screens));
        host().enter(screen);
        cues.clear();
    }

    Game& game() { return *game_; }
    GameHost& host() { return game_->host(); }
    Stage& stage() { return game_->stage(); }
    /// By instance name, at any depth of the running screen.
    Node* find(std::string_view name) { return findBelow(host().loadedObject()->view(), name); }
    Node& child(std::string_view name) {
        if (Node* found = find(name)) return *found;
        throw std::out_of_range("nothing is named " + std::string(name));
    }
    Point middleOf(std::string_view name) { return child(name).bounds().centre(); }

    void tap(Point at, int heldFrames = 0) {
        game_->press(at, 0);
        stage().runFrames(heldFrames);
        game_->release(at, 0);
    }
    /// Taps, and lets whatever slides come to rest.
    void tap(std::string_view name) {
        tap(middleOf(name));
        stage().runFrames(10);
    }

    std::vector<std::string> cues;
    std::vector<std::string> pages;
    /// The files that are playing; none ends by itself.
    std::map<Channel, std::string> sounding;

private:
    struct EmptyStep : ScreenMovie {
        explicit EmptyStep(Host& host) : ScreenMovie(host.stage()) {}
        void Main() override {}
        void clearGraphics() override {}
    };

    static Node* findBelow(Node& node, std::string_view name) {
        if (node.name() == name) return &node;
        for (const auto& inner : node.children()) {
            if (Node* found = findBelow(*inner, name)) return found;
        }
        return nullptr;
    }

    template <class Screen>
    static std::unique_ptr<ScreenMovie> screenOf(Host& host) {
        return std::make_unique<Screen>(host);
    }

    void cue(std::string_view name) override { cues.emplace_back(name); }

    bool openUrl(const std::string& address) override {
        pages.push_back(address);
        return true;
    }
    void ask(const Question&, std::function<void(bool)>) override {}
    void quit() override {}
    void keepAwake() override {}
    std::string processorArchitecture() const override { return "x86"; }

    std::optional<Channel> play(const Playback& playback) override {
        return sounding.emplace(Channel{++channels_}, playback.file).first->first;
    }
    void stop(Channel channel) override { sounding.erase(channel); }
    void setVolume(Channel, double) override {}
    std::optional<std::chrono::milliseconds> position(Channel) const override { return std::nullopt; }
    void releaseDecoded() override {}
    std::size_t decodedBytes() const override { return 0; }

    unsigned channels_ = 0;
    Library library_{NOLIE_ASSETS, nullptr};
    MemoryStore store_;
    std::optional<Game> game_;
};

}  // namespace nolie

#pragma once

#include "app/game.h"
#include "platform/audio/silent_mixer.h"
#include "platform/memory_store.h"

namespace nolie {

/// Notes what is asked of it, and answers every question with yes.
struct NotingDevice : Device {
    void ask(const Question&, std::function<void(bool)> answer) override { answer(true); }
    void quit() override { hasQuit = true; }
    void keepAwake() override {}
    bool openUrl(const std::string& address) override {
        opened.push_back(address);
        return !refuses;
    }
    std::string processorArchitecture() const override { return "x86"; }

    std::vector<std::string> opened;
    bool refuses = false;
    bool hasQuit = false;
};

/// A whole game without picture, sound or disk.
struct GameRig {
    explicit GameRig(ScreenTable screens = makeScreens())
        : game({library, mixer, device, store}, std::move(screens)) {}

    /// Whether the thing at that path of instance names can be seen.
    bool shows(std::string_view path) {
        const Node* node = stage.root().find(path);
        return node && node->showing();
    }
    /// Taps the middle of that thing; whatever covers it takes the tap.
    void tap(std::string_view path) {
        const Point at = stage.root().child(path).bounds().centre();
        game.press(at, 0);
        game.release(at, 0);
    }

    Library library{NOLIE_ASSETS, nullptr};
    SilentMixer mixer;
    NotingDevice device;
    MemoryStore store;
    Game game;
    Stage& stage = game.stage();
    GameHost& host = game.host();
};

}  // namespace nolie

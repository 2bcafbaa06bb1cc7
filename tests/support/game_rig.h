#pragma once

#include "app/game.h"
#include "platform/memory_store.h"
#include "support/fakes.h"

namespace nolie {

/// What a test brings itself, in place of the rig's own. It must outlive the rig.
struct OwnParts {
    std::filesystem::path assets = NOLIE_ASSETS;
    Canvas* canvas = nullptr;
    Mixer* mixer = nullptr;
    Device* device = nullptr;
    Store* store = nullptr;
    std::uint32_t seed = 0;
};

/// A whole game without picture, sound or disk.
struct GameRig {
    explicit GameRig(ScreenTable screens = makeScreens(), const OwnParts& own = {})
        : library(own.assets, own.canvas),
          game({library, own.mixer ? *own.mixer : mixer, own.device ? *own.device : device,
                own.store ? *own.store : store, own.seed, &observer},
               std::move(screens)) {}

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

    Library library;
    NotingMixer mixer;
    NotingDevice device;
    MemoryStore store;
    NotingObserver observer;
    Game game;
    Stage& stage = game.stage();
    GameHost& host = game.host();
};

}  // namespace nolie

#pragma once

#include "app/screens.h"
#include "app/settings.h"
#include "host/game_host.h"
#include "platform/input.h"

namespace nolie {

/// What a game runs on. All of it must outlive the game.
struct GameServices {
    Library& library;
    Mixer& mixer;
    Device& device;
    Store& store;
    std::uint32_t seed = 0;
    GameObserver* observer = nullptr;
};

/// One whole game, from its logo intro on. It knows no window and no clock: hand it input, and let time
/// pass on its stage. `host().enter("Step3")` goes straight to a screen.
class Game : public Input {
public:
    explicit Game(const GameServices& services, ScreenTable screens = makeScreens(),
                  const HostSettings& settings = buildSettings());

    Stage& stage() { return stage_; }
    GameHost& host() { return host_; }

    void press(Point at, long finger) override { stage_.pointer().press(at, finger); }
    void move(Point at, long finger) override { stage_.pointer().move(at, finger); }
    void release(Point at, long finger) override { stage_.pointer().release(at, finger); }
    void backKey() override { host_.onBackPressed(); }
    void activate() override { host_.handleActive(); }
    void deactivate() override;

private:
    Random random_;
    Stage stage_;
    GameHost host_;
};

}  // namespace nolie

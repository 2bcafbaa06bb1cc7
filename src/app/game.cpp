/*
 * Builds the stage and the host on the given services, and forwards the loss of the foreground to
 * both.
 */
#include "app/game.h"

namespace nolie {

Game::Game(const GameServices& services, ScreenTable screens, const HostSettings& settings)
    : random_(services.seed),
      stage_(services.library, random_),
      host_({stage_, services.mixer, services.device, services.store, services.observer}, settings,
            std::move(screens)) {}

void Game::deactivate() {
    // Touches are cancelled before the host can raise its pause screen.
    stage_.pointer().cancel();
    host_.handleDeactive();
}

}  // namespace nolie

#pragma once

#include "host/game_host.h"

namespace nolie {

/// Every screen of the game. Each call makes fresh modules, so two games share nothing.
ScreenTable makeScreens();

}  // namespace nolie

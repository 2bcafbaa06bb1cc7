#pragma once

#include "host/host.h"
#include "host/overlay.h"

namespace nolie {

/// Asks on the title screen whether to quit. Its buttons answer only once its panel has arrived.
class ExitScreen : public Overlay {
public:
    ExitScreen(Host& host, const std::function<void(bool quit)>& answer);

private:
    bool canClick_ = false;
};

}  // namespace nolie

#pragma once

#include "host/host.h"
#include "host/overlay.h"

namespace nolie {

/// What the player sees from launch: the logo intro, then a bar that fills, then the start button `start2`.
/// It measures nothing; its length is fixed.
class Preloader : public Overlay {
public:
    /// `playGame` is called by a click on the start button, and should remove the preloader.
    Preloader(Host& host, std::function<void()> playGame);

private:
    void removeIntroOrvane();
    void armStartButton(Clip& barDisplay);

    Host& host_;
    std::function<void()> playGame_;
};

}  // namespace nolie

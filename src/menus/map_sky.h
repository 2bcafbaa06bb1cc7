#pragma once

#include "host/host.h"

namespace nolie {

/// What happens in the level map's sky: a cloud drifts by behind the strip, and now and then a star falls
/// before it. Neither takes presses.
class MapSky {
public:
    /// The scope must end before the sky goes.
    MapSky(Host& host, Scope& scope, Node& screen);

private:
    void driftCloud();
    void waitForStar();
    void showStar();

    Scope& scope_;
    Node& screen_;
    Node& cloud_;
    bool canStar_ = true;
    int starCntr_ = 0;
};

}  // namespace nolie

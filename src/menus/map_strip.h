#pragma once

#include "host/host.h"
#include "stage/flick_scroller.h"

namespace nolie {

/// The level map's row of step icons. It can be flicked sideways, glides into place on the first visit
/// ever, and then floats, with a hand on the first step not yet played.
class MapStrip {
public:
    /// Adds the strip on top of `screen`. The scope must end before the strip goes.
    MapStrip(Host& host, Scope& scope, Node& screen);

    /// The step, from 1, whose icon that belongs to. The hand counts as the icon that it points at.
    std::optional<int> stepOf(const Node& target) const;
    int touchCnt() const { return scroller_.touchCnt(); }

private:
    struct Icon {
        Node* node = nullptr;
        float vy = 0;
    };

    void onPanFinish();
    void comeToRest();
    void showHandProperly();
    void animateLevel();

    Host& host_;
    Scope& scope_;
    std::shared_ptr<Clip> strip_;
    FlickScroller scroller_;
    std::array<Icon, kStepCount> icons_;
};

}  // namespace nolie

#pragma once

#include "platform/geometry.h"

namespace nolie {

/// Receives what the player and the system do. Places are in stage points; the mouse is one more finger.
class Input {
public:
    virtual ~Input() = default;

    virtual void press(Point at, long finger) = 0;
    virtual void move(Point at, long finger) = 0;
    virtual void release(Point at, long finger) = 0;
    virtual void backKey() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
};

}  // namespace nolie

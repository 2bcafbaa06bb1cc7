#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace nolie {

/// Strokes made at run time, with a finger say, kept as data. Whoever keeps it (a step's state, as a
/// `std::shared_ptr`) may show it with `Stage::makePainting`, in as many scenes as it likes.
struct Painting {
    /// Starts a stroke, at first a dot.
    void begin(Colour colour, float width, Point at);
    /// Carries the last stroke on to `at`; with none begun, does nothing.
    void extend(Point at);
    void clear();
    bool empty() const { return strokes_.empty(); }

    const std::vector<Stroke>& strokes() const { return strokes_; }
    /// Goes up with every change, so that a viewer can tell that there is something new.
    std::uint64_t changes() const { return changes_; }
    /// Goes up when strokes are taken away rather than added.
    std::uint64_t generation() const { return generation_; }

private:
    std::vector<Stroke> strokes_;
    std::uint64_t changes_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace nolie

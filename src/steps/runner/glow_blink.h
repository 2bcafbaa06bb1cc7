#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "steps/runner/units.h"

namespace nolie {

class Node;

/// How the things to tap next glow and fade: one cycle of `period` frames swells for its first half and
/// fades for the rest, with the swell's cues at its fifth step and "stopHighlight" at its end.
struct GlowLook {
    Frames period;
    Colour colour;
    float blur;      ///< the blur at the smallest swell, in points
    float strength;  ///< what each step of the swell adds
    std::vector<std::string> swellCues;

    static GlowLook green(Frames period, float strength, std::vector<std::string> swellCues) {
        return {period, Colour::hex(0x00FF00), 5, strength, std::move(swellCues)};
    }
};

/// Draws the eye to the things that can be tapped next. Call `step` once a frame while it blinks.
class GlowBlink {
public:
    GlowBlink(GlowLook look, std::function<void(std::string_view)> playEffects)
        : look_(std::move(look)), playEffects_(std::move(playEffects)) {}

    /// These blink from now on, in step with each other; an empty list blinks nothing.
    void start(std::vector<std::shared_ptr<Node>> clips);
    /// The glow goes, and the cycle starts again from its beginning.
    void stop();
    bool blinking() const { return blinking_; }
    /// One step of the cycle. It does nothing while there is nothing to blink.
    void step();

    int glowCnt() const { return glowCnt_; }
    int glowCntI() const { return glowCntI_; }

private:
    void setGlow();

    GlowLook look_;
    std::function<void(std::string_view)> playEffects_;
    std::vector<std::shared_ptr<Node>> glowArray_;
    bool blinking_ = false;
    int glowCnt_ = 0;
    int glowCntI_ = 0;
};

}  // namespace nolie

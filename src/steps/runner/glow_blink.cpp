#include "steps/runner/glow_blink.h"

#include "stage/node.h"

namespace nolie {
namespace {

/// The filter is built anew only on every second step of the swell, and shared by all that blink.
constexpr int kGlowFreq = 2;
/// The swell's cues come at its fifth step.
constexpr int kCueStep = 5;

}  // namespace

void GlowBlink::start(std::vector<std::shared_ptr<Node>> clips) {
    glowArray_ = std::move(clips);
    blinking_ = true;
}

void GlowBlink::stop() {
    for (const auto& clip : glowArray_) clip->setGlow(std::nullopt);
    glowCnt_ = 0;
    glowCntI_ = 0;
    playEffects_("stopHighlight");
    blinking_ = false;
}

void GlowBlink::step() {
    if (!blinking_ || glowArray_.empty()) return;
    const int period = look_.period.count;
    ++glowCnt_;
    if (static_cast<float>(glowCnt_) <= static_cast<float>(period) / 2) {
        ++glowCntI_;
        if (glowCntI_ == kCueStep) {
            for (const std::string& cue : look_.swellCues) playEffects_(cue);
        }
        if (glowCntI_ % kGlowFreq == 0) setGlow();
    } else if (glowCnt_ <= period) {
        --glowCntI_;
        if (glowCntI_ % kGlowFreq == 0) setGlow();
        if (glowCnt_ == period) {
            glowCnt_ = 0;
            glowCntI_ = 0;
            playEffects_("stopHighlight");
        }
    } else {
        glowCnt_ = 0;
        glowCntI_ = 0;
    }
}

void GlowBlink::setGlow() {
    const float swell = static_cast<float>(glowCntI_) / 2;
    const Glow glow{look_.colour, swell * 0.8F + look_.blur, swell * look_.strength};
    for (const auto& clip : glowArray_) clip->setGlow(glow);
}

}  // namespace nolie

/*
 * Maps the time of a movement to its way by a formula for the chosen ease. The ends are settled
 * first, so the formulas see progress strictly between 0 and 1.
 */
#include "stage/ease.h"

#include <cmath>
#include <numbers>

namespace nolie {
namespace {

/// A fall and three ever smaller rebounds.
float bounce(float t) {
    // A parabola whose lowest point, `low`, is at t * 2.75 = middle. The second arc starts at 1,
    // dips to 0.75 and is back at 1 where the third begins.
    const auto arc = [t](float middle, float low) { return low + std::pow(t * 2.75F - middle, 2.0F); };
    if (t < 1 / 2.75F) return arc(0, 0);
    if (t < 2 / 2.75F) return arc(1.5F, 0.75F);
    if (t < 2.5F / 2.75F) return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

}  // namespace

float eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float t = progress, left = 1 - t;
    constexpr float overshoot = 1.70158F;  // passes the goal by a tenth
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return 1 - left * left;
        case Ease::CubicOut: return 1 - left * left * left;
        case Ease::StrongOut: return 1 - left * left * left * left * left;
        case Ease::BackOut: return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case Ease::BounceOut: return bounce(t);
        case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5F * std::numbers::pi_v<float>);
        // Holds the start until progress reaches 1, where the early return jumps to the goal.
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace nolie

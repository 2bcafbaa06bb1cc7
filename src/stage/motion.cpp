/*
 * Turns time within an act into a motion's own frame, and that frame into track values that add up
 * in an `Offset`. `frameOfMove` decides whether a move has begun and leaves the stretching to
 * `fitted`; the frame it gives is what `valueAt` and `shownAt` look up among a track's keys.
 * Nothing is kept between calls, so the same time gives the same pose.
 */
#include "stage/motion.h"

namespace nolie {

void Offset::add(Property property, float value) {
    switch (property) {
        case Property::X: shift.x += value; break;
        case Property::Y: shift.y += value; break;
        case Property::Rotation: rotation += value; break;
        case Property::ScaleX: scaleX *= value; break;
        case Property::ScaleY: scaleY *= value; break;
        case Property::Alpha: alpha *= std::clamp(value, 0.0F, 1.0F); break;
        default: break;
    }
}

Matrix Offset::about(Point pivot) const {
    return Matrix::placement(pivot + shift, rotation, scaleX, scaleY) * Matrix::translation(pivot * -1);
}

Offset blend(const Offset& from, const Offset& to, float amount) {
    // A spin that ended at a full turn must not unwind.
    const float turn = std::remainder(to.rotation - from.rotation, 360.0F);
    // From 350 to 10 degrees `turn` is 20, so the blend starts at -10, which looks the same as
    // 350, and ends at exactly 10.
    return {from.shift + (to.shift - from.shift) * amount, to.rotation - turn * (1 - amount),
            std::lerp(from.scaleX, to.scaleX, amount), std::lerp(from.scaleY, to.scaleY, amount),
            std::lerp(from.alpha, to.alpha, amount)};
}

float fitted(const Motion& motion, float time, float span) {
    const float progress = std::clamp(time / span, 0.0F, 1.0F);
    const float cycle = motion.repeatTo - motion.repeatFrom;
    if (cycle <= 0) return progress * motion.length;

    // A whole number of repeats keeps the pace near the natural one; the rest is stretched.
    const float extraRepeats = std::max(0.0F, std::round((span - motion.length) / cycle));
    // With length 30, repeats from 10 to 20 and a span of 52, there are 2 extra repeats and 50
    // frames to play. At time 26 that is frame 25, which folds back to 15; at time 52 it is 50,
    // less 20, the motion's end at 30.
    const float frame = progress * (motion.length + extraRepeats * cycle);
    if (frame <= motion.repeatFrom) return frame;
    if (frame >= motion.repeatTo + extraRepeats * cycle) return frame - extraRepeats * cycle;
    return motion.repeatFrom + std::fmod(frame - motion.repeatFrom, cycle);
}

std::optional<float> frameOfMove(const Act& act, const Move& move, const Motion& motion, float time) {
    // A move without a range of its own fills the whole act. One with a range holds its last frame
    // after `to`, as `fitted` clamps the progress.
    if (move.to <= move.from) return fitted(motion, time, act.length);
    if (time < move.from) return std::nullopt;
    return fitted(motion, time - move.from, move.to - move.from);
}

float valueAt(const Track& track, float frame) {
    // Finds the first key strictly after `frame`, so the keys must be in order of frame and there
    // must be at least one. Being strict, it also keeps the divisor below above zero.
    const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
    if (next == track.keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == track.keys.end()) return last.value;
    const float progress = (frame - last.frame) / (next->frame - last.frame);
    return last.value + (next->value - last.value) * eased(next->ease, progress);
}

std::string_view shownAt(const Track& track, float frame) {
    const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
    return next == track.keys.begin() ? std::string_view{} : (next - 1)->shows;
}

}  // namespace nolie

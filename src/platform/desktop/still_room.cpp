/*
 * Splits a picture's list of drawings into those that go into one ready-made picture, the room,
 * and those drawn on top of it. Each call of choose counts how long the drawings have stood
 * unchanged, works out the best new room, and checks whether the present one still fits. The
 * present one stays until it no longer fits or has cost too much for long enough. The lists and
 * counts are kept for the next call, so time is measured in calls, one for each picture.
 */
#include "platform/desktop/still_room.h"

#include <unordered_set>

namespace nolie {
namespace {

constexpr float kScreen = kStage.width * kStage.height;
/// A room smaller than this is not worth a picture of its own.
constexpr float kSmallestRoom = kScreen / 2;
/// So much less drawn outside the room, for so many pictures, and the room is drawn anew.
constexpr float kWorthRedrawing = kScreen / 4;
constexpr int kPicturesBeforeRedrawing = 20;
/// So many pictures in a row a drawing must have been shown unchanged before a new room takes it.
constexpr int kPicturesStill = 8;

float areaOf(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }

// Overlapping drawings each count in full, so the sum measures the work of drawing and can exceed
// the screen.
float areaOutside(const std::vector<DrawItem>& picture, const std::vector<bool>& inRoom) {
    float area = 0;
    for (std::size_t index = 0; index < picture.size(); ++index) {
        if (!inRoom[index]) area += areaOf(picture[index].reach());
    }
    return area;
}

}  // namespace

StillRoom::Choice StillRoom::choose(std::vector<DrawItem> picture, const std::vector<bool>& drifting) {
    Choice choice;
    std::vector<int> still = stillFor(picture, drifting);
    const std::vector<bool> best = fit(picture, nullptr, still);
    // An empty room would match a picture trivially, so it is never taken as one that fits.
    const std::vector<bool> kept = room_.empty() ? std::vector<bool>{} : fit(picture, &room_);
    const bool keptFits = !kept.empty();
    if (keptFits && areaOutside(picture, kept) - areaOutside(picture, best) > kWorthRedrawing) {
        ++picturesBetterWithout_;
    } else {
        picturesBetterWithout_ = 0;
    }

    if (keptFits && picturesBetterWithout_ < kPicturesBeforeRedrawing) {
        choice.inRoom = kept;
    } else {
        float roomArea = 0;
        for (std::size_t index = 0; index < picture.size(); ++index) {
            if (best[index]) roomArea += areaOf(picture[index].reach());
        }
        // Below 192000 square points (half of 800 by 480) nothing goes into the room, and room_
        // ends up empty.
        choice.inRoom = roomArea >= kSmallestRoom ? best : std::vector<bool>(picture.size(), false);
        choice.redraw = choice.used();
        // The old drawings must be handed over before room_ is cleared and filled anew.
        if (choice.redraw) choice.replaced = std::move(room_);
        room_.clear();
        for (std::size_t index = 0; index < picture.size(); ++index) {
            if (choice.inRoom[index]) room_.push_back(picture[index]);
        }
        picturesBetterWithout_ = 0;
    }
    // The history may be replaced only now, since stillFor reads the old one and room_ is copied
    // from the picture. Both lists share their indexes and change together.
    last_ = std::move(picture);
    lastStillFor_ = std::move(still);
    return choice;
}

std::vector<bool> StillRoom::fit(const std::vector<DrawItem>& picture, const std::vector<DrawItem>* room,
                                 const std::vector<int>& still) const {
    std::vector<bool> inRoom(picture.size(), false);
    std::vector<Rect> outside;
    std::size_t matched = 0;
    for (std::size_t index = 0; index < picture.size(); ++index) {
        const DrawItem& drawing = picture[index];
        // The room's drawings must turn up in their old order, but others may stand between: a
        // room of A and B fits the picture A, X, B unless X overlaps B.
        const bool candidate =
            room ? matched < room->size() && drawing == (*room)[matched] : still[index] >= kPicturesStill;
        const Rect reach = drawing.reach();
        const bool covered =
            std::ranges::any_of(outside, [&](const Rect& below) { return below.overlaps(reach); });
        // One covered part spoils a given room, whereas a new room merely leaves that part out.
        if (candidate && covered && room) return {};
        if (candidate && !covered) {
            inRoom[index] = true;
            ++matched;
        } else if (!reach.empty()) {
            outside.push_back(reach);
        }
    }
    // A drawing that is gone from the picture would still show in the room.
    if (room && matched < room->size()) return {};
    return inRoom;
}

std::vector<int> StillRoom::stillFor(const std::vector<DrawItem>& picture,
                                     const std::vector<bool>& drifting) const {
    std::vector<int> still(picture.size(), 0);
    for (std::size_t index = 0; index < picture.size(); ++index) {
        if (index < drifting.size() && drifting[index]) continue;  // shown as it was, but on the move
        const DrawItem& drawing = picture[index];
        // Most drawings keep their place in the list.
        auto before = index < last_.size() && last_[index] == drawing
                          ? last_.begin() + static_cast<std::ptrdiff_t>(index)
                          : std::ranges::find(last_, drawing);
        // A drawing first seen counts 0, so it reaches 8 in its ninth picture in a row.
        if (before != last_.end())
            still[index] = lastStillFor_[static_cast<std::size_t>(before - last_.begin())] + 1;
    }
    return still;
}

}  // namespace nolie

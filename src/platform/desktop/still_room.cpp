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

float areaOf(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }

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
    const std::vector<bool> best = fit(picture, nullptr, drifting);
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
        choice.inRoom = roomArea >= kSmallestRoom ? best : std::vector<bool>(picture.size(), false);
        choice.redraw = choice.used();
        room_.clear();
        for (std::size_t index = 0; index < picture.size(); ++index) {
            if (choice.inRoom[index]) room_.push_back(picture[index]);
        }
        picturesBetterWithout_ = 0;
    }
    last_ = std::move(picture);
    return choice;
}

std::vector<bool> StillRoom::fit(const std::vector<DrawItem>& picture, const std::vector<DrawItem>* room,
                                 const std::vector<bool>& drifting) const {
    std::vector<bool> inRoom(picture.size(), false);
    std::vector<Rect> outside;
    std::size_t matched = 0;
    for (std::size_t index = 0; index < picture.size(); ++index) {
        const DrawItem& drawing = picture[index];
        const bool candidate = room ? matched < room->size() && drawing == (*room)[matched]
                                    : !(index < drifting.size() && drifting[index]) && wasInLast(drawing);
        const Rect reach = drawing.reach();
        const bool covered =
            std::ranges::any_of(outside, [&](const Rect& below) { return below.overlaps(reach); });
        if (candidate && covered && room) return {};
        if (candidate && !covered) {
            inRoom[index] = true;
            ++matched;
        } else if (!reach.empty()) {
            outside.push_back(reach);
        }
    }
    if (room && matched < room->size()) return {};
    return inRoom;
}

bool StillRoom::wasInLast(const DrawItem& drawing) const {
    return std::ranges::any_of(last_, [&](const DrawItem& before) { return before == drawing; });
}

}  // namespace nolie

#pragma once

#include "platform/desktop/display_list.h"

namespace nolie {

/// Chooses what of a picture stands still (sky, walls, furniture) to be drawn once into a picture of the
/// room, which is then laid down as one opaque whole under everything else until one of its parts changes.
///
/// A drawing may go into the room if it has stood still for a while, and if nothing beneath it that is
/// drawn on top of the room overlaps it: then drawing it earlier changes no pixel. A puppet's arm that
/// rests for a moment stays out, or the room would be drawn again as soon as it moves.
class StillRoom {
public:
    struct Choice {
        std::vector<bool> inRoom;  ///< for each drawing of the picture
        bool redraw = false;       ///< the room's picture must be drawn again from those drawings
        /// What the room's picture held until now, where it is drawn again: it need be drawn again only
        /// where the two differ. Empty where it held nothing that is known.
        std::vector<DrawItem> replaced;
        bool used() const { return std::ranges::find(inRoom, true) != inRoom.end(); }
    };

    /// `drifting` marks the drawings that are shown where they were but are on the move, which a new room
    /// leaves out, as it would soon be drawn again.
    Choice choose(std::vector<DrawItem> picture, const std::vector<bool>& drifting = {});
    /// The room's picture has been lost, or was never drawn.
    void forget() { room_.clear(); }

private:
    /// The drawings that can be in the room of this picture, or none if `room` cannot be.
    std::vector<bool> fit(const std::vector<DrawItem>& picture, const std::vector<DrawItem>* room,
                          const std::vector<int>& still = {}) const;
    /// For each drawing of the picture, for how many pictures before it it has been shown as it is.
    std::vector<int> stillFor(const std::vector<DrawItem>& picture, const std::vector<bool>& drifting) const;

    std::vector<DrawItem> last_;
    std::vector<int> lastStillFor_;
    std::vector<DrawItem> room_;
    int picturesBetterWithout_ = 0;  ///< in a row, in which a new room would have left less outside
};

}  // namespace nolie

/*
 * Swaps drawings that differ invisibly from the shown ones for those shown, and keeps what was
 * really written aside. `written` holds one entry for each true in `putBack`, in the same order,
 * and `stillMoving` relies on that to pair them again.
 */
#include "platform/desktop/settled_drawings.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/common_sequence.h"

namespace nolie {
namespace {

/// Beyond so many pairs to compare, what moved is drawn where it is.
constexpr std::size_t kLargestComparison = std::size_t{1} << 18;

/// How much the spread of a program's samples, which follows how much a picture is shrunk, may change.
constexpr float kUnseenSpread = 0.05F;

bool looksTheSame(const DrawItem& now, const DrawItem& shown, const Unseen& unseen) {
    // The limit itself is too far, so an `Unseen` left at zero lets nothing pass, not even equal
    // vertices.
    const auto near = [](float a, float b, float most) { return std::abs(a - b) < most; };
    // Relative to the shown spread: 2 may change by just under 0.1. The tiny addition lets two
    // zero spreads match.
    const auto nearSpread = [&](float a, float b) { return near(a, b, kUnseenSpread * std::abs(b) + 1e-9F); };
    return std::ranges::equal(now.vertices, shown.vertices, [&](const Vertex& a, const Vertex& b) {
        return near(a.x, b.x, unseen.across) && near(a.y, b.y, unseen.down) &&
               nearSpread(a.spreadU, b.spreadU) && nearSpread(a.spreadV, b.spreadV) &&
               near(a.keep, b.keep, unseen.shade) && near(a.alpha, b.alpha, unseen.shade) &&
               near(a.addR, b.addR, unseen.shade) && near(a.addG, b.addG, unseen.shade) &&
               near(a.addB, b.addB, unseen.shade);
    });
}

}  // namespace

Settled settle(std::vector<DrawItem>& picture, const std::vector<DrawItem>& shown, const Unseen& unseen) {
    Settled settled{std::vector<bool>(picture.size(), false), {}};
    const auto [first, before, now] = differingMiddles(shown, picture);
    // Bounds the cost of pairing: 512 by 512 is still compared, 600 by 600 is not, and then
    // nothing is put back.
    if (now.size() * before.size() > kLargestComparison) return settled;

    const auto pairs =
        commonSequence(before, now, [](const DrawItem& a, const DrawItem& b) { return a.sameForm(b); });
    for (const auto& [i, j] : pairs) {
        DrawItem& drawing = picture[first + j];
        // Drawings exactly equal need no swap and stay unmarked.
        if (drawing == before[i] || !looksTheSame(drawing, before[i], unseen)) continue;
        // Moved out before its place is overwritten. As the comparison is with what is shown,
        // small steps add up: with a limit of 1, shifts of 0.4 and 0.8 are put back and 1.2 is
        // drawn.
        settled.written.push_back(std::move(drawing));
        drawing = before[i];
        settled.putBack[first + j] = true;
    }
    return settled;
}

std::vector<bool> stillMoving(const Settled& now, const std::vector<DrawItem>& writtenBefore) {
    std::vector<bool> moving = now.putBack;
    std::size_t next = 0;
    for (std::size_t index = 0; index < moving.size(); ++index) {
        if (!moving[index]) continue;
        const DrawItem& written = now.written[next];
        // Most keep their place among those put back.
        const bool inItsPlace = next < writtenBefore.size() && writtenBefore[next] == written;
        // The whole list is searched only when the place differs, as it does once an earlier
        // drawing joins or leaves those put back.
        moving[index] = !inItsPlace && std::ranges::find(writtenBefore, written) == writtenBefore.end();
        ++next;
    }
    return moving;
}

}  // namespace nolie

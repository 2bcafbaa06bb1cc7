#include "platform/desktop/changed_areas.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace nolie {
namespace {

/// Beyond so many pairs to compare, the changed middles of two pictures are taken as changed throughout.
constexpr std::size_t kLargestComparison = std::size_t{1} << 20;
/// So many areas, snow or confetti, are not worth joining one by one: the rectangle around them is drawn.
constexpr std::size_t kMostToJoin = 160;

float areaOf(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }

/// Which drawings of `a` and of `b` belong to a longest sequence that both have in the same order.
void markCommon(std::span<const DrawItem> a, std::span<const DrawItem> b, std::vector<bool>& inA,
                std::vector<bool>& inB) {
    const std::size_t wide = b.size() + 1;
    // longest[i * wide + j]: the longest common sequence of a[i...] and b[j...].
    std::vector<std::uint16_t> longest((a.size() + 1) * wide, 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            longest[i * wide + j] = a[i] == b[j]
                                        ? static_cast<std::uint16_t>(longest[(i + 1) * wide + j + 1] + 1)
                                        : std::max(longest[(i + 1) * wide + j], longest[i * wide + j + 1]);
        }
    }
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i] == b[j]) {
            inA[i++] = inB[j++] = true;
        } else if (longest[(i + 1) * wide + j] >= longest[i * wide + j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
}

}  // namespace

std::vector<Rect> changedAreas(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now) {
    // Most of a picture is as it was: what is the same at both ends needs no closer look.
    std::size_t first = 0;
    while (first < before.size() && first < now.size() && before[first] == now[first]) ++first;
    std::size_t last = 0;
    while (last < before.size() - first && last < now.size() - first &&
           before[before.size() - 1 - last] == now[now.size() - 1 - last])
        ++last;
    const std::span<const DrawItem> a(before.begin() + first, before.end() - last),
        b(now.begin() + first, now.end() - last);

    std::vector<bool> commonInA(a.size(), false), commonInB(b.size(), false);
    if (a.size() * b.size() <= kLargestComparison) markCommon(a, b, commonInA, commonInB);
    std::vector<Rect> areas;
    const auto addUnmatched = [&areas](std::span<const DrawItem> drawings, const std::vector<bool>& common) {
        for (std::size_t index = 0; index < drawings.size(); ++index) {
            const Rect reach = drawings[index].reach();
            if (!common[index] && !reach.empty()) areas.push_back(reach);
        }
    };
    addUnmatched(a, commonInA);
    addUnmatched(b, commonInB);
    return areas;
}

std::vector<Rect> joinedAreas(std::vector<Rect> areas, std::size_t most) {
    std::erase_if(areas, [](const Rect& area) { return area.empty(); });
    if (areas.size() > kMostToJoin) {
        Rect around;
        for (const Rect& area : areas) around = around.united(area);
        return {around};
    }
    // Joining two may make the joined one overlap a third, so this goes on until none overlap.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (!areas[i].overlaps(areas[j])) continue;
                areas[i] = areas[i].united(areas[j]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                j = i;
            }
        }
    }
    while (areas.size() > most) {
        std::size_t bestI = 0, bestJ = 1;
        float leastAdded = 1e30F;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float added = areaOf(areas[i].united(areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
                if (added < leastAdded) {
                    leastAdded = added;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        // They may overlap a third now, which costs a little drawing twice over and changes no pixel.
        areas[bestI] = areas[bestI].united(areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    return areas;
}

}  // namespace nolie

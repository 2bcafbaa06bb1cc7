#include "platform/desktop/changed_areas.h"

#include "platform/desktop/common_sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>

namespace nolie {
namespace {

/// Beyond so many pairs to compare, the changed middles of two pictures are taken as changed throughout.
constexpr std::size_t kLargestComparison = std::size_t{1} << 20;
/// So many areas, snow or confetti or a crowd of puppets, are not worth joining one by one: they are laid on
/// cells of the stage first, and only if the cells they touch are still too many is the rectangle around
/// them drawn.
constexpr std::size_t kMostToJoin = 160;
/// In stage points; 48 pixels on a screen 1920 wide.
constexpr float kCell = 20;

float areaOf(const Rect& r) { return r.empty() ? 0 : r.width * r.height; }

/// The cells that the areas touch, as rectangles: each run of touched cells in a row, joined with the same
/// run in the rows below. They cover the areas and not much more, as many small ones lie close together.
std::vector<Rect> cellsTouched(const std::vector<Rect>& areas) {
    const int columns = static_cast<int>(std::ceil(kStage.width / kCell)),
              rows = static_cast<int>(std::ceil(kStage.height / kCell));
    std::vector<bool> touched(static_cast<std::size_t>(columns * rows), false);
    const auto cellOf = [](float at, int count) {
        return std::clamp(static_cast<int>(std::floor(at / kCell)), 0, count - 1);
    };
    for (const Rect& area : areas) {
        const Rect within = area.intersected(kStage);
        if (within.empty()) continue;
        const int right = cellOf(std::nextafter(within.right(), within.x), columns),
                  bottom = cellOf(std::nextafter(within.bottom(), within.y), rows);
        for (int row = cellOf(within.y, rows); row <= bottom; ++row) {
            for (int column = cellOf(within.x, columns); column <= right; ++column)
                touched[static_cast<std::size_t>(row * columns + column)] = true;
        }
    }
    struct Run {
        int first, end, top;
    };
    std::vector<Rect> cells;
    std::vector<Run> open;
    const auto close = [&cells](const Run& run, int row) {
        cells.push_back({static_cast<float>(run.first) * kCell, static_cast<float>(run.top) * kCell,
                         static_cast<float>(run.end - run.first) * kCell,
                         static_cast<float>(row - run.top) * kCell});
    };
    for (int row = 0; row <= rows; ++row) {
        std::vector<Run> runs;
        for (int column = 0; row < rows && column < columns; ++column) {
            if (!touched[static_cast<std::size_t>(row * columns + column)]) continue;
            const int first = column;
            while (column < columns && touched[static_cast<std::size_t>(row * columns + column)]) ++column;
            runs.push_back({first, column, row});
        }
        for (const Run& before : open) {
            const auto same = std::ranges::find_if(
                runs, [&](const Run& now) { return now.first == before.first && now.end == before.end; });
            if (same == runs.end()) {
                close(before, row);
            } else {
                same->top = before.top;
            }
        }
        open = std::move(runs);
    }
    return cells;
}

}  // namespace

ChangedDrawings changedDrawings(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now) {
    const auto [first, a, b] = differingMiddles(before, now);

    std::vector<bool> commonInA(a.size(), false), commonInB(b.size(), false);
    if (a.size() * b.size() <= kLargestComparison) {
        for (const auto& [i, j] : commonSequence(a, b, std::equal_to<>{})) commonInA[i] = commonInB[j] = true;
    }
    ChangedDrawings changed;
    const auto addUnmatched = [](std::span<const DrawItem> drawings, const std::vector<bool>& common,
                                 std::vector<const DrawItem*>& to) {
        for (std::size_t index = 0; index < drawings.size(); ++index) {
            if (!common[index] && !drawings[index].reach().empty()) to.push_back(&drawings[index]);
        }
    };
    addUnmatched(a, commonInA, changed.gone);
    addUnmatched(b, commonInB, changed.added);
    return changed;
}

std::vector<Rect> changedAreas(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now) {
    const ChangedDrawings changed = changedDrawings(before, now);
    std::vector<Rect> areas;
    for (const auto* list : {&changed.gone, &changed.added}) {
        for (const DrawItem* drawing : *list) areas.push_back(drawing->reach());
    }
    return areas;
}

std::vector<Rect> joinedAreas(std::vector<Rect> areas, std::size_t most) {
    std::erase_if(areas, [](const Rect& area) { return area.empty(); });
    if (areas.size() > kMostToJoin) areas = cellsTouched(areas);
    if (areas.size() > kMostToJoin) {
        Rect around;
        for (const Rect& area : areas) around = around.united(area);
        return {around};
    }
    // Two that overlap are joined where the rectangle around them is no larger than the two apart: an arm and
    // a leg that cross stay apart, so that the empty corner between them, or a third change that lies there,
    // is not drawn again. Joining two may make the joined one overlap a third, so this goes on until none
    // that could be joined so are left; those left overlapping cost a little drawing twice, as below.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (!areas[i].overlaps(areas[j]) ||
                    areaOf(areas[i].united(areas[j])) > areaOf(areas[i]) + areaOf(areas[j]))
                    continue;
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

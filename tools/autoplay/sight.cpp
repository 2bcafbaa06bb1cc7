/*
 * Answers what is showing on a stage, what the hand points at, which bubbles are ready and where a
 * finger has room. The name and hand lookups share one walk of the node tree, `forEachShowing`,
 * and differ in which match they keep. `roomySpots` does not touch the tree: it samples an area on
 * a grid and leaves it to the caller's `answers` to judge each point.
 */
#include "autoplay/sight.h"

#include <ranges>

namespace nolie {
namespace {

constexpr float kSampleStep = 6;
constexpr int kSamplesAcross = 8;  // 48 points
/// The corners of a round thing may be missing.
constexpr int kEnoughSamples = kSamplesAcross * kSamplesAcross * 7 / 8;

}  // namespace

void forEachShowing(Node& within, const std::function<void(Node&)>& visit) {
    // A hidden node takes its whole branch with it, even children that are themselves set visible.
    // Nodes above `within` are not looked at.
    if (!within.visible()) return;
    for (const auto& child : within.children() | std::views::reverse) forEachShowing(*child, visit);
    visit(within);
}

Node* findShowing(Node& within, std::string_view name) {
    Node* found = nullptr;
    forEachShowing(within, [&](Node& node) {
        // The walk cannot be stopped early, so the `!found` test is what keeps the first, topmost
        // match.
        if (!found && node.name() == name) found = &node;
    });
    return found;
}

Node* pointingHand(Node& scene) {
    Node* pointing = nullptr;
    if (Node* hand = scene.find("hand1")) {
        forEachShowing(*hand, [&](Node& node) {
            // With no test for an earlier match, the last one visited wins: a parent is preferred
            // to its own children.
            if (!node.pointsAt().empty()) pointing = &node;
        });
    }
    return pointing;
}

std::vector<std::string> readyHints(Node& scene) {
    std::vector<std::string> keys;
    for (const auto& child : scene.children()) {
        const auto* bubble = dynamic_cast<const Clip*>(child.get());
        // Only direct children of the scene count as bubbles, and the key is the label of the
        // bubble's inner "hint" clip, not the bubble's name.
        if (bubble && bubble->visible() && bubble->label() == "canAct")
            keys.emplace_back(bubble->clip("hint").label());
    }
    return keys;
}

std::vector<Point> roomySpots(const Rect& area, const std::function<bool(Point)>& answers) {
    // The slight growth keeps rounding from losing a column: a width a hair under 48 would give 7
    // samples instead of 8, and no square would fit.
    const Rect seen = area.intersected(kStage).grown(0.01F);
    if (seen.empty()) return {};
    const int columns = static_cast<int>(seen.width / kSampleStep),
              rows = static_cast<int>(seen.height / kSampleStep);
    const auto sampleAt = [&](int column, int row) {
        return Point{seen.x, seen.y} +
               Point{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F} * kSampleStep;
    };
    std::vector<bool> hits;
    for (int index = 0; index < columns * rows; ++index)
        hits.push_back(answers(sampleAt(index % columns, index / columns)));

    std::vector<Point> spots;
    for (int top = 0; top + kSamplesAcross <= rows; ++top) {
        for (int left = 0; left + kSamplesAcross <= columns; ++left) {
            int count = 0;
            for (int index = 0; index < kSamplesAcross * kSamplesAcross; ++index) {
                count += hits[(top + index / kSamplesAcross) * columns + left + index % kSamplesAcross];
            }
            const int column = left + kSamplesAcross / 2, row = top + kSamplesAcross / 2;
            // Of 64 samples 56 must hit, so 8 may miss, but never the one that is returned, since
            // that is where the finger goes. It is sample 4 of 0 to 7, which lies 27 points into
            // the square, 3 past its exact middle.
            if (count >= kEnoughSamples && hits[row * columns + column])
                spots.push_back(sampleAt(column, row));
        }
    }
    return spots;
}

}  // namespace nolie

#include "platform/desktop/changed_areas.h"

#include <gmock/gmock.h>

namespace nolie {
namespace {

float areaOf(const std::vector<Rect>& areas) {
    float total = 0;
    for (const Rect& area : areas) total += area.width * area.height;
    return total;
}

bool covers(const std::vector<Rect>& joined, const Rect& area) {
    // Its corners and middle, which is enough for rectangles that are joined whole.
    const Point probes[] = {{area.x, area.y},
                            {area.right(), area.y},
                            {area.x, area.bottom()},
                            {area.right(), area.bottom()},
                            area.centre()};
    return std::ranges::all_of(probes, [&](Point probe) {
        return std::ranges::any_of(joined, [&](const Rect& r) { return r.contains(probe); });
    });
}

TEST(JoinedAreas, CoverEveryChangeWithoutTheEmptyCornersBetweenThem) {
    struct Case {
        const char* what;
        std::vector<Rect> areas;
        std::size_t most;
        std::size_t count;
        float mostArea;
    };
    // An arm along the top and a leg down the right, crossing at the corner, with a small change in the
    // empty corner below the arm: the rectangle around all three would be 200 × 200.
    const Rect arm{0, 0, 200, 20}, leg{180, 0, 20, 200}, strip{0, 190, 170, 10};
    const std::vector<Case> cases{
        {"two that mostly overlap are one", {{0, 0, 100, 100}, {10, 10, 100, 100}}, 16, 1, 110 * 110},
        {"one inside another is the outer one", {{0, 0, 100, 100}, {40, 40, 10, 10}}, 16, 1, 100 * 100},
        {"an arm and a leg that cross stay apart", {arm, leg}, 16, 2, 2 * 200 * 20},
        {"a change in their empty corner stays apart too", {arm, leg, strip}, 16, 3, 2 * 200 * 20 + 1700},
        {"too many are joined where that adds least",
         {{0, 0, 10, 10}, {20, 0, 10, 10}, {300, 300, 10, 10}},
         2,
         2,
         30 * 10 + 100},
    };
    for (const Case& test : cases) {
        const std::vector<Rect> joined = joinedAreas(test.areas, test.most);
        EXPECT_EQ(joined.size(), test.count) << test.what;
        EXPECT_LE(areaOf(joined), test.mostArea) << test.what;
        for (const Rect& area : test.areas) EXPECT_TRUE(covers(joined, area)) << test.what;
    }
}

}  // namespace
}  // namespace nolie

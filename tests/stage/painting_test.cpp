/*
 * Checks a painting as plain data, with its strokes and its counters, and then as a node on the
 * stage. The node shares the painting it was made from, so strokes added later show in its bounds
 * without any further call.
 */
#include "stage/painting.h"

#include "stage/test_stage.h"

namespace nolie {
namespace {

TEST(Painting, KeepsItsStrokesAndCountsItsChanges) {
    Painting painting;
    painting.extend({1, 1});
    EXPECT_TRUE(painting.empty()) << "a stroke has to be begun before it goes on";

    painting.begin(Colour::hex(0xFF0000), 8, {10, 10});
    painting.extend({20, 10});
    painting.extend({20, 10});
    painting.begin(Colour::hex(0x0000FF), 4, {0, 0});
    EXPECT_EQ(painting.strokes(), (std::vector<Stroke>{{Colour::hex(0xFF0000), 8, {{10, 10}, {20, 10}}},
                                                       {Colour::hex(0x0000FF), 4, {{0, 0}}}}))
        << "a finger that stands still adds no points";
    // Two begins and one extend that added a point; the extend before any stroke and the repeated
    // point count for nothing.
    EXPECT_EQ(painting.changes(), 3U);

    const auto generation = painting.generation();
    painting.clear();
    EXPECT_TRUE(painting.empty());
    EXPECT_EQ(painting.changes(), 4U);
    EXPECT_GT(painting.generation(), generation);
}

TEST(Painting, ItsNodeCoversItsStrokesAndLetsPressesThrough) {
    TestStage t;
    Node& box = t.addBox();
    const auto painting = std::make_shared<Painting>();
    const auto shown = t.stage.makePainting(painting);
    shown->setPosition({10, 0});
    t.stage.root().add(shown);
    EXPECT_TRUE(shown->bounds().empty());

    painting->begin(Colour::hex(0xFF0000), 10, {20, 20});
    painting->extend({60, 30});
    // Half the stroke's width, 5, is added on each side, which gives x 15 to 65 and y 15 to 35.
    // The node's position then moves it 10 to the right.
    EXPECT_EQ(shown->bounds(), (Rect{25, 15, 50, 20}));
    EXPECT_EQ(&t.stage.targetAt({50, 25}), &box);
}

}  // namespace
}  // namespace nolie

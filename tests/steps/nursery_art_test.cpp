/*
 * Draws the nursery's pictures one by one, outside any scene, and checks that each named item
 * exists and lies where it should. A table gives for each picker its slot, its place in the room
 * and its items; the fixture makes the picker, puts it there, dresses it and returns the bounds of
 * what it draws. An empty rectangle therefore means that nothing was drawn.
 */
#include <gtest/gtest.h>

#include "stage/puppet.h"
#include "stage/stage.h"

namespace nolie {
namespace {

std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(stem + std::to_string(number));
    return names;
}

/// A category of the nursery: the drawing that shows it in the room, where it stands, and its items.
struct Category {
    std::string picker;
    std::string slot;
    Point place;
    std::vector<std::string> items;
    // True where the slot also takes "blank", which must draw nothing. The wall, the carpet and
    // both halves of the crib must have an item.
    bool mayBeBlank;
};

// The pieces of the crib share this one origin, so their bounds can be compared with each other
// directly.
const Point kCrib{400, 462};

const std::vector<Category>& nursery() {
    static const std::vector<Category> categories = {
        {"nursery/room", "wall", {0, 0}, numbered("wall", 5), false},
        {"nursery/carpet", "carpet", {400, 438}, numbered("carpet", 5), false},
        {"nursery/cribBed", "bed", kCrib, numbered("bed", 5), true},
        {"nursery/cribBlanket", "pillow", kCrib, numbered("pillow", 5), true},
        {"nursery/hangingToy", "toy", kCrib, numbered("toy", 5), true},
        {"nursery/sticker", "sticker", {404, 134}, numbered("sticker", 5), true},
        {"nursery/lamp", "lamp", {404, 0}, numbered("lamp", 5), true},
        {"nursery/speaker", "speaker", {700, 178}, numbered("speaker", 5), true},
        {"nursery/cribBack", "crib", kCrib, numbered("crib", 6), false},
        {"nursery/cribFront", "crib", kCrib, numbered("crib", 6), false},
    };
    return categories;
}

const Category& category(const std::string& picker) {
    // The picker must be in the table: the result of the search is dereferenced without a check
    // for the end.
    return *std::ranges::find(nursery(), picker, &Category::picker);
}

/// The scenes choose the nursery's pictures by name while they play, where the asset build cannot check them.
class NurseryArt : public testing::Test {
protected:
    /// Where the picker, in its place in the room, draws that variant; empty if it draws nothing.
    Rect drawn(const std::string& picker, const std::string& slot, const std::string& value, Point at) {
        const auto node = stage.make(picker);
        node->setPosition(at);
        // An empty slot leaves the drawing as it was made, for pieces without variants such as the
        // crib's pillow. With a slot named, the node must be a Puppet, or the cast throws.
        if (!slot.empty()) dynamic_cast<Puppet&>(*node).wear(slot, value);
        return node->bounds();
    }
    Rect drawn(const Category& category, const std::string& value) {
        return drawn(category.picker, category.slot, value, category.place);
    }

    // The stage is built from the library and the random source, so both have to be declared
    // before it.
    Library library{NOLIE_ASSETS, nullptr};
    Random random{1};
    Stage stage{library, random};
};

TEST_F(NurseryArt, EveryItemIsDrawnInTheRoomAndOnItsButtonAndBlankDrawsNothing) {
    for (const Category& category : nursery()) {
        for (const std::string& item : category.items) {
            EXPECT_FALSE(drawn(category, item).empty()) << category.picker << " " << item;
            EXPECT_FALSE(drawn("nursery/tile", "item", item, {}).empty()) << item;
        }
        if (category.mayBeBlank) {
            EXPECT_TRUE(drawn(category, "blank").empty()) << category.picker;
        }
    }
    EXPECT_TRUE(stage.faults().empty()) << *stage.faults().begin();
}

TEST_F(NurseryArt, NothingInTheCribReachesUpToTheHangingToy) {
    // Since y grows downwards, the lowest toy is the one with the greatest bottom edge, and
    // bedding stays clear of every toy if its top edge has a greater y than that.
    float lowestToy = 0;
    for (const std::string& toy : category("nursery/hangingToy").items)
        lowestToy = std::max(lowestToy, drawn(category("nursery/hangingToy"), toy).bottom());
    for (const char* bedding : {"nursery/cribBlanket", "nursery/cribBed"}) {
        for (const std::string& item : category(bedding).items)
            EXPECT_GT(drawn(category(bedding), item).y, lowestToy) << item;
    }
    EXPECT_GT(drawn("nursery/cribPillow", "", "", kCrib).y, lowestToy);
}

}  // namespace
}  // namespace nolie

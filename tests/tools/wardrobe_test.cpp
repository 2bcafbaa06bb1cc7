// Liravel's wardrobe: the steps that dress her name these slots, variants and pictures, on both of her
// puppets.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "stage/random.h"
#include "stage/stage.h"

namespace nolie {
namespace {

// Both ends are included: the stem bow with 2 and 6 gives bow2 to bow6, five names.
std::vector<std::string> numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(fmt::format("{}{}", stem, i));
    return names;
}

std::vector<std::string> plus(std::vector<std::string> names, const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

struct Wanted {
    std::string slot;
    std::vector<std::string> variants;
};

// The first variant in a list is what the slot should show before any choice. The test below
// compares it with the slot's own first one, except for the hairband, so it must stay in front;
// the rest may stand in any order.
std::vector<Wanted> wardrobe() {
    const auto colours = plus({"default"}, numbered("color", 1, 5));
    const auto hair = plus({"default", "blank", "spoiled_hair", "wet"}, numbered("wig", 1, 5));
    const auto dress = plus({"default"}, numbered("dress", 1, 5));
    std::vector<Wanted> wanted = {
        {"dress", dress},
        {"sleeves", dress},
        {"skirt", dress},
        {"shoes", plus({"default"}, numbered("shoes", 1, 5))},
        {"hair", hair},
        {"hairBack", hair},
        {"hairband", plus(plus({"blank"}, numbered("hairband", 1, 5)), numbered("bow", 2, 6))},
        {"basket", plus({"default"}, numbered("basket", 2, 6))},
        {"wet", {"dry", "wet"}},
        {"lipstick", colours},
        {"lipstickUnder", colours},
    };
    // Four kinds, plain or Under, left and right make 16 slots, such as mascaraL and
    // mascaraUnderR; with the 11 above, 27 in all.
    for (const char* kind : {"mascara", "eyeliner", "eyeshadow", "powder"}) {
        for (const char* under : {"", "Under"}) {
            for (const char* side : {"L", "R"})
                wanted.push_back({fmt::format("{}{}{}", kind, under, side), colours});
        }
    }
    return wanted;
}

TEST(Wardrobe, BothPuppetsHaveEverySlotAndVariantThatTheStepsName) {
    Library library(NOLIE_ASSETS, nullptr);
    for (const char* puppet : {"cast/liravelGirl", "cast/liravelPrincess"}) {
        const Symbol* symbol = library.find(puppet);
        ASSERT_TRUE(symbol) << puppet;
        const auto& slots = std::get<Drawing>(symbol->body).slots;
        for (const Wanted& wanted : wardrobe()) {
            // A missing slot ends the test here, as the iterator is used below; a missing or
            // doubled variant is only noted, and the rest are still checked.
            const auto slot = std::ranges::find(slots, wanted.slot, &Slot::name);
            ASSERT_NE(slot, slots.end()) << puppet << " lacks the slot " << wanted.slot;
            for (const std::string& variant : wanted.variants)
                EXPECT_EQ(std::ranges::count(slot->variants, variant), 1)
                    << puppet << " " << wanted.slot << "=" << variant;
            // What she wears before any choice is what the slot shows first (the princess keeps her tiara).
            if (wanted.slot != "hairband") {
                EXPECT_EQ(slot->variants.front(), wanted.variants.front()) << puppet << " " << wanted.slot;
            }
        }
    }
}

using Looks = std::map<std::string, std::string>;

/// The pictures of the drawing that show with these looks (every other slot at its default) and hang on
/// `slot`.
std::set<int> picturesOn(const Drawing& drawing, const std::string& slot, const Looks& looks) {
    // A name that is not found gives the number of slots, one past the last index, which matches
    // no rule that points at a real slot.
    const auto indexOf = [&](const std::string& name) {
        return static_cast<int>(std::ranges::find(drawing.slots, name, &Slot::name) - drawing.slots.begin());
    };
    // The index of the variant that a slot shows: 0, the first, unless the looks name the slot.
    // With the variants open and closed, eyes=closed gives 1; a value that the slot lacks gives an
    // index past the end.
    const auto chosen = [&](int index) {
        const auto look = looks.find(drawing.slots[index].name);
        if (look == looks.end()) return 0;
        const auto& variants = drawing.slots[index].variants;
        return static_cast<int>(std::ranges::find(variants, look->second) - variants.begin());
    };
    std::set<int> pictures;
    // A piece counts when one of its rules is about the slot and all of its rules allow what is
    // chosen. One without rules is left out, since it hangs on no slot.
    for (const Piece& piece : drawing.pieces) {
        const bool onSlot = std::ranges::any_of(
            piece.conditions, [&](const VariantRule& rule) { return rule.slot == indexOf(slot); });
        const bool shown = std::ranges::all_of(piece.conditions, [&](const VariantRule& rule) {
            return std::ranges::count(rule.variants, chosen(rule.slot)) > 0;
        });
        if (onSlot && shown && piece.picture != kNone) pictures.insert(piece.picture);
    }
    return pictures;
}

TEST(Wardrobe, ADressBringsItsOwnSleevesAndSkirtInEveryPostureAndMakeUpShowsOnClosedEyes) {
    Library library(NOLIE_ASSETS, nullptr);
    for (const char* puppet : {"cast/liravelGirl", "cast/liravelPrincess"}) {
        const Symbol* symbol = library.find(puppet);
        ASSERT_TRUE(symbol) << puppet;
        const auto& drawing = std::get<Drawing>(symbol->body);
        for (const std::string& dress : numbered("dress", 1, 5)) {
            for (const char* legs : {"stand", "sit", "ride"}) {
                // The default dress in the same posture is the yardstick, so that a change of legs
                // cannot pass for a change of dress.
                const auto own = picturesOn(drawing, "skirt", {{"legs", legs}});
                // Only the dress is named in the looks. The skirt slot stays at its first variant,
                // so a change in the pictures on it must come from the dress alone.
                const auto worn = picturesOn(drawing, "skirt", {{"legs", legs}, {"dress", dress}});
                EXPECT_FALSE(worn.empty()) << puppet << " " << dress << " legs=" << legs;
                EXPECT_NE(worn, own) << puppet << " " << dress << " legs=" << legs;
            }
            EXPECT_NE(picturesOn(drawing, "sleeves", {{"dress", dress}}), picturesOn(drawing, "sleeves", {}))
                << puppet << " " << dress;
        }
        for (const char* eyes : {"open", "closed", "happy", "sleepy"}) {
            for (const char* kind :
                 {"mascara", "eyeliner", "eyeshadow", "mascaraUnder", "eyelinerUnder", "eyeshadowUnder"}) {
                for (const char* side : {"L", "R"}) {
                    const std::string slot = fmt::format("{}{}", kind, side);
                    // One colour, color3, is tried in each slot. The check below, that nothing
                    // shows by default, has meaning only together with this one: a misspelt slot
                    // would give an empty set too.
                    EXPECT_FALSE(picturesOn(drawing, slot, {{"eyes", eyes}, {slot, "color3"}}).empty())
                        << puppet << " " << slot << " on eyes=" << eyes;
                    EXPECT_TRUE(picturesOn(drawing, slot, {{"eyes", eyes}}).empty())
                        << puppet << " " << slot << " by default";
                }
            }
        }
    }
}

TEST(Wardrobe, EveryItemHasAPictureAboutEightyPointsAcrossAroundItsMiddle) {
    Library library(NOLIE_ASSETS, nullptr);
    Random random(1);
    Stage stage(library, random);
    std::vector<std::string> items;
    for (const char* kind : {"dress", "shoes", "wig", "hairband", "prop"})
        items = plus(items, numbered(kind, 1, 5));
    for (const char* kind : {"bow", "basket"}) items = plus(items, numbered(kind, 2, 6));
    for (const std::string& item : items) {
        const Symbol* symbol = library.find("cast/wardrobe_" + item);
        ASSERT_TRUE(symbol) << item;
        const Rect box = stage.make(*symbol)->bounds();
        // The longer side is measured: 40 by 80 passes with 80, while 50 by 50 is too small. The
        // centre must lie less than 12 from the origin on either axis, so that the item sits
        // around the point where it is placed.
        const float across = std::max(box.width, box.height);
        EXPECT_GT(across, 60) << item;
        EXPECT_LT(across, 110) << item;
        EXPECT_LT(std::abs(box.centre().x), 12) << item;
        EXPECT_LT(std::abs(box.centre().y), 12) << item;
    }
    // The five props are also needed under their plain names, such as cast/prop1 beside
    // cast/wardrobe_prop1.
    for (const std::string& prop : numbered("cast/prop", 1, 5)) EXPECT_TRUE(library.find(prop)) << prop;
}

}  // namespace
}  // namespace nolie

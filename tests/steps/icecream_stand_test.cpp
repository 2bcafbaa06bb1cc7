// The ice-cream stand, played through by the automatic player up to the menu, where the test chooses.

#include "steps/step07/icecream_stand.h"

#include <gmock/gmock.h>

#include "stage/puppet.h"
#include "steps/step7_rig.h"

namespace nolie {
namespace {

/// The ice cream of the chosen flavour wherever it is drawn below that node; null if none is.
const Puppet* chosenIcecreamIn(const Node& node) {
    if (const auto* puppet = dynamic_cast<const Puppet*>(&node);
        puppet && puppet->symbol().name == "step07/chosenIcecream")
        return puppet;
    for (const auto& child : node.children()) {
        if (const Puppet* found = chosenIcecreamIn(*child)) return found;
    }
    return nullptr;
}

class IcecreamStandTest : public testing::TestWithParam<const char*> {
protected:
    static bool menuOpen(Node& stand) {
        const Node* sheet = stand.find("menuPopup.popup1");
        return sheet && stand.clip("menuPopup").shows("menu_opened") &&
               stand.clip("menuPopup.popup1").shows("stop1");
    }
    /// The flavour that the ice cream below that node shows; empty if it shows none.
    static std::string flavourIn(const Node& node) {
        const Puppet* icecream = chosenIcecreamIn(node);
        return icecream ? std::string(icecream->wearing("flavour")) : "";
    }
    Node* playUntil(const std::function<bool(Node& stand)>& ready) {
        return play.playUntil("Step7_D", ready);
    }

    Step7Playthrough play;
};

// What she chose is what the bubble asks for, what she eats and what she shows off.
TEST_P(IcecreamStandTest, SheGetsTheFlavourThatSheChose) {
    const std::string flavour = GetParam();
    Node* opened = playUntil(menuOpen);
    ASSERT_NE(opened, nullptr);
    Node& stand = *opened;
    for (const char* each : {"icecream1", "icecream2", "icecream3"}) {
        const Node& shown = stand.child(std::string("menuPopup.popup1.popup2.popup3.") + each);
        const Rect box = shown.bounds();
        EXPECT_GE(std::min(box.width, box.height), 48) << each;
        const Node& touched = play.stage().targetAt(box.centre());
        EXPECT_TRUE(touched.isWithin(shown)) << each << " lies under " << touched.name();
    }
    play.tap(stand.child("menuPopup.popup1.popup2.popup3." + flavour).bounds().centre());

    ASSERT_NE(playUntil([](Node& scene) {
                  return scene.find("bubbleH.hint") && scene.clip("bubbleH.hint").shows("fr_wantIcecream");
              }),
              nullptr);
    EXPECT_EQ(flavourIn(stand.child("bubbleH.hint")), flavour);
    // The ready cone is wholly in view at the machine, under nothing.
    const Node& ready = stand.child(flavour + "1");
    const Rect box = ready.bounds();
    EXPECT_GE(std::min(box.width, box.height), 48);
    int covered = 0;
    for (float x = box.x + 1; x < box.x + box.width; x += 3) {
        for (float y = box.y + 1; y < box.y + box.height; y += 3) {
            if (!drawnOver(ready, {x, y}).empty()) ++covered;
        }
    }
    EXPECT_EQ(covered, 0) << "points of the ready cone lie under something";
    ASSERT_NE(playUntil([](Node& scene) { return scene.clip("nolie4").shows("eat"); }), nullptr);
    EXPECT_EQ(flavourIn(stand.child("nolie4")), flavour);
    ASSERT_NE(playUntil([](Node& scene) { return scene.clip("nolie4").shows("yummy"); }), nullptr);
    EXPECT_EQ(flavourIn(stand.child("nolie4")), flavour);
    EXPECT_THAT(play.stage().faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Flavours, IcecreamStandTest, testing::Values("icecream1", "icecream2", "icecream3"));

}  // namespace
}  // namespace nolie

// What the dress-up room of step 6 leaves in the record is what the princess wears in step 7's shop.

#include <gmock/gmock.h>

#include "autoplay/playthrough.h"
#include "platform/audio/silent_mixer.h"
#include "platform/memory_store.h"
#include "steps/scene_rig.h"
#include "steps/step07/pottery_shop.h"
#include "support/playing.h"

namespace nolie {
namespace {

// The second scene gets a fresh rig and a fresh Step7, so the outfit can reach the princess only
// through the copied record. The expected values are read from that same record, so the checks
// hold for whatever outfit the seeded run happens to choose.
TEST(OutfitAcrossStepsTest, TheShopShowsTheOutfitThatTheDressUpRoomChose) {
    Library library{NOLIE_ASSETS, nullptr};
    SilentMixer silence;
    MemoryStore store;
    std::ostringstream events;
    Playthrough six(library, silence, store, Playthrough::Habits{.seed = 2}, events);
    six.begin("Step6");
    ASSERT_TRUE(playToTheEnd(six));
    const GameData chosen = six.game().host().gameData();
    ASSERT_TRUE(chosen.played(6));

    SceneRig rig;
    rig.gameData() = chosen;
    Step7 step;
    dressFromRecord(step, chosen);
    // The level is chosen before the rig starts the step; 3 is the level the pot-making tests
    // reach when the pot goes to the shop.
    step.currentLevel = 3;
    rig.start(step, planOfStep7(step));
    rig.stage().runFrames(10);
    Puppet* princess = rig.scene().clip("nolie3").puppet();
    ASSERT_NE(princess, nullptr);
    EXPECT_EQ(princess->wearing("dress"), chosen.Current_Dress);
    EXPECT_EQ(princess->wearing("shoes"), chosen.Current_Shoes);
    EXPECT_EQ(princess->wearing("hair"), chosen.Current_Wig);
    EXPECT_EQ(princess->wearing("hairband"), chosen.Current_Hairband);
    EXPECT_THAT(rig.stage().faults(), testing::IsEmpty());
}

// The start card is dressed as the scenes are: its princess wears the outfit too.
TEST(OutfitAcrossStepsTest, TheCardsPrincessWearsTheOutfit) {
    SceneRig rig;
    rig.gameData().played(6) = true;
    rig.gameData().Current_Dress = "dress5";
    Step7 step;
    // Only enters the step and does not start it, so the card is still up and the search goes
    // through the runner's view, not the scene.
    rig.enter(step, planOfStep7(step));
    const Puppet* princess = nullptr;
    // A std::function, because the lambda calls itself by name. The walk goes on after a match, so
    // if several such puppets exist, the last one in parent-first order is kept.
    std::function<void(Node&)> look = [&](Node& node) {
        if (auto* puppet = dynamic_cast<Puppet*>(&node);
            puppet && puppet->symbol().name == "cast/liravelGirl") {
            princess = puppet;
        }
        for (const auto& child : node.children()) look(*child);
    };
    look(rig.runner().view());
    ASSERT_NE(princess, nullptr);
    EXPECT_EQ(princess->wearing("dress"), "dress5");
    EXPECT_THAT(rig.stage().faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace nolie

// At the carnival the people that the child carries keep their size, whichever of them she takes, and
// nobody else leaves the stage while they are carried.

#include "stage/puppet.h"
#include "steps/step7_rig.h"

namespace nolie {
namespace {

int poniesIn(const Node& node) {
    const auto* puppet = dynamic_cast<const Puppet*>(&node);
    int count = puppet && puppet->symbol().name == "cast/pony" && node.visible() ? 1 : 0;
    for (const auto& child : node.children()) count += poniesIn(*child);
    return count;
}

/// The size on the stage of the first puppet of that symbol at or below the node; 0 if there is none.
float sizeOf(const Node& node, std::string_view symbol) {
    if (const auto* puppet = dynamic_cast<const Puppet*>(&node); puppet && puppet->symbol().name == symbol)
        return puppet->toStage().meanScale();
    for (const auto& child : node.children()) {
        if (const float found = sizeOf(*child, symbol); found > 0) return found;
    }
    return 0;
}

class CarnivalCarryTest : public testing::TestWithParam<const char*> {};

// The king and the princess go to the wheel as large as they stood, whether the finger takes him or her.
TEST_P(CarnivalCarryTest, ThePairKeepsItsSizeOnTheWayToTheWheel) {
    Step7Playthrough play;
    Node* shop = play.playUntil("Step7_A", [](Node& scene) {
        return scene.find("king1") && scene.child("king1").visible() &&
               scene.clip("bubbleK").shows("canAct") && scene.clip("bubbleK.hint").shows("fr_pottery");
    });
    ASSERT_NE(shop, nullptr);
    const float king = sizeOf(shop->child("king1"), "cast/king");
    const float girl = sizeOf(shop->child("nolie1"), "cast/liravelGirl");
    play.tap(shop->child(GetParam()).bounds().centre());
    play.stage().runFrames(2);

    const Node* carried = play.stage().pointer().dragged();
    ASSERT_NE(carried, nullptr);
    EXPECT_NEAR(sizeOf(*carried, "cast/king"), king, king * 0.05F);
    EXPECT_NEAR(sizeOf(*carried, "cast/liravelGirl"), girl, girl * 0.05F);
    EXPECT_TRUE(shop->child("witch2").visible()) << "the lady stays while they are carried";
}

INSTANTIATE_TEST_SUITE_P(EitherOfThem, CarnivalCarryTest, testing::Values("king1", "nolie1"));

// When the princess is taken off the little merry-go-round by the stand, its other ponies stay.
TEST(StandCarryTest, TheRideKeepsItsPoniesWhenThePrincessIsTakenOff) {
    Step7Playthrough play;
    int before = 0;
    Node* stand = play.playUntil("Step7_D", [&](Node& scene) {
        const Node* carried = play.stage().pointer().dragged();
        if (!carried) before = poniesIn(scene.child("marryGoRound"));
        return carried && carried->name() == "Dnolie";
    });
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(before, 3);
    EXPECT_EQ(poniesIn(stand->child("marryGoRound")), 3);
}

// A child taken to the merry-go-round is carried as large as she waited, and rides at about that size
// all the way round.
TEST(MerryGoRoundCarryTest, AChildKeepsHerSizeFromTheLawnToTheSaddle) {
    Step7Scene round(4);
    SceneRig& rig = round.rig;
    for (const char* name : {"kayla", "nolie"}) {
        const std::string symbol = std::string(name) == "nolie" ? "cast/liravelGirl" : "cast/kayla";
        const float waiting = sizeOf(rig.scene().child(name), symbol);
        rig.tap(name);
        const Node* carried = rig.stage().pointer().dragged();
        ASSERT_NE(carried, nullptr) << name;
        EXPECT_NEAR(sizeOf(*carried, symbol), waiting, waiting * 0.05F) << name;
        rig.tap(rig.scene().child("hitPlaceKeepChar").bounds().centre());
        rig.stage().runFrames(1);
        const Node* seated =
            rig.scene().find(std::string("roundMC.horse") + (symbol == "cast/kayla" ? "1" : "2"));
        ASSERT_NE(seated, nullptr);
        EXPECT_NEAR(sizeOf(*seated, symbol), waiting, waiting * 0.05F) << name << " at the boarding step";
        rig.stage().runFrames(14);
    }
    // All the way round, she stays nearly as large as she waited.
    const float waiting = sizeOf(rig.scene().child("jake"), "cast/jake");
    float smallest = waiting;
    for (int frame = 0; frame < 60; ++frame) {
        rig.scene().clip("roundMC").play();
        rig.stage().runFrames(1);
        smallest = std::min(smallest, sizeOf(rig.scene().child("roundMC.horse1"), "cast/kayla"));
    }
    EXPECT_GT(smallest, waiting * 0.85F);
}

// As it turns, of two horses that overlap, the one further back is drawn first. Two far apart may come in
// either order for a moment, as they pass the same depth on opposite sides.
TEST(MerryGoRoundCarryTest, TheHorsesInFrontAreDrawnInFront) {
    Step7Scene round(4);
    Clip& ride = round.scene().clip("roundMC");
    for (int frame = 0; frame < 44; ++frame) {
        ride.play();
        round.rig.stage().runFrames(1);
        std::vector<const Node*> horses;  // in the order they are drawn; the poles stand below them all
        for (const auto& child : ride.children())
            if (child->name().starts_with("horse")) horses.push_back(child.get());
        for (auto before = horses.begin(); before != horses.end(); ++before) {
            for (auto after = before + 1; after != horses.end(); ++after) {
                if (!(*before)->bounds().overlaps((*after)->bounds())) continue;
                EXPECT_GE((*after)->toStage().origin().y, (*before)->toStage().origin().y - 4)
                    << (*after)->name() << " is drawn over " << (*before)->name() << " in front of it";
            }
        }
    }
}

}  // namespace
}  // namespace nolie

#include "steps/step07/pottery_shop.h"

#include <gmock/gmock.h>

#include "steps/step7_rig.h"

namespace nolie {
namespace {

struct Outfit {
    std::string dress, shoes, wig, hairband;
};

struct RecordCase {
    const char* name;
    bool step6Played;
    Outfit recorded;
    Outfit worn;
};

// Before step 6 has ended she wears the first of each, whatever the record holds; after, what it holds,
// step 6's start values and the messy hair among them.
const RecordCase kRecords[] = {
    {"fresh", false, {"dress4", "shoes2", "wig3", "hairband5"}, {"dress1", "shoes1", "wig1", "hairband1"}},
    {"chosen", true, {"dress4", "shoes2", "wig3", "hairband5"}, {"dress4", "shoes2", "wig3", "hairband5"}},
    {"unchosen", true, {"default", "default", "blank", "blank"}, {"default", "default", "blank", "blank"}},
    {"messy",
     true,
     {"dress2", "default", "spoiled_hair", "blank"},
     {"dress2", "default", "spoiled_hair", "blank"}},
};

class PotteryShopOutfitTest : public testing::TestWithParam<RecordCase> {};

TEST_P(PotteryShopOutfitTest, ThePrincessWearsWhatTheRecordSaysAndHoldsABlankPotWhenNoneWasMade) {
    const RecordCase& record = GetParam();
    SceneRig rig;
    GameData& saved = rig.gameData();
    saved.played(6) = record.step6Played;
    saved.Current_Dress = record.recorded.dress;
    saved.Current_Shoes = record.recorded.shoes;
    saved.Current_Wig = record.recorded.wig;
    saved.Current_Hairband = record.recorded.hairband;

    Step7 step;
    dressFromRecord(step, saved);
    EXPECT_EQ(step.currentDress, record.worn.dress);
    EXPECT_EQ(step.currentShoes, record.worn.shoes);
    EXPECT_EQ(step.currentWig, record.worn.wig);
    EXPECT_EQ(step.currentHairband, record.worn.hairband);

    step.currentLevel = 3;
    rig.start(step, planOfStep7(step));
    rig.stage().runFrames(10);
    Clip& held = rig.scene().clip("nolie3").clip("pot");
    EXPECT_TRUE(held.shows("blank"));
    EXPECT_TRUE(held.clip("pot").shows("blank"));
    EXPECT_NE(held.find("mask1"), nullptr);  // a whole plain pot, with no painting on it
    EXPECT_TRUE(held.drawsAt(held.bounds().centre())) << "the plain pot is drawn, not an empty outline";
    EXPECT_THAT(rig.stage().faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Records, PotteryShopOutfitTest, testing::ValuesIn(kRecords),
                         [](const auto& each) { return std::string(each.param.name); });

// Back at the shop, nothing that is drawn later covers the face of anyone there: not the curtain, not
// the pot, not another figure, also once the king and the princess stand by the merry-go-round.
TEST(PotteryShopTest, EveryFaceStaysClearWhenThePrincessComesBackWithHerPot) {
    Step7Scene shop(3, 10);
    SceneRig& rig = shop.rig;
    // The king and the princess stand by the merry-go-round at the end, among the children.
    for (const char* atTheRide : {"king3", "nolie5"}) {
        rig.scene().clip(atTheRide).show("normal");
        rig.scene().child(atTheRide).setVisible(true);
    }
    for (const char* name :
         {"kid1", "kid2", "kid3", "kid4", "king2", "witch3", "nolie3", "king3", "nolie5"}) {
        Node& who = rig.scene().child(name);
        ASSERT_TRUE(who.visible()) << name;
        const Rect body = who.bounds();
        const Point face{body.centre().x, body.y + body.height * 0.2F};
        EXPECT_EQ(drawnOver(who, face), "") << "covers the face of " << name;
    }
}

// Whoever works at the wheel sits behind it, facing it and us, her legs out of sight behind it.
TEST(PotteryShopTest, ThePotterSitsBehindTheWheel) {
    Step7Scene shop(1, 3);
    Node& scene = shop.scene();
    scene.clip("witch5").show("make_pots_loop");
    scene.child("witch5").setVisible(true);
    const auto& order = scene.children();
    const auto depthOf = [&](Node& node) { return std::ranges::find(order, share(node)) - order.begin(); };
    const Rect wheel = scene.child("wheel").bounds();
    for (const char* potter : {"witch1", "witch5"}) {
        Node& sitter = scene.child(potter);
        const Rect body = sitter.bounds();
        EXPECT_LT(depthOf(sitter), depthOf(scene.child("wheel"))) << potter;
        EXPECT_NEAR(body.centre().x, wheel.centre().x, 12) << potter;
        EXPECT_LE(body.y + body.height, wheel.y + wheel.height) << potter << "'s feet show below the wheel";
        EXPECT_GT(body.y + body.height, wheel.y) << potter << " floats above the wheel";
    }
}

}  // namespace
}  // namespace nolie

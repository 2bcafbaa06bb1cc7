#include "steps/step07/pottery_shop.h"

#include <gmock/gmock.h>

#include "stage/puppet.h"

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

/// How much of the clay her hands are seen on, left and right of its middle, and how much her arms in
/// front of it cover where she has no arm of her own, being out of step with her.
struct HandsOnClay {
    int left = 0;
    int right = 0;
    int astray = 0;
};

HandsOnClay handsOnClay(const Node& shop, std::string_view potter, std::string_view arms) {
    const Node& clay = shop.child("soil");
    const Rect box = clay.bounds();
    HandsOnClay seen;
    for (float y = box.y; y < box.bottom(); y += 2) {
        for (float x = box.x; x < box.right(); x += 2) {
            const Point at{x, y};
            if (!clay.drawsAt(at) || drawnOver(clay, at) != arms) continue;
            if (!shop.child(potter).drawsAt(at))
                ++seen.astray;
            else
                ++(x < box.centre().x ? seen.left : seen.right);
        }
    }
    return seen;
}

struct Potter {
    const char* who;
    const char* pose;
    const char* arms;
};

class PotterAtTheWheelTest : public testing::TestWithParam<Potter> {
protected:
    /// The shop once the potter has sat down to shape the clay; null if the step ended first.
    Node* atTheWheel() {
        const Potter& potter = GetParam();
        return play.playUntil("Step7_A",
                              [&](Node& scene) { return scene.clip(potter.who).shows(potter.pose); });
    }

    Step7Playthrough play;
};

// The lady and then the princess sit behind the wheel, and as the pot takes shape both their hands are on
// the clay, in front of it, where their arms reach.
TEST_P(PotterAtTheWheelTest, HerHandsAreOnTheClay) {
    const Potter& potter = GetParam();
    Node* shop = atTheWheel();
    ASSERT_NE(shop, nullptr);
    for (int frame = 0; frame < 24; frame += 3, play.stage().runFrames(3)) {
        ASSERT_TRUE(shop->clip(potter.who).shows(potter.pose));
        const HandsOnClay seen = handsOnClay(*shop, potter.who, potter.arms);
        EXPECT_GT(seen.left, 8) << "her left hand, " << frame << " frames on";
        EXPECT_GT(seen.right, 8) << "her right hand, " << frame << " frames on";
        EXPECT_EQ(seen.astray, 0) << frame << " frames on";
    }
}

// As a potter shapes clay on a turning wheel, her palms cup its sides, low on the lump and round the belly
// of the pot as it rises, at every frame of its rise: never on its top corners.
TEST_P(PotterAtTheWheelTest, HerPalmsCupTheSidesOfTheClayAsItRises) {
    const Potter& potter = GetParam();
    Node* shop = atTheWheel();
    ASSERT_NE(shop, nullptr);
    Puppet& arms = *shop->clip(potter.arms).puppet();
    for (int frame = 0; frame < 24; ++frame, play.stage().runFrames(1)) {
        ASSERT_TRUE(shop->clip(potter.who).shows(potter.pose));
        const Rect clay = shop->clip("soil").child("pot").bounds();
        for (const char* hand : {"holdL", "holdR"}) {
            arms.wear(hand, "common/glint");  // in the palm
            const Point palm = arms.worn(hand)->toStage().origin();
            arms.takeOff(hand);
            const float outwards = (palm.x - clay.centre().x) * (hand == std::string_view("holdR") ? 1 : -1);
            EXPECT_GT(outwards, 0.38F * clay.width)
                << hand << " lies over the clay, " << frame << " frames on";
            EXPECT_GT(palm.y, clay.y + 0.45F * clay.height)
                << hand << " rests on the top of the clay, " << frame << " frames on";
            EXPECT_LT(palm.y, clay.bottom()) << hand << " is below the clay, " << frame << " frames on";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LadyAndPrincess, PotterAtTheWheelTest,
                         testing::Values(Potter{"witch5", "make_pots_loop", "ladyHands"},
                                         Potter{"nolie3", "make_pot", "princessHands"}),
                         [](const auto& each) { return std::string(each.param.arms); });

// Waiting at her wheel, the witch and the lady hold their hands up before them, above the clay, whether a
// lump or a pot stands on the wheel: no hand hangs half hidden beside it.
TEST(PotteryShopTest, WhileSheWaitsAtTheWheelHerHandsAreAboveTheClay) {
    Step7Scene shop(1, 3);
    Node& scene = shop.scene();
    Clip& soil = scene.clip("soil");
    for (const char* potter : {"witch1", "witch5"}) {
        for (const bool risen : {false, true}) {
            for (const char* sitter : {"witch1", "witch5"}) scene.child(sitter).setVisible(false);
            reveal(scene.clip(potter), "normal");
            if (risen) {
                reveal(soil, "pot_move");
                soil.clip("pot").show(24);  // the pot has risen from the lump
            } else {
                reveal(soil, "lump");
            }
            shop.rig.stage().runFrames(20);
            const float clayTop = soil.bounds().y;
            Puppet& her = *scene.clip(potter).puppet();
            for (const char* hand : {"holdL", "holdR"}) {
                her.wear(hand, "common/glint");  // in the palm
                const Point palm = her.worn(hand)->toStage().origin();
                her.takeOff(hand);
                EXPECT_LT(palm.y, clayTop)
                    << potter << "'s " << hand << (risen ? " by the pot" : " by the lump");
                EXPECT_EQ(drawnOver(her, palm), "") << potter << "'s " << hand;
            }
        }
    }
}

// With nobody at the wheel, the stool behind it is hidden by the disc and the stand: no seat stands up
// over the wheel.
TEST(PotteryShopTest, TheStoolBehindTheEmptyWheelIsHidden) {
    Step7Scene shop(3, 10);
    shop.scene().child("nolie3").setVisible(false);  // she has taken her pot to her father
    const Node& stool = shop.scene().child("stool");
    const Rect box = stool.bounds();
    ASSERT_FALSE(box.empty());
    int seen = 0;
    for (float y = box.y; y < box.bottom(); y += 1)
        for (float x = box.x; x < box.right(); x += 1)
            seen += stool.drawsAt({x, y}) && drawnOver(stool, {x, y}).empty();
    EXPECT_EQ(seen, 0);
}

}  // namespace
}  // namespace nolie

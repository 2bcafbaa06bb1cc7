// The dress-up room, played through by the automatic player, and what it leaves in the save record for
// step 7.

#include "steps/step06/dressup_room.h"

#include <gmock/gmock.h>

#include "autoplay/playthrough.h"
#include "host/save_record.h"
#include "platform/audio/silent_mixer.h"
#include "platform/memory_store.h"
#include "support/playing.h"

namespace nolie {
namespace {

class DressUpRoomTest : public testing::Test {
protected:
    /// Enters step 6 from its card, to be played by the automatic player.
    void start(std::uint32_t seed) {
        playthrough.emplace(library, silence, store, Playthrough::Habits{.seed = seed}, events);
        playthrough->begin("Step6");
    }
    /// Plays on until the dress-up room shows what `ready` waits for; false if the step ended first.
    bool playOn(const std::function<bool(Node& scene)>& ready) {
        for (long frame = 0; frame < kMostFramesOfAStep && !playthrough->finished(); ++frame) {
            Node* scene = playthrough->scene();
            if (scene && playthrough->place() == "Step6_C" && ready(*scene)) return true;
            playthrough->playFrame();
        }
        return false;
    }
    Stage& stage() { return playthrough->game().stage(); }
    GameData& record() { return playthrough->game().host().gameData(); }

    Library library{NOLIE_ASSETS, nullptr};
    SilentMixer silence;
    MemoryStore store;
    std::ostringstream events;
    std::optional<Playthrough> playthrough;
};

TEST_F(DressUpRoomTest, WhatTheRoomStoresIsWhatStep7ReadsAndCanDraw) {
    std::set<std::string> dresses;
    for (const std::uint32_t seed : {1U, 2U, 4U}) {
        start(seed);
        ASSERT_TRUE(playToTheEnd(*playthrough)) << seed;
        const GameData played = record();
        EXPECT_TRUE(played.played(6));
        EXPECT_THAT(played.Current_Dress, testing::MatchesRegex("dress[1-5]"));
        EXPECT_THAT(played.Current_Shoes, testing::MatchesRegex("shoes[1-5]"));
        EXPECT_THAT(played.Current_Wig, testing::MatchesRegex("wig[1-5]"));
        EXPECT_THAT(played.Current_Hairband, testing::MatchesRegex("hairband[1-5]"));
        dresses.insert(played.Current_Dress);

        // The next run finds the same outfit in the store.
        const GameData loaded = SaveRecord(store).initSharedObject();
        EXPECT_EQ(loaded.Current_Dress, played.Current_Dress);
        EXPECT_EQ(loaded.Current_Shoes, played.Current_Shoes);
        EXPECT_EQ(loaded.Current_Wig, played.Current_Wig);
        EXPECT_EQ(loaded.Current_Hairband, played.Current_Hairband);
        EXPECT_TRUE(loaded.played(6));
    }
    EXPECT_GT(dresses.size(), 1U) << "the seeds choose different dresses";
}

TEST(Step6OutfitTest, TheRecordTakesTheOutfitAsItStandsUnchosenPartsIncluded) {
    Step6 step;
    step.currentWig = "spoiled_hair";
    step.currentDress = "dress4";
    GameData kept;
    planOfStep6(step).updateSharedObject(kept);
    EXPECT_EQ(kept.Current_Dress, "dress4");
    EXPECT_EQ(kept.Current_Shoes, "default");
    EXPECT_EQ(kept.Current_Wig, "spoiled_hair");
    EXPECT_EQ(kept.Current_Hairband, "blank");
}

TEST_F(DressUpRoomTest, EachChoiceIsRecordedWithWhatTheVisitHasNotChosenYet) {
    start(1);
    // The first pan of the dress list writes the outfit before anything is put on.
    ASSERT_TRUE(playOn([this](Node&) { return record().Current_Shoes == "default"; }));
    EXPECT_EQ(record().Current_Dress, "default");
    EXPECT_EQ(record().Current_Wig, "blank");
    EXPECT_FALSE(record().SHOW_AUTOPAN_H_DRESS);
    EXPECT_TRUE(record().SHOW_AUTOPAN_H_WIG);
    // Its Done button waits out of sight until she has tried something on.
    EXPECT_GE(playthrough->scene()->child("btnDressDone").bounds().y, kStage.height);

    ASSERT_TRUE(playOn([this](Node&) { return record().Current_Dress != "default"; }));
    EXPECT_THAT(record().Current_Dress, testing::MatchesRegex("dress[1-5]"));
    EXPECT_EQ(record().Current_Shoes, "default");
    EXPECT_EQ(record().Current_Hairband, "blank");

    // The feather fan has tousled her hair by the time the wig list first pans.
    ASSERT_TRUE(playOn([this](Node&) { return !record().SHOW_AUTOPAN_H_WIG; }));
    EXPECT_EQ(record().Current_Wig, "spoiled_hair");
    EXPECT_FALSE(record().played(6));
}

TEST_F(DressUpRoomTest, TheWardrobeStandsOpenOnlyWhileItsDressesAreChosen) {
    start(2);
    const auto wardrobeShows = [](Node& scene, const char* label) {
        const auto* wardrobe = dynamic_cast<const Clip*>(scene.find("wardrobeMC"));
        return wardrobe && wardrobe->shows(label);
    };
    // The dress list's first pan writes her own dress into the record.
    ASSERT_TRUE(playOn([this](Node&) { return record().Current_Dress == "default"; }));
    EXPECT_TRUE(wardrobeShows(*playthrough->scene(), "open"));
    // Shut again before the first drawer is opened, so that its door hides nothing on the dressing table.
    ASSERT_TRUE(playOn([](Node& scene) {
        const auto* drawer = dynamic_cast<const Clip*>(scene.find("dressingTable.drawer1"));
        return drawer && drawer->shows("open");
    }));
    EXPECT_TRUE(wardrobeShows(*playthrough->scene(), "close"));
}

TEST_F(DressUpRoomTest, NoPairIsTakenOnceTheShoesAreDone) {
    start(3);
    ASSERT_TRUE(playOn([this](Node& scene) {
        const Node* done = scene.find("btnShoesDone");
        return done && done->onStage() && done->bounds().bottom() <= 480 && !stage().pointer().dragged();
    }));
    // From here the test's own finger plays: the automatic player's lets go, and what it took goes on her.
    Node& scene = *playthrough->scene();
    const auto tap = [this](Point at) {
        stage().pointer().press(at, 0);
        stage().pointer().release(at, 0);
    };
    stage().pointer().release({4, 476}, 0);
    if (stage().pointer().dragged()) tap(scene.child("hitPlaceWearShoes").bounds().centre());
    stage().runFrames(80);
    ASSERT_EQ(stage().pointer().dragged(), nullptr);

    tap(scene.child("btnShoesDone").bounds().centre());
    stage().runFrames(2);
    Point pair;
    for (int number = 1; number <= 5; ++number) {
        const Clip& entry = scene.clip("shoesPannel.shoes" + std::to_string(number));
        if (entry.frame() == 1) pair = entry.bounds().centre();
    }
    tap(pair);
    EXPECT_EQ(stage().pointer().dragged(), nullptr);
    EXPECT_NO_THROW(EXPECT_TRUE(playToTheEnd(*playthrough)));
    EXPECT_TRUE(record().played(6));
}

}  // namespace
}  // namespace nolie

// The dress-up room, played through by the automatic player, and what it leaves in the save record for
// step 7.

#include "steps/step06/dressup_room.h"

#include <gmock/gmock.h>

#include "autoplay/playthrough.h"
#include "host/save_record.h"
#include "platform/memory_store.h"
#include "platform/mixer.h"
#include "support/playing.h"

namespace nolie {
namespace {

/// Hears what is played, and whether it was stopped before its end.
class Ears final : public Mixer {
public:
    std::optional<Channel> play(const Playback& playback) override {
        sounding_.emplace_back(std::string(playback.file), true);
        return Channel{static_cast<unsigned>(sounding_.size() - 1)};
    }
    void stop(Channel channel) override { sounding_.at(static_cast<std::size_t>(channel)).second = false; }
    void setVolume(Channel, double) override {}
    std::optional<std::chrono::milliseconds> position(Channel channel) const override {
        if (!sounding_.at(static_cast<std::size_t>(channel)).second) return std::nullopt;
        return std::chrono::milliseconds{0};
    }
    void releaseDecoded() override {}
    std::size_t decodedBytes() const override { return 0; }

    /// Whether the last playing of that recording was heard and not cut off.
    bool sounding(std::string_view recording) const {
        for (auto each = sounding_.rbegin(); each != sounding_.rend(); ++each) {
            if (each->first.find(recording) != std::string::npos) return each->second;
        }
        return false;
    }

private:
    std::vector<std::pair<std::string, bool>> sounding_;
};

class DressUpRoomTest : public testing::Test {
protected:
    /// Enters step 6 from its card, to be played by the automatic player.
    void start(std::uint32_t seed) {
        playthrough.emplace(library, ears, store, Playthrough::Habits{.seed = seed}, events);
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
    static bool carrying(Stage& stage, std::string_view prefix) {
        const Node* carried = stage.pointer().dragged();
        return carried && carried->name().starts_with(prefix);
    }
    GameData& record() { return playthrough->game().host().gameData(); }

    Library library{NOLIE_ASSETS, nullptr};
    Ears ears;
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

/// The first drawing of a puppet at or under that node, of that symbol if one is named.
const Puppet* puppetIn(const Node& node, std::string_view symbol = {}) {
    const auto* puppet = dynamic_cast<const Puppet*>(&node);
    if (puppet && (symbol.empty() || puppet->symbol().name == symbol)) return puppet;
    for (const auto& each : node.children()) {
        if (const Puppet* found = puppetIn(*each, symbol)) return found;
    }
    return nullptr;
}

float drawnScale(const Node& node, std::string_view symbol = {}) {
    const Puppet* puppet = puppetIn(node, symbol);
    return puppet ? puppet->toStage().meanScale() : 0;
}

TEST_F(DressUpRoomTest, WhatIsCarriedKeepsTheSizeItHadWhereItLay) {
    start(3);
    float inHerArms = 0;
    ASSERT_TRUE(playOn([&](Node& now) {
        const Node* nolie = now.find("nolie2");
        if (const float held = nolie ? drawnScale(*nolie, "step06/flowerPot") : 0; held > 0) inHerArms = held;
        return carrying(stage(), "DflowerPot");
    }));
    ASSERT_GT(inHerArms, 0);
    EXPECT_NEAR(drawnScale(*stage().pointer().dragged()), inHerArms, 0.05F);

    ASSERT_TRUE(playOn([this](Node&) { return carrying(stage(), "Dcomb"); }));
    Node& scene = *playthrough->scene();
    EXPECT_NEAR(drawnScale(*stage().pointer().dragged()),
                drawnScale(scene.child("dressingTable.drawer2.comb")), 0.05F);

    // A pair of shoes on the finger is the size of the pairs on the panel, not of their cushions.
    float onThePanel = 0;
    ASSERT_TRUE(playOn([&](Node& now) {
        const Node* pair = now.find("shoesPannel.shoes1.item");
        if (const float shown = pair ? drawnScale(*pair) : 0; shown > 0) onThePanel = shown;
        return carrying(stage(), "Dshoes");
    }));
    ASSERT_GT(onThePanel, 0);
    EXPECT_NEAR(drawnScale(*stage().pointer().dragged()), onThePanel, 0.05F);
}

TEST_F(DressUpRoomTest, TheShoesDoneWaitsBelowTheStageWhereverItWasDrawn) {
    start(3);
    ASSERT_TRUE(playOn([](Node&) { return true; }));
    playthrough->scene()->child("btnShoesDone").setY(300);  // as if the room had drawn it on the stage
    ASSERT_TRUE(playOn([](Node& scene) { return scene.find("shoesPannel") != nullptr; }));
    EXPECT_GE(playthrough->scene()->child("btnShoesDone").bounds().y, kStage.height);
}

/// Her face on the stage, from ear to ear and from her brow to her chin, while she stands facing us.
Rect faceOf(const Puppet& her) {
    const auto at = [&her](std::string_view mark) { return her.toStage() * her.markAt(mark).value(); };
    const float middle = her.bounds().centre().x;
    const float half = std::abs(at("ear").x - middle);
    const Point eye = at("eye"), chin = at("chin");
    return {middle - half, 2 * eye.y - chin.y, 2 * half, 2 * (chin.y - eye.y)};
}

TEST_F(DressUpRoomTest, TheSwingHangsOverOpenFloorClearOfTheCupboardTheBicycleAndEveryFace) {
    start(3);
    const auto shows = [](Node& scene, const char* name, const char* label) {
        const auto* clip = dynamic_cast<const Clip*>(scene.find(name));
        return clip && clip->visible() && clip->shows(label);
    };
    const auto standsClear = [](const Rect& swing, const Node& thing) {
        EXPECT_FALSE(swing.overlaps(thing.bounds())) << thing.name();
    };

    // She comes in beside the empty swing, and asks for it or for the bicycle.
    ASSERT_TRUE(playOn(
        [&](Node& scene) { return shows(scene, "flowerPot", "pot") && shows(scene, "nolie2", "normal"); }));
    Node& room = *playthrough->scene();
    const Node& swing = room.child("nolie4");
    const Node& cupboard = room.child("shoeCupboard");
    const Node& bicycle = room.child("nolie3");
    EXPECT_FALSE(swing.bounds().overlaps(faceOf(*puppetIn(room.child("nolie2")))));
    standsClear(swing.bounds(), cupboard);
    standsClear(swing.bounds(), bicycle);

    // Where she is put on it, and every place that she and the seat swing through, whichever ride comes
    // first.
    const Node& seat = room.child("hitPlaceSwing");
    EXPECT_TRUE(seat.bounds().overlaps(swing.bounds()));
    standsClear(seat.bounds(), cupboard);
    standsClear(seat.bounds(), bicycle);
    ASSERT_TRUE(playOn([&](Node& scene) { return shows(scene, "nolie4", "swinging"); }));
    Rect swept;
    float leftmost = kStage.width, rightmost = 0;
    while (shows(room, "nolie4", "swinging") || shows(room, "nolie4", "stopping_swing")) {
        swept = swept.united(swing.bounds());
        const float her = puppetIn(swing)->bounds().centre().x;
        leftmost = std::min(leftmost, her);
        rightmost = std::max(rightmost, her);
        playthrough->playFrame();
    }
    standsClear(swept, cupboard);
    standsClear(swept, bicycle);
    EXPECT_GT(rightmost - leftmost, 40) << "she swings to and fro on the seat";

    // At her dressing spot she stands clear of the empty swing.
    ASSERT_TRUE(playOn([&](Node& scene) { return shows(scene, "nolie5", "normal"); }));
    EXPECT_FALSE(swing.bounds().overlaps(faceOf(*puppetIn(room.child("nolie5")))));
}

TEST_F(DressUpRoomTest, HerBlushingLaughGoesOnUnderTheWigThatMakesItAndStopsUnderAnyOther) {
    start(1);
    ASSERT_TRUE(playOn([](Node& scene) {
        const auto* nolie = dynamic_cast<const Clip*>(scene.find("nolie5"));
        return nolie && nolie->visible() && nolie->shows("normal");
    }));
    Clip& nolie = playthrough->scene()->clip("nolie5");
    nolie.show("wig2Exp");
    stage().runFrames(10);
    EXPECT_TRUE(ears.sounding("h_blush_laugh"));

    nolie.show("wig3Exp");
    stage().runFrames(1);
    EXPECT_FALSE(ears.sounding("h_blush_laugh"));
}

}  // namespace
}  // namespace nolie

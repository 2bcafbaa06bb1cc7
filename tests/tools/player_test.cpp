/*
 * Drives a Player over a small pond layout and checks which hit areas it agrees to tap, then holds
 * a carried copy against the look its original had. The player acts through a Finger, which passes
 * its presses to CountedTaps, so a refused tap shows as a false result, a complaint and an
 * unchanged count.
 */
#include "autoplay/player.h"
#include "autoplay/carry_check.h"
#include "stage/test_stage.h"

namespace nolie {
namespace {

using testing::HasSubstr;

struct CountedTaps : Input {
    void press(Point /*at*/, long /*finger*/) override { ++presses; }
    void move(Point /*at*/, long /*finger*/) override {}
    void release(Point /*at*/, long /*finger*/) override {}
    void backKey() override {}
    void activate() override {}
    void deactivate() override {}
    int presses = 0;
};

// A box drawn at (100, 100) to (200, 200), with areas on it, beside it and saying nothing.
constexpr const char* kPond = R"svg(<g id="pond" data-symbol="layout">
    <use data-name="duck1" href="#box" transform="translate(100 100)"/>
    <rect data-name="hitOnDuck" data-hit="" data-for="duck1" x="100" y="100" width="100" height="100"/>
    <rect data-name="hitBesideDuck" data-hit="" data-for="duck1" x="300" y="100" width="100" height="100"/>
    <rect data-name="hitSomewhere" data-hit="" x="500" y="100" width="100" height="100"/>
</g>)svg";

// The order of the members matters: finger is built on input, and player on the stage, the finger
// and the random numbers, so each must exist before the next.
struct PlayerOnPond : testing::Test {
    TestStage world{"", kPond};
    Clip& pond = world.show("pond");
    CountedTaps input;
    Finger finger{input};
    Player player{world.stage, finger, world.random};

    PlayerOnPond() { player.lookAt(pond); }

    /// Whether it could, with the taps done.
    bool tapped(std::string_view area) {
        // This gives only the answer; the presses come as the finger is stepped, so it is stepped
        // until idle before a test reads the count.
        const bool could = player.tap(area);
        while (finger.busy()) finger.step();
        return could;
    }
};

TEST_F(PlayerOnPond, TapsAHitAreaOnlyWhereItLiesOnTheDrawingItStandsFor) {
    EXPECT_TRUE(tapped("hitOnDuck")) << player.complaint;
    EXPECT_EQ(input.presses, 1);

    EXPECT_FALSE(tapped("hitBesideDuck"));
    EXPECT_THAT(player.complaint, AllOf(HasSubstr("hitBesideDuck"), HasSubstr("duck1")));
    EXPECT_FALSE(player.dropOn("hitBesideDuck"));
    EXPECT_EQ(input.presses, 1);
}

TEST_F(PlayerOnPond, AnAreaThatDoesNotSayWhatItStandsForIsAFaultOnlyWhereThatIsDemanded) {
    EXPECT_TRUE(tapped("hitSomewhere")) << player.complaint;

    player.demandDrawings(true);
    EXPECT_FALSE(tapped("hitSomewhere"));
    EXPECT_THAT(player.complaint, HasSubstr("hitSomewhere"));
    EXPECT_TRUE(tapped("hitOnDuck")) << player.complaint;
}

TEST_F(PlayerOnPond, ACarriedCopyIsAsBigAsTheThingAsItStoodAndWhollyInSight) {
    const TakenLook duck = lookOf(pond.child("duck1"));
    const auto copy = world.stage.make("t/box");
    world.stage.root().add(copy);
    world.stage.giveName(*copy, "Dduck1");
    copy->setPosition({300, 200});
    EXPECT_EQ(troubleWithCarry(*copy, duck), "");

    copy->setScale(1.6F);
    EXPECT_THAT(troubleWithCarry(*copy, duck), AllOf(HasSubstr("Dduck1"), HasSubstr("160 %")));
    EXPECT_EQ(troubleWithCarry(*copy, std::nullopt), "") << "nothing to hold it to";

    copy->setScale(1);
    // The box is 100 wide, so from x 750 it reaches to 850; back at full size, the edge is all
    // that is left to complain of.
    copy->setPosition({750, 200});
    EXPECT_THAT(troubleWithCarry(*copy, duck), HasSubstr("edge"));
}

}  // namespace
}  // namespace nolie

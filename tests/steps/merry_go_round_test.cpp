#include "steps/step07/merry_go_round.h"

#include <gmock/gmock.h>

#include "stage/puppet.h"
#include "steps/step7_rig.h"

namespace nolie {
namespace {

constexpr int kBoardingHand = 7;

class MerryGoRoundTest : public testing::Test {
protected:
    ~MerryGoRoundTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void start() {
        step.currentLevel = 4;
        rig.start(step, planOfStep7(step));
        stage.runFrames(2);
    }
    Node& scene() { return rig.scene(); }
    int handFrame() { return scene().clip("hand1").frame(); }
    Point boarding() { return scene().child("hitPlaceKeepChar").bounds().centre(); }
    std::string rider(int horse) {
        return std::string(scene().clip("roundMC.horse" + std::to_string(horse)).label());
    }

    /// Seats the children one at each stop, in the order that the names come.
    void seatAll(const std::vector<const char*>& children) {
        for (const char* child : children) {
            stage.runFrames(12);
            rig.tap(child);
            rig.tap(boarding());
        }
    }

    Step7 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

TEST_F(MerryGoRoundTest, EachChildRidesTheNextHorseAndNoneBoardsWhileItTurns) {
    start();
    rig.tap("rose");  // picked before the first beat, while the ride waits at its first stop
    EXPECT_EQ(handFrame(), kBoardingHand);
    rig.tap(boarding());
    EXPECT_EQ(rider(1), "Drose");

    rig.tap("kayla");  // the ride turns on to its next stop
    EXPECT_NE(handFrame(), kBoardingHand);
    rig.tap(boarding());
    EXPECT_EQ(rider(2), "blank");
    stage.runFrames(10);
    EXPECT_EQ(handFrame(), kBoardingHand);
    rig.tap(boarding());
    EXPECT_EQ(rider(2), "Dkayla");

    seatAll({"nolie", "jake", "akito"});
    EXPECT_EQ(rider(5), "Dakito");
    stage.runFrames(10);
    rig.tap("handle1");
    stage.runFrames(44 + 31);
    EXPECT_EQ(step.currentLevel, 5);
    EXPECT_EQ(std::ranges::count(rig.cues, "kidsHurray"), 2);
}

/// Her eyes and her mouth, on the stage.
std::vector<Point> faceOf(const Puppet& rider) {
    const Point eye = rider.markAt("eye").value();
    const Point lips = rider.markAt("lips").value();
    const Point otherEye{2 * lips.x - eye.x, eye.y};
    return {rider.toStage() * eye, rider.toStage() * otherEye, rider.toStage() * lips};
}

struct Ride {
    const char* pose;
    std::vector<const char*> boarding;  ///< who boards first, second and so on
};

class MerryGoRoundFacesTest : public MerryGoRoundTest, public testing::WithParamInterface<Ride> {};

// All the way round, riding and cheering, nothing drawn later covers a rider's face: not a pole, a pony or
// another rider in front, nor the canopy or anyone beside the ride. The princess has the tallest head and
// the rose girl the lowest face; each order puts her before and behind others.
TEST_P(MerryGoRoundFacesTest, EveryRidersFaceStaysClearAllTheWayRound) {
    const Ride& ride = GetParam();
    start();
    seatAll(ride.boarding);
    stage.runFrames(10);
    rig.tap("handle1");
    for (int horse = 1; horse <= 5; ++horse)
        scene().clip("roundMC.horse" + std::to_string(horse) + ".cChar").show(ride.pose);
    constexpr int kTurn = 44;
    constexpr int kSamplesAFrame = 3;
    for (int sample = 1; sample <= kTurn * kSamplesAFrame; ++sample) {
        stage.update(Stage::kFrameTime / kSamplesAFrame);
        for (int horse = 1; horse <= 5; ++horse) {
            Clip& seat = scene().clip("roundMC.horse" + std::to_string(horse));
            const Puppet& rider = *seat.clip("cChar").puppet();
            for (const Point face : faceOf(rider)) {
                const std::string over = drawnOver(rider, face);
                EXPECT_EQ(over, "") << over << " covers the face of the rider of " << seat.label() << ", "
                                    << sample << "/" << kSamplesAFrame << " frames into the ride";
            }
        }
    }
}

// Each horse rides on its pole as it goes round: on the near half of the turn, below the middle of the
// ride, the pole passes in front of the pony, up through its saddle, and on the far half behind it.
TEST_F(MerryGoRoundTest, EachHorseIsPlainlyOnItsPoleAllTheWayRound) {
    start();
    seatAll({"kayla", "jake", "akito", "rose", "nolie"});
    stage.runFrames(10);
    rig.tap("handle1");
    int near = 0, far = 0;
    for (int frame = 1; frame <= 44; ++frame) {
        stage.runFrames(1);
        float middle = 0;
        for (int horse = 1; horse <= 5; ++horse)
            middle += scene().child("roundMC.horse" + std::to_string(horse)).toStage().origin().y / 5;
        for (int horse = 1; horse <= 5; ++horse) {
            Clip& seat = scene().clip("roundMC.horse" + std::to_string(horse));
            const Node& pony = *seat.child("shaft").parent()->children().front();
            const Point onThePole = seat.toStage() * Point{0, -70};  // on its belly, under the saddle
            ASSERT_TRUE(pony.drawsAt(onThePole)) << seat.label();
            const bool nearHalf = seat.toStage().origin().y > middle;
            ++(nearHalf ? near : far);
            EXPECT_EQ(drawnOver(pony, onThePole) == "shaft", nearHalf)
                << "the pony of " << seat.label() << " on the " << (nearHalf ? "near" : "far") << " half, "
                << frame << " frames into the ride";
        }
    }
    EXPECT_GT(near, 40);
    EXPECT_GT(far, 40);
}

INSTANTIATE_TEST_SUITE_P(RidingAndCheering, MerryGoRoundFacesTest,
                         testing::Values(Ride{"ride", {"kayla", "jake", "akito", "rose", "nolie"}},
                                         Ride{"yeah", {"kayla", "jake", "akito", "rose", "nolie"}},
                                         Ride{"ride", {"nolie", "akito", "rose", "kayla", "jake"}},
                                         Ride{"yeah", {"nolie", "akito", "rose", "kayla", "jake"}}),
                         [](const auto& each) {
                             return std::string(each.param.pose) + std::to_string(each.index);
                         });

}  // namespace
}  // namespace nolie

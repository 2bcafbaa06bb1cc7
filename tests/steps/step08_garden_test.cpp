#include "steps/step08/garden.h"

#include "steps/step8_rig.h"

namespace nolie {
namespace {

class Step8Garden : public Step8Rig {
protected:
    /// Waits for the request, lets its bubble open wholly, notes where it stands, then taps there.
    void answerSeen(std::string_view key, std::string_view path) {
        ASSERT_TRUE(runUntil([&] { return asked(key); })) << "nobody asked for " << key;
        rig.stage().runFrames(10);
        for (const char* bubble : {"hintH", "hintO"}) {
            if (clip(bubble).shows("canAct")) bubbles.emplace_back(key, clip(bubble).bounds());
        }
        rig.tap(path);
        rig.stage().runFrames(1);
    }
    /// Each bubble that was answered, and where it stood.
    std::vector<std::pair<std::string, Rect>> bubbles;
    /// The size on the stage of the first one of the cast of that name in it; zero if none is.
    static float sizeOf(Node& node, std::string_view who) {
        if (const Puppet* puppet = node.puppet(); puppet && puppet->symbol().name == who)
            return puppet->toStage().meanScale();
        for (const auto& child : node.children()) {
            if (const float found = sizeOf(*child, who)) return found;
        }
        return 0;
    }
};

// A frisbee dropped beside the heroine flies back; the king is carried in with his queen, and his place
// takes her where it took him; every bubble on the way stands clear of the edges and the buttons.
TEST_F(Step8Garden, TheKingAndTheQueenComeAndGoAndTheKingsPlaceIsWhereItWasForBoth) {
    startAt(2);
    answerSeen("h_Dfrisbee1", "frisbee1");
    rig.cues.clear();
    rig.tap(Point{700, 120});
    EXPECT_THAT(rig.cues, testing::Contains("drop"));
    rig.stage().runFrames(12);
    // Only the queen grows tenser when the frisbee misses, and she is not here yet: the heroine is not.
    EXPECT_TRUE(clip("nolie1").shows("normal"));
    rig.tap("frisbee1");
    rig.tap("nolie1");
    EXPECT_TRUE(clip("nolie1").shows("throw_frisbee1"));

    answerSeen("b_bruno1", "bruno1");
    answerSeen("h_nolie1", "nolie1");
    ASSERT_TRUE(runUntil([&] { return asked("d_Ddad1"); }));
    const float kingInTheDoorway = sizeOf(clip("dadQueenCome"), "cast/king");
    answerSeen("d_Ddad1", "dadQueenCome");
    // He is carried at the size he had in the doorway, and his queen goes with him.
    EXPECT_NEAR(sizeOf(clip("Ddad"), "cast/king") / kingInTheDoorway, 1, 0.03);
    EXPECT_NEAR(sizeOf(clip("Ddad"), "cast/wickedQueen") / kingInTheDoorway, 1, 0.03);
    const Point kingsPlace = rig.scene().child("hitDad1").bounds().centre();
    rig.tap("hitDad1");
    EXPECT_TRUE(clip("dad1").visible());
    answerSeen("d_Dnolie1", "nolie1");
    rig.tap(Point{60, 120});  // beside the place: she stays on the finger
    rig.tap("hitNolie2");
    answerSeen("b_Dbruno1", "bruno1");
    rig.tap("hitBruno2");
    answerSeen("h_Dbruno1", "bruno2");
    rig.tap("nolie2");
    answerSeen("wq_Dqueen1", "queen1");
    rig.tap("hitQueen2");
    answerSeen("wq_Dqueen2", "queen2");
    EXPECT_EQ(rig.scene().child("hitDad1").bounds().centre(), kingsPlace);
    rig.tap("hitDad1");
    EXPECT_TRUE(clip("queen1").visible());

    answerSeen("d_Ddad2", "dad1");
    rig.tap("hitDadQueen");
    answerSeen("h_nolie2", "nolie2");
    answerSeen("h_Drose", "hitRose");
    rig.tap("nolie2");
    ASSERT_TRUE(runUntil([&] { return step.currentLevel == 3; }, 200));
    EXPECT_TRUE(step.isTaskup);

    // Every bubble is seen whole, clear of the buttons in the top corners.
    const Rect stage{0, 0, 800, 480}, scores{0, 0, 215, 58}, buttons{664, 0, 136, 72};
    for (const auto& [key, bubble] : bubbles) {
        EXPECT_EQ(bubble.intersected(stage), bubble) << key << " goes off the stage";
        EXPECT_FALSE(bubble.overlaps(scores) || bubble.overlaps(buttons)) << key << " lies under a button";
    }
}

}  // namespace
}  // namespace nolie

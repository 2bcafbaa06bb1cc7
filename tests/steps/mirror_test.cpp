#include "steps/step10/mirror.h"

#include <gmock/gmock.h>

#include <limits>

#include "common/png.h"
#include "platform/desktop/window.h"
#include "steps/scene_rig.h"

namespace nolie {
namespace {

// Each kind: how many moves over its sides put it on in full.
TEST(MakeupTest, AColourIsOnWithTheMoveThatFillsItsLastSide) {
    for (const MakeupKind& kind : kMakeupKinds) {
        SCOPED_TRACE(std::string(kind.name));
        Application putOn(kind, "color2");
        const int movesPerSide = kind.movesPerStep * kind.stepsToFull;
        for (int move = 0; move < movesPerSide; ++move) putOn.stroke(0);
        EXPECT_FLOAT_EQ(putOn.opacity(0), 1);
        // Rubbing one side on and on never finishes a kind with two.
        for (int move = 0; move < 10; ++move) putOn.stroke(0);
        EXPECT_EQ(putOn.complete(), kind.sides.size() == 1);
        for (std::size_t side = 1; side < kind.sides.size(); ++side) {
            for (int move = 1; move < movesPerSide; ++move) putOn.stroke(side);
            EXPECT_FALSE(putOn.complete());
            EXPECT_LT(putOn.opacity(side), 1);
            putOn.stroke(side);
        }
        EXPECT_TRUE(putOn.complete());
        EXPECT_GE(putOn.barFrame(), 20);
        EXPECT_LE(putOn.barFrame(), Application::kBarFrames);
    }
}

TEST(MakeupTest, OnlyWholeStepsShowAndTheBarGoesWithThem) {
    Application lipstick(*makeupKind("lipstick"), "color1");
    EXPECT_EQ(lipstick.barFrame(), 1);
    EXPECT_FALSE(lipstick.stroke(0));  // half a step
    EXPECT_FLOAT_EQ(lipstick.opacity(0), 0);
    EXPECT_TRUE(lipstick.stroke(0));
    EXPECT_FLOAT_EQ(lipstick.opacity(0), 0.1F);
    EXPECT_EQ(lipstick.barFrame(), 5);
}

class MirrorTest : public testing::Test {
protected:
    explicit MirrorTest(Canvas* canvas = nullptr) : rig(canvas) {}
    ~MirrorTest() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    void SetUp() override {
        step.currentLevel = 3;
        rig.start(step, planOfStep10(step));
        stage.runFrames(20);
        rig.tap("makeupBox");
        stage.runFrames(20);
    }
    Clip& clip(std::string_view path) { return rig.scene().clip(path); }
    Puppet& princess() { return *clip("nolie1").puppet(); }
    void openKind(std::string_view kind) {
        rig.tap(std::string("makeupBox.") + std::string(kind));
        stage.runFrames(16);
    }
    void choose(std::string_view kind, int option) {
        openKind(kind);
        rig.tap("makeUpOptions.opt" + std::to_string(option));
        stage.runFrames(1);
    }
    /// Moves to and fro within the hit area.
    void rub(std::string_view area, int moves) {
        const Rect box = rig.scene().child(area).bounds();
        for (int move = 0; move < moves; ++move) {
            stage.pointer().move({move % 2 ? box.x + 6 : box.right() - 6, box.centre().y}, 0);
            stage.runFrames(1);
        }
    }

    Step10 step;
    SceneRig rig;
    Stage& stage = rig.stage();
};

// Her moods and her closed eyes build her anew; what the child has rubbed on stays as the counts say.
TEST_F(MirrorTest, TheColourOnHerFaceFollowsTheStrokesThroughEveryPose) {
    choose("eyeshadow", 3);
    EXPECT_TRUE(clip("nolie1").shows("eyeclose"));
    rub("hitPlaceEyeshadow1", 3);
    clip("nolie1").show("normal");
    clip("nolie1").show("eyeclose");
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(princess().slotAlpha("eyeshadowL"), 0.6F);
    EXPECT_EQ(clip("progressBar").frame(), 7);
    EXPECT_EQ(princess().wearing("eyeshadowUnderL"), "default");
    rub("hitPlaceEyeshadow1", 4);
    rub("hitPlaceEyeshadow2", 5);
    EXPECT_EQ(step.eyeshadow.current, "color3");
    EXPECT_EQ(step.eyeshadow.previous, "color3");
    EXPECT_EQ(rig.runner().stage().pointer().dragged(), nullptr);
    EXPECT_FLOAT_EQ(princess().slotAlpha("eyeshadowR"), 1);
}

// Each tool touches her with its tip, at the size it lies in the tray, its handle out to the side that it
// paints (the lipstick's down past her chin), so that it lies across neither her eyes nor her face.
TEST_F(MirrorTest, EachToolTouchesWithItsTipAndItsHandleOutToTheSide) {
    for (const MakeupKind& kind : kMakeupKinds) {
        SCOPED_TRACE(std::string(kind.name));
        openKind(kind.name);
        const float trayScale = rig.scene().child("makeUpOptions.opt2.stick").puppet()->toStage().meanScale();
        rig.tap("makeUpOptions.opt2");
        stage.runFrames(1);
        Node& tool = rig.scene().child(kind.copy);
        EXPECT_NEAR(tool.puppet()->toStage().meanScale(), trayScale, 0.01F);
        for (std::size_t side = 0; side < kind.sides.size(); ++side) {
            const Point touch = rig.scene().child(kind.sides[side].hitArea).bounds().centre();
            stage.pointer().move(touch, 0);
            stage.runFrames(1);
            const Rect held = tool.bounds();
            EXPECT_TRUE(held.contains(touch)) << "the tip is where the finger is";
            const bool outLeft = kind.sides.size() > 1 && side == 0;
            EXPECT_GT(outLeft ? touch.x - held.centre().x : held.centre().x - touch.x, held.width / 4)
                << "it comes from the side, and does not hang from the finger";
        }
        for (const MakeupSide& side : kind.sides) rub(side.hitArea, 40);
        stage.runFrames(45);
        rig.tap("btnClose");
        stage.runFrames(80);
    }
}

TEST_F(MirrorTest, ANewColourShowsOverTheOldUntilItIsOnAndResetTakesItOff) {
    choose("powder", 1);
    rub("hitPlacePowder1", 10);
    rub("hitPlacePowder2", 10);
    stage.runFrames(10);
    rig.tap("makeUpOptions.opt1");  // the colour that she wears does nothing
    EXPECT_EQ(stage.pointer().dragged(), nullptr);
    rig.tap("makeUpOptions.opt4");
    rub("hitPlacePowder1", 4);
    EXPECT_EQ(princess().wearing("powderUnderL"), "color1");
    EXPECT_EQ(princess().wearing("powderL"), "color4");
    EXPECT_FLOAT_EQ(princess().slotAlpha("powderL"), 0.4F);
    rub("hitPlacePowder1", 6);
    rub("hitPlacePowder2", 10);
    EXPECT_EQ(step.powder.previous, "color4");
    rig.tap("btnReset");
    EXPECT_EQ(step.powder.current, "default");
    EXPECT_EQ(princess().wearing("powderL"), "default");
}

using Colour = std::array<int, 3>;

constexpr int kWidth = 1600, kHeight = 960;

int distance(const Colour& a, const Colour& b) {
    int sum = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) sum += std::abs(a[channel] - b[channel]);
    return sum;
}

struct HeadlessWindow {
    Window window{"test", Window::Kind::Headless};
};

/// Drawn by the real renderer; a failure leaves its pictures in the temporary folder.
class MirrorDrawnTest : public HeadlessWindow, public MirrorTest {
protected:
    MirrorDrawnTest() : MirrorTest(&window.canvas()) {}

    Image draw() {
        window.canvas().beginOffscreen(kWidth, kHeight);
        stage.paint(window.canvas());
        return window.canvas().snapshot();
    }
    static Colour pixelAt(const Image& image, Point at) {
        const int x = std::clamp(static_cast<int>(at.x * kWidth / 800), 0, kWidth - 1);
        const int y = std::clamp(static_cast<int>(at.y * kHeight / 480), 0, kHeight - 1);
        const auto* pixel = &image.pixels[4 * (y * kWidth + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }
    /// The paint on the lid of each pot of the open panel, beside its shine.
    std::vector<Colour> pots(const Image& image) {
        std::vector<Colour> colours;
        for (int option = 1; option <= 5; ++option) {
            const Node& pot = rig.scene().child("makeUpOptions.opt" + std::to_string(option) + ".box");
            colours.push_back(pixelAt(image, pot.toStage() * Point{9, -4}));
        }
        return colours;
    }
    /// Within the places that the kind is rubbed on, how many pixels lie near each pot, and nearer to it
    /// than to any other. She sways as she sits, so counts are compared, not pixels.
    std::vector<int> nearest(const Image& image, const MakeupKind& kind, const std::vector<Colour>& pots) {
        constexpr int kNear = 60;
        std::vector<int> counts(pots.size());
        for (const MakeupSide& side : kind.sides) {
            Rect area = rig.scene().child(side.hitArea).bounds();
            area.x = side.x - area.width / 2;  // where it lies while the colour goes on
            for (float y = area.y; y < area.bottom(); y += 0.5F) {
                for (float x = area.x; x < area.right(); x += 0.5F) {
                    std::vector<int> away;
                    for (const Colour& pot : pots) away.push_back(distance(pixelAt(image, {x, y}), pot));
                    const auto closest = std::ranges::min_element(away);
                    if (*closest < kNear) ++counts[closest - away.begin()];
                }
            }
        }
        return counts;
    }
    /// Puts the colour on, side by side, until it is all there, and lets her settle.
    void putOn(const MakeupKind& kind, int option) {
        rig.tap("makeUpOptions.opt" + std::to_string(option));
        stage.runFrames(1);
        for (const MakeupSide& side : kind.sides) rub(side.hitArea, 40);
        stage.runFrames(45);
    }
    void keep(const std::string& name, const Image& image) {
        writePng(testing::TempDir() + name + ".png", image);
    }
};

// What the child chooses is what goes on her face: each colour of each kind, rubbed on, is the colour of
// the pot that she picked.
TEST_F(MirrorDrawnTest, EveryColourOnHerFaceIsThatOfThePotPicked) {
    for (const MakeupKind& kind : kMakeupKinds) {
        openKind(kind.name);
        const Image bare = draw();
        const std::vector<Colour> offered = pots(bare);
        for (int option = 1; option <= 5; ++option) {
            const std::string trace = std::string(kind.name) + std::to_string(option);
            SCOPED_TRACE(trace);
            putOn(kind, option);
            ASSERT_EQ((step.*kind.colour).current, "color" + std::to_string(option));
            // Of the five pots, hers is the colour that her face gained most of; drawn three times, as she
            // may be blinking.
            const std::vector<int> before = nearest(bare, kind, offered);
            std::vector<int> gained(offered.size(), std::numeric_limits<int>::min());
            Image madeUp;
            for (int look = 0; look < 3; ++look, stage.runFrames(7)) {
                madeUp = draw();
                const std::vector<int> after = nearest(madeUp, kind, offered);
                for (std::size_t pot = 0; pot < offered.size(); ++pot)
                    gained[pot] = std::max(gained[pot], after[pot] - before[pot]);
            }
            const auto most = std::ranges::max_element(gained) - gained.begin();
            EXPECT_EQ(most + 1, option) << testing::PrintToString(gained);
            EXPECT_GT(gained[option - 1], 40) << "too little of the colour shows";
            if (HasFailure()) {
                keep(trace + "_bare", bare);
                keep(trace + "_madeUp", madeUp);
                return;
            }
            rig.tap("btnReset");
            stage.runFrames(2);
        }
        rig.tap("btnClose");
        stage.runFrames(80);
    }
}

}  // namespace
}  // namespace nolie

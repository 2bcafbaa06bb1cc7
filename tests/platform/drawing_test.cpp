// Pixel probes of the real renderer. A failed one leaves its picture in the temporary folder.

#include "common/png.h"
#include "platform/desktop/window.h"
#include "stage/colour_filter.h"
#include "stage/painting.h"
#include "stage/shape.h"
#include "stage/test_stage.h"

namespace nolie {
namespace {

constexpr const char* kArt = R"svg(
<g id="paper" data-symbol="drawing" data-crop="0 0 800 480" data-density="0.5"><rect x="-9" y="-9" width="900" height="500" fill="#FFF"/></g>
<g id="disc" data-symbol="drawing"><circle r="40" fill="#FFF"/></g>
<g id="ring" data-symbol="drawing"><circle r="150" fill="none" stroke="#00F" stroke-width="12"/></g>
<g id="hole" data-symbol="drawing"><rect data-hit="" width="50" height="50"/></g>
<g id="twice" data-symbol="drawing"><use href="#box"/><use href="#box" data-slot="second" x="50"/></g>
<g id="sky" data-symbol="drawing" data-crop="0 0 800 240"><rect width="800" height="480" fill="#00F"/></g>
<g id="dusk" data-symbol="drawing" data-crop="0 0 800 240" data-density="1"><rect width="800" height="480" fill="#F00"/></g>
<g id="hill" data-symbol="drawing"><ellipse cx="400" cy="400" rx="380" ry="120" fill="#0F0"/></g>
<g id="dim" data-symbol="drawing" data-crop="0 0 800 480" data-density="0.5"><rect width="800" height="480" fill="#000"/></g>
<g id="veil" data-symbol="drawing" data-density="1"><ellipse cx="400" cy="400" rx="380" ry="120" fill="#000"/></g>
<g id="bands" data-symbol="drawing" data-crop="0 0 800 480" data-density="0.5"><rect width="800" height="40" fill="#F00"/><rect y="420" width="800" height="60" fill="#00F" opacity=".5"/></g>
<g id="wall" data-symbol="drawing" data-crop="0 0 800 480" data-density="0.5"><rect x="-9" y="-9" width="900" height="500" fill="#FFF"/><rect x="700" y="200" width="20" height="20" fill="#EEE"/></g>
<g id="cloak" data-symbol="drawing" data-density="0.1"><rect x="-40" y="-40" width="880" height="560" fill="#000"/></g>)svg";

constexpr std::uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

class Drawn : public testing::Test {
protected:
    Drawn() {
        add("paper", {});
        whole.setKeeping(false);
    }

    Node& add(const std::string& name, Point at) {
        const auto node = t.stage.make("t/" + name);
        node->setPosition(at);
        t.stage.root().add(node);
        return *node;
    }

    /// At a size that is no multiple of the stage's, and stretched.
    Image draw() {
        window.canvas().beginOffscreen(1100, 600);
        t.stage.paint(window.canvas());
        return window.canvas().snapshot();
    }

    static std::array<int, 3> pixelAt(const Image& image, Point at) {
        const auto* pixel = &image.pixels[4 * (static_cast<int>(at.y * 600 / 480) * 1100 +
                                               static_cast<int>(at.x * 1100 / 800))];
        return {pixel[0], pixel[1], pixel[2]};
    }

    void expectPixels(const std::vector<std::pair<Point, std::uint32_t>>& probes) {
        const Image image = draw();
        for (const auto& [at, colour] : probes) {
            const auto near = [rgb = colour](int shift) {
                return testing::AllOf(testing::Ge(static_cast<int>(rgb >> shift & 255) - 3),
                                      testing::Le(static_cast<int>(rgb >> shift & 255) + 3));
            };
            EXPECT_THAT(pixelAt(image, at), testing::ElementsAre(near(16), near(8), near(0)))
                << at.x << ", " << at.y;
        }
        if (HasFailure())
            writePng(
                testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                image);
    }

    /// How far the picture that the game's canvas draws now, from what it keeps and only where the picture
    /// changed, lies from the same drawn whole by a canvas that keeps nothing. Leaves both behind if far.
    int differenceFromWhole(int width = 1100, int height = 600) {
        GlCanvas& canvas = window.canvas();
        canvas.beginOffscreen(width, height);
        t.stage.paint(canvas);
        const Image kept = canvas.snapshot();
        whole.beginOffscreen(width, height);
        t.stage.paint(whole);
        const Image drawnWhole = whole.snapshot();

        int worst = 0;
        for (std::size_t index = 0; index < kept.pixels.size(); ++index)
            worst = std::max(worst, std::abs(kept.pixels[index] - drawnWhole.pixels[index]));
        if (worst > 2) {
            writePng(testing::TempDir() + "kept.png", kept);
            writePng(testing::TempDir() + "whole.png", drawnWhole);
        }
        return worst;
    }

    /// Whether the game's canvas drew the stage's picture, which it does not where it looks as the last.
    bool drawn() {
        window.canvas().beginOffscreen(1100, 600);
        t.stage.paint(window.canvas());
        return window.canvas().flush();
    }

    /// How much of the picture was drawn again.
    double changedShare() {
        double pixels = 0;
        for (const GlCanvas::PixelBox& box : window.canvas().changed())
            pixels += static_cast<double>(box.width) * box.height;
        return pixels / (1100.0 * 600.0);
    }

    Window window{"test", Window::Kind::Headless};
    TestStage t{"", kArt, &window.canvas()};
    GlCanvas whole;
};

TEST_F(Drawn, EdgesHaveNoFringesAndNeighboursDoNotBleedIn) {
    for (const float scale : {0.13F, 0.5F, 1.0F, 2.7F}) {
        Node& disc = add("disc", {scale * 230.3F, 200.7F});
        disc.setScale(scale);
        disc.setRotation(33);
    }
    EXPECT_GE(std::ranges::min(draw().pixels), 253)
        << "white on white must stay white, out to the window's edge";
}

TEST_F(Drawn, ALargePictureIsWholeThoughItsEmptyMiddleIsSkipped) {
    add("ring", {400, 240});
    std::vector<std::pair<Point, std::uint32_t>> probes;
    for (float degrees = 0; degrees < 360; ++degrees)
        probes.emplace_back(Matrix::placement({400, 240}, degrees, 1, 1) * Point{150, 0}, kBlue);
    expectPixels(probes);
    EXPECT_EQ(t.stage.targetAt({400, 240}).name(), "paper");
}

TEST_F(Drawn, RectangularAndShapedMasks) {
    add("box", {0, 0}).setMask(&add("hole", {20, 20}));
    add("box", {200, 0}).setMask(&add("disc", {290, 50}));
    expectPixels({{{40, 40}, kRed},
                  {{80, 40}, kWhite},
                  {{40, 10}, kWhite},
                  {{270, 50}, kRed},
                  {{255, 15}, kWhite},
                  {{220, 50}, kWhite},
                  {{315, 50}, kWhite}});
}

TEST_F(Drawn, TintFadeAndFilter) {
    add("box", {0, 0}).setTint(Colour::hex(kBlue), 0.25F);
    add("twice", {200, 0}).setAlpha(0.5F);
    add("box", {400, 0}).setFilter(colourFilter({.saturation = -100}));
    add("box", {550, 0}).setFilter(colourFilter({.brightness = 100, .contrast = -100}));
    add("box", {0, 200}).setFilter(colourFilter({.hue = 180}));
    expectPixels({{{50, 50}, 0xBF0040},
                  {{220, 50}, 0xFF8080},
                  {{275, 50}, 0xFF8080},  // a puppet fades as one piece
                  {{450, 50}, 0x363636},
                  {{600, 50}, 0xE4E4E4},
                  {{50, 250}, 0x006D6D}});
}

// A picture over another in the same place is drawn with it in one pass: the sky into the next, a veil over
// the hills, at any density and whether the one beneath is opaque or not.
TEST_F(Drawn, PicturesInOnePlaceFadeIntoEachOther) {
    add("sky", {});
    add("dusk", {}).setAlpha(0.25F);
    add("hill", {});
    add("veil", {}).setAlpha(0.5F);
    expectPixels({{{400, 100}, 0x4000BF},
                  {{20, 20}, 0x4000BF},
                  {{400, 400}, 0x008000},
                  {{400, 290}, 0x008000},
                  {{100, 400}, 0x008000},
                  {{30, 300}, kWhite},
                  {{400, 260}, kWhite}});
}

// A picture that leaves most of the one beneath it bare, as a shop's floor and awning over its walls, is
// drawn with it only where it has pixels: elsewhere the one beneath is copied alone.
TEST_F(Drawn, APictureOverAnotherIsDrawnWithItOnlyWhereItHasPixels) {
    add("wall", {});
    add("bands", {});
    expectPixels({{{400, 20}, kRed}, {{400, 240}, kWhite}, {{20, 300}, kWhite}, {{400, 450}, 0x8080FF}});
    const std::vector<DrawItem>& drawn = window.canvas().lastDrawn();
    const auto paired = std::ranges::find_if(drawn, [](const DrawItem& item) { return item.under != 0; });
    ASSERT_NE(paired, drawn.end()) << "the bands are drawn with the wall";
    EXPECT_TRUE(std::ranges::any_of(drawn, [&](const DrawItem& item) {
        return item.under == 0 && item.batch.texture == paired->batch.under;
    })) << "between them the wall is drawn alone";
}

// A veil of one colour over the whole stage reads no picture: a software renderer lays a colour down in
// half the time. Where its soft edge shows, as the box's does, a picture of one colour is drawn as before.
TEST_F(Drawn, APictureOfOneColourOverAllThatItShowsIsDrawnAsThatColour) {
    add("box", {300, 200});
    add("cloak", {}).setAlpha(0.5F);
    expectPixels(
        {{{2, 2}, 0x808080}, {{797, 477}, 0x808080}, {{200, 100}, 0x808080}, {{350, 250}, 0x800000}});
    std::vector<bool> flat;
    for (const DrawItem& item : window.canvas().lastDrawn())
        flat.push_back(item.batch.program == Program::Flat);
    EXPECT_THAT(flat, testing::ElementsAre(true, false, false, true))
        << "the paper, the box's opaque middle and its edges, and the cloak";
    EXPECT_LE(differenceFromWhole(), 2);
}

TEST_F(Drawn, AGlowLiesOutsideTheShapeAndFadesAway) {
    add("box", {100, 100}).setGlow(Glow{Colour::hex(kBlue), 12, 4});
    expectPixels({{{150, 150}, kRed},
                  {{102, 150}, kRed},
                  {{98.5F, 150}, kBlue},
                  {{150, 201.5F}, kBlue},
                  {{85, 150}, kWhite}});
    EXPECT_THAT(pixelAt(draw(), {92, 150})[0], testing::AllOf(testing::Gt(40), testing::Lt(240)));
}

TEST_F(Drawn, StrokesAndFillsCanBeCopiedReparentedAndMasked) {
    const auto painting = t.stage.make<Shape>(), copy = t.stage.make<Shape>();
    painting->graphics.fill(Colour::hex(kBlue), {{300, 80}, {340, 120}, {300, 120}});
    painting->graphics.moveTo({100, 100}, Colour::hex(kRed), 20);
    painting->graphics.lineTo({200, 100});
    copy->graphics = painting->graphics;
    painting->graphics.lineTo({200, 160});
    t.stage.root().add(painting);
    t.stage.root().add(copy);

    const auto pot = t.stage.make<Node>();
    pot->setY(200);
    t.stage.root().add(pot);
    pot->add(copy);
    copy->setMask(&add("disc", {200, 310}));
    expectPixels({{{150, 107}, kRed},
                  {{150, 113}, kWhite},
                  {{93, 100}, kRed},
                  {{91, 91}, kWhite},
                  {{200, 140}, kRed},
                  {{310, 110}, kBlue},
                  {{330, 90}, kWhite},
                  {{180, 300}, kRed},
                  {{140, 300}, kWhite},
                  {{200, 335}, kWhite}});
}

TEST_F(Drawn, APaintingGrowsUnderItsMaskAndCanBeCleared) {
    const auto painting = std::make_shared<Painting>();
    const auto pot = t.stage.make<Node>();
    pot->setPosition({100, 100});
    t.stage.root().add(pot);
    const auto shown = t.stage.makePainting(painting);
    pot->add(shown);
    shown->setMask(&add("disc", {300, 150}));
    painting->begin(Colour::hex(kRed), 10, {100, 50});
    painting->extend({300, 50});
    expectPixels({{{270, 150}, kRed}, {{330, 150}, kRed}, {{230, 150}, kWhite}, {{300, 120}, kWhite}});

    // Painted on top of what the picture already holds.
    painting->begin(Colour::hex(kBlue), 10, {200, 10});
    painting->extend({200, 30});
    painting->extend({200, 80});
    expectPixels({{{270, 150}, kRed}, {{300, 150}, kBlue}, {{300, 125}, kBlue}, {{300, 100}, kWhite}});

    painting->clear();
    painting->begin(Colour::hex(kBlue), 10, {180, 50});
    expectPixels({{{270, 150}, kWhite}, {{300, 150}, kWhite}, {{280, 150}, kBlue}});
}

// A faded or tinted group whose drawings lie apart is drawn one by one, faded as the group is; one whose
// drawings overlap is faded as one, so that it does not show through itself.
TEST_F(Drawn, AFadedGroupLooksTheSameWhetherOrNotItsDrawingsOverlap) {
    const auto group = [&](Point at, float apart) {
        const auto node = t.stage.make<Node>();
        node->setPosition(at);
        for (const float x : {0.0F, apart}) {
            const auto box = t.stage.make("t/box");
            box->setX(x);
            node->add(box);
        }
        t.stage.root().add(node);
        return node;
    };
    group({50, 50}, 150)->setAlpha(0.5F);
    group({400, 50}, 50)->setAlpha(0.5F);
    const auto tinted = group({50, 250}, 150);
    tinted->setAlpha(0.8F);
    tinted->setTint(Colour::hex(kBlue), 0.5F);
    const std::uint32_t halfRed = 0xFF8080, tintedRed = 0x993399;
    expectPixels({{{100, 100}, halfRed},
                  {{250, 100}, halfRed},
                  {{425, 100}, halfRed},
                  {{475, 100}, halfRed},
                  {{525, 100}, halfRed},
                  {{100, 300}, tintedRed},
                  {{250, 300}, tintedRed}});
    EXPECT_EQ(window.canvas().madeAnew().layers, 1)
        << "only the overlapping group needs a picture of its own";
    EXPECT_LE(differenceFromWhole(), 2);
}

// What is kept between pictures (layers, halos, the still room) must never show: each picture is
// compared with the same drawn whole by a canvas that keeps nothing.
TEST_F(Drawn, PicturesDrawnFromWhatWasKeptLookAsThoseDrawnWhole) {
    std::vector<Node*> row;
    for (int column = 0; column < 6; ++column) row.push_back(&add("box", {column * 130.0F, 20}));
    Node& glowing = add("box", {100, 200});
    Node& faded = add("twice", {300, 200});
    faded.setAlpha(0.5F);
    add("box", {500, 200}).setFilter(colourFilter({.hue = 90}));
    Node& masked = add("box", {640, 200});
    Node& mask = add("disc", {690, 250});
    masked.setMask(&mask);
    const auto painting = std::make_shared<Painting>();
    const auto shown = t.stage.makePainting(painting);
    t.stage.root().add(shown);
    painting->begin(Colour::hex(kBlue), 12, {50, 400});
    Node& mover = add("disc", {0, 120});
    add("ring", {400, 300}).setAlpha(0.7F);

    // Long enough for the room to take what stands still, let go of a box when it moves, and take it again
    // once it has stood still.
    for (int picture = 0; picture < 32; ++picture) {
        // Every third picture changes nothing, and is not drawn again.
        if (picture % 3 != 2) {
            glowing.setGlow(Glow{Colour::hex(kBlue), 12, 0.5F + static_cast<float>(picture) * 0.3F});
            mover.setX(static_cast<float>(picture) * 70);
            painting->extend({50.0F + static_cast<float>(picture) * 40, 400 + 30.0F * (picture % 2)});
        }
        if (picture == 7) mask.setX(670);
        if (picture == 14) row[2]->setY(60);
        const int difference = differenceFromWhole();
        EXPECT_LE(difference, 2) << "picture " << picture;
        if (difference > 2) break;
    }
    EXPECT_GT(window.canvas().keptBytes(), 2U * 1100 * 600 * 4) << "the room and the layers are kept";
}

// Only what changed is drawn again, over what the picture still holds, and each picture must still look as
// one drawn whole: whatever changed, wherever it was before, and whatever lies above and below it.
TEST_F(Drawn, PicturesDrawnOnlyWhereTheyChangedLookAsThoseDrawnWhole) {
    for (int column = 0; column < 6; ++column) add("box", {column * 130.0F, 20});
    Node& low = add("disc", {100, 300});
    const auto high = t.stage.make("t/twice");
    high->setPosition({110, 290});
    high->setAlpha(0.6F);
    t.stage.root().add(high);
    Node& glowing = add("box", {420, 300});
    Node& fading = add("ring", {600, 300});
    fading.setAlpha(0.8F);
    Node& mover = add("disc", {40, 140});
    Node& masked = add("box", {250, 330});
    Node& mask = add("disc", {280, 360});
    masked.setMask(&mask);
    // Two crowds in opposite corners, of more small things than are joined one by one.
    std::vector<Node*> crowd;
    for (int index = 0; index < 180; ++index) {
        const Point corner = index % 2 == 0 ? Point{20, 150} : Point{660, 380};
        Node& one = add("disc", corner + Point{static_cast<float>(index / 2 % 10) * 11,
                                               static_cast<float>(index / 20) * 9});
        one.setScale(0.1F);
        crowd.push_back(&one);
    }
    ASSERT_LE(differenceFromWhole(), 2);

    struct Change {
        const char* what;
        std::function<void()> make;
        double mostDrawn;  ///< of the picture
    };
    const std::vector<Change> changes{
        {"a small thing moves a little", [&] { mover.setX(60); }, 0.05},
        {"it moves far, across the others",
         [&] {
             mover.setPosition({640, 330});
         },
         0.1},
        {"two that overlap change places", [&] { low.raise(); }, 0.1},
        {"one goes", [&] { high->remove(); }, 0.1},
        {"it comes back below the others", [&] { t.stage.root().add(high, 1); }, 0.1},
        {"a glow begins",
         [&] {
             glowing.setGlow(Glow{Colour::hex(kBlue), 12, 2});
         },
         0.1},
        {"it swells",
         [&] {
             glowing.setGlow(Glow{Colour::hex(kBlue), 12, 4});
         },
         0.1},
        {"a mask moves", [&] { mask.setX(300); }, 0.1},
        {"two things far apart change at once",
         [&] {
             mover.setX(700);
             low.setY(320);
         },
         0.1},
        {"a large picture fades", [&] { fading.setAlpha(0.4F); }, 0.35},
        {"both crowds stir",
         [&] {
             for (Node* one : crowd) one->setRotation(one->rotation() + 25);
         },
         0.15},
        {"everything moves", [&] { t.stage.root().setX(3); }, 1},
    };
    for (const Change& change : changes) {
        change.make();
        const int difference = differenceFromWhole();
        EXPECT_LE(difference, 2) << change.what;
        EXPECT_LE(changedShare(), change.mostDrawn) << change.what;
        if (difference > 2) break;
    }
    EXPECT_LE(differenceFromWhole(1000, 500), 2);
    EXPECT_THAT(window.canvas().changed(), testing::ElementsAre(GlCanvas::PixelBox{0, 0, 1000, 500}))
        << "at another size, the picture is drawn whole";
}

// A veil that comes over the screen while something moves beneath it is drawn over what the screen shows,
// and all beneath it is drawn again only where that moved or went; what lies above it is drawn over it.
TEST_F(Drawn, AVeilThatComesOverAMovingSceneLooksAsOneDrawnWhole) {
    for (int column = 0; column < 6; ++column) add("box", {column * 130.0F, 20});
    Node& mover = add("disc", {100, 300});
    Node& going = add("box", {600, 300});
    ASSERT_LE(differenceFromWhole(), 2);

    const auto dim = t.stage.make("t/dim");
    dim->setAlpha(0.5F);
    mover.setX(130);
    going.remove();
    t.stage.root().add(dim);
    Node& above = add("disc", {400, 240});
    EXPECT_LE(differenceFromWhole(), 2) << "the veil comes";
    const GlCanvas::DrawnOver& over = window.canvas().drawnOver();
    double beneath = 0;
    for (const GlCanvas::PixelBox& box : over.beneath) beneath += static_cast<double>(box.width) * box.height;
    EXPECT_FALSE(over.over.empty());
    EXPECT_LT(beneath / (1100.0 * 600.0), 0.2) << "only where the disc moved and the box went";
    EXPECT_GT(window.canvas().changed().size(), 1U) << "shown in parts, it is not taken for a picture drawn "
                                                       "whole, which the next waits a story frame after";

    for (const float alpha : {0.6F, 0.7F}) {
        dim->setAlpha(alpha);
        mover.setX(mover.x() + 30);
        above.setY(above.y() + 5);
        EXPECT_LE(differenceFromWhole(), 2) << "it darkens to " << alpha;
    }
    dim->remove();
    EXPECT_LE(differenceFromWhole(), 2) << "it goes";
}

// However many things move beneath a veil as it comes, it is laid once over what is shown, after what lies
// beneath it has been drawn again only where they moved.
TEST_F(Drawn, AVeilThatComesOverManyMovingThingsIsStillDrawnOverWhatIsShown) {
    for (int column = 0; column < 6; ++column) add("box", {column * 130.0F, 20});
    std::vector<Node*> movers;
    for (int index = 0; index < 8; ++index)
        movers.push_back(
            &add("disc", {50.0F + static_cast<float>(index) * 95, 200.0F + 30.0F * (index % 3)}));
    Node& above = add("disc", {700, 420});
    // Long enough for the room to take what stands still.
    for (int picture = 0; picture < 14; ++picture) {
        above.setY(420.0F - static_cast<float>(picture));
        ASSERT_LE(differenceFromWhole(), 2);
    }
    ASSERT_FALSE(window.canvas().madeAnew().room) << "the room is whole";

    const auto dim = t.stage.make("t/dim");
    dim->setAlpha(0.5F);
    t.stage.root().add(dim, t.stage.root().children().size() - 1);
    for (Node* mover : movers) mover->setY(mover->y() + 6);
    above.setX(690);
    EXPECT_LE(differenceFromWhole(), 2);
    const GlCanvas::DrawnOver& over = window.canvas().drawnOver();
    double beneath = 0;
    for (const GlCanvas::PixelBox& box : over.beneath) beneath += static_cast<double>(box.width) * box.height;
    EXPECT_FALSE(over.over.empty()) << "the veil is drawn over what is shown";
    EXPECT_LT(beneath / (1100.0 * 600.0), 0.2)
        << "what lies beneath it is drawn again only where things moved";
}

// A drawing that creeps by less than a pixel is shown where it was until the step would show, even in a part
// of the screen drawn again for another reason, so that no part of the screen shows it somewhere else.
TEST_F(Drawn, ADrawingThatCreepsIsDrawnAgainOnlyOnceTheStepShows) {
    Node& creeper = add("box", {100, 100});
    // Its square reach takes in the box's corner, which its round picture leaves alone.
    Node& neighbour = add("disc", {60, 60});
    GlCanvas& canvas = window.canvas();
    // The pixel on the box's left edge at its top corner, half covered, which shows any step across.
    const auto corner = [&] { return canvas.snapshot().pixels[4 * (138 * 1100 + 137) + 1]; };
    constexpr float kPixel = 800.0F / 1100;  // in points

    ASSERT_TRUE(drawn());
    const int shownAt = corner();
    creeper.setX(100 - 0.45F * kPixel);
    EXPECT_FALSE(drawn()) << "half a pixel is not worth drawing";
    neighbour.setX(62);
    EXPECT_TRUE(drawn());
    EXPECT_LT(changedShare(), 0.05);
    EXPECT_EQ(corner(), shownAt) << "the part drawn again still has the box where the rest of it is shown";

    creeper.setX(100 - 1.2F * kPixel);
    EXPECT_TRUE(drawn());
    EXPECT_NE(corner(), shownAt);
    EXPECT_LE(differenceFromWhole(), 2) << "once drawn again, it is where it is";
}

// One that creeps wholly inside a part drawn again for another reason is drawn where it now is: that costs
// nothing, and it then moves on from there with whatever moved.
TEST_F(Drawn, ADrawingThatCreepsWhollyInsideAPartDrawnAgainCatchesUp) {
    Node& ring = add("ring", {300, 240});
    Node& creeper = add("box", {250, 190});
    constexpr float kPixel = 800.0F / 1100;

    ASSERT_TRUE(drawn());
    creeper.setX(250 + 0.45F * kPixel);
    ASSERT_FALSE(drawn());
    creeper.setX(250 + 0.9F * kPixel);
    ring.setX(303);
    ASSERT_TRUE(drawn());
    EXPECT_LE(differenceFromWhole(), 2) << "the box is drawn where it is";
}

TEST_F(Drawn, APictureThatLooksAsTheLastOneIsNotDrawnAgain) {
    Node& box = add("box", {100, 100});
    GlCanvas& canvas = window.canvas();
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    box.setAlpha(0.9F);
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    EXPECT_EQ(pixelAt(canvas.snapshot(), {150, 150}), (std::array<int, 3>{255, 25, 25}))
        << "the last picture is still there";
}

// The bench draws a busy picture again to time it, and it must draw exactly what was drawn the first time: a
// backdrop that starts to creep is shown where it was, and is no more still for being drawn again.
TEST_F(Drawn, APictureDrawnAgainIsDrawnAsItWasTheFirstTime) {
    Node& paper = *t.stage.root().children().front();
    Node& mover = add("disc", {0, 120});
    GlCanvas& canvas = window.canvas();
    const auto drawPicture = [&](int picture) {
        mover.setX(static_cast<float>(picture) * 30);
        canvas.beginOffscreen(1100, 600);
        t.stage.paint(canvas);
        ASSERT_TRUE(canvas.flush());
    };
    // Still for one picture fewer than the room waits for.
    for (int picture = 0; picture < 8; ++picture) drawPicture(picture);
    paper.setX(0.3F * 800 / 1100);
    drawPicture(8);
    ASSERT_FALSE(canvas.madeAnew().room) << "the creeping paper stays out of the room";
    const std::vector<GlCanvas::PixelBox> changed = canvas.changed();

    canvas.drawAgain();
    EXPECT_FALSE(canvas.madeAnew().room);
    EXPECT_EQ(canvas.changed(), changed);
}

// A camera that comes to rest leaves the backdrop a fraction of a pixel from where it is shown. It is shown
// there from then on, and stands still there, so the room can take it.
TEST_F(Drawn, ADrawingThatStopsShortOfAStepStandsStillWhereItIsShown) {
    Node& paper = *t.stage.root().children().front();
    Node& mover = add("disc", {0, 120});
    GlCanvas& canvas = window.canvas();
    bool roomMade = false;
    for (int picture = 0; picture < 24; ++picture) {
        if (picture == 1) paper.setX(0.3F * 800 / 1100);
        mover.setX(static_cast<float>(picture) * 30);
        canvas.beginOffscreen(1100, 600);
        t.stage.paint(canvas);
        ASSERT_TRUE(canvas.flush());
        roomMade = roomMade || canvas.madeAnew().room;
    }
    EXPECT_TRUE(roomMade) << "the paper went into the room once it had stood still";
    EXPECT_LE(differenceFromWhole(), 2);
}

// A room's picture is drawn anew a band at a time, so that no one picture pays for all of it, and it is laid
// down only once it is whole; if what it holds changes before then, it is begun again.
TEST_F(Drawn, ARoomDrawnAnewIsDrawnABandAtATimeAndShownOnlyWhole) {
    std::vector<Node*> row;
    for (int column = 0; column < 6; ++column) row.push_back(&add("box", {column * 130.0F, 20}));
    Node& mover = add("disc", {0, 300});
    std::vector<double> shares;  ///< of the room drawn anew, in each picture
    for (int picture = 0; picture < 30; ++picture) {
        mover.setX(static_cast<float>(picture) * 25);
        // Two bands into the first room, a box that it holds moves.
        if (std::ranges::count_if(shares, [](double share) { return share > 0; }) == 2) row[3]->setY(40);
        ASSERT_LE(differenceFromWhole(), 2) << "picture " << picture;
        shares.push_back(window.canvas().madeAnew().roomShare);
    }
    EXPECT_GT(std::ranges::max(shares), 0.3);
    EXPECT_LT(std::ranges::max(shares), 0.34) << "in bands of a third";
    double laid = 0;
    for (const double share : shares) laid += share;
    EXPECT_NEAR(laid, 2.0 / 3 + 1, 0.01) << "the room begun again once the box had stood still";
}

// Pages are put in the canvas's order as they are unpacked; any other image is put in it as it is uploaded.
TEST_F(Drawn, PicturesKeepTheirColoursInEitherOrderOfBytes) {
    GlCanvas& canvas = window.canvas();
    const auto redIn = [](ChannelOrder order) {
        Image image{8, 8, {}, ChannelOrder::Rgba};
        for (int pixel = 0; pixel < 64; ++pixel) image.pixels.insert(image.pixels.end(), {255, 40, 0, 255});
        reorder(image, order);
        return image;
    };
    Image prepared = redIn(ChannelOrder::Rgba);
    canvas.prepare(prepared);
    for (const Image& image : {redIn(ChannelOrder::Rgba), redIn(ChannelOrder::Bgra), prepared}) {
        const auto texture = canvas.upload(image);
        const Patch patch{{0, 0, 8, 8}, {0, 0, 800, 480}};
        canvas.beginOffscreen(1100, 600);
        canvas.drawPicture(*texture, {&patch, 1}, {.opaque = true}, {}, {});
        EXPECT_EQ(pixelAt(canvas.snapshot(), {400, 240}), (std::array<int, 3>{255, 40, 0}));
    }
}

}  // namespace
}  // namespace nolie

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "steps/scene_rig.h"
#include "steps/step08/step8.h"
#include "steps/step09/chamber.h"

namespace nolie {
namespace {

// The queen's chamber is full of furniture painted in front of its walls and its rug. Unnamed scenery lets
// a press through to whatever lies beneath it, so a piece painted over the cage or the door would still
// answer, unseen, and only a child's eyes would notice: each place that the story taps, and each face,
// must lie above every piece of scenery that could cover it.

struct ChamberView {
    const char* name;
    int step;
    int subLevel;
    /// Each child to look at, with the label it is shown at ("" leaves it as the scene has it).
    std::vector<std::pair<const char*, const char*>> shown;
    /// Those of them who are the cast: their heads must show.
    std::vector<const char*> faces;
};

void PrintTo(const ChamberView& view, std::ostream* out) { *out << view.name; }

constexpr int kSamples = 12;

/// The pieces of unnamed scenery painted after the top-level child `above` that draw where it does, within
/// the upper part of its box (its head) or all of it.
std::vector<std::string> sceneryOver(const Node& scene, const Node& above, float part) {
    std::vector<std::string> over;
    const auto& children = scene.children();
    const auto self =
        std::ranges::find_if(children, [&](const auto& child) { return child.get() == &above; });
    const Rect box = above.bounds().intersected({0, 0, 800, 480});
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            const Point at{box.x + box.width * (column + 0.5F) / kSamples,
                           box.y + box.height * part * (row + 0.5F) / kSamples};
            if (!above.drawsAt(at)) continue;
            for (auto later = std::next(self); later != children.end(); ++later) {
                Node& piece = **later;
                if (!piece.name().empty() || !piece.visible() || !piece.drawsAt(at)) continue;
                const std::string what = piece.puppet() ? piece.puppet()->symbol().name : "scenery";
                over.push_back(fmt::format("{} at ({:.0f}, {:.0f})", what, at.x, at.y));
            }
        }
    }
    return over;
}

class Step8And9ChamberSceneryTest : public testing::TestWithParam<ChamberView> {};

TEST_P(Step8And9ChamberSceneryTest, NothingInTheSceneryCoversATappedPlaceOrAFace) {
    const ChamberView& view = GetParam();
    SceneRig rig;
    Step8 step8;
    Step9 step9;
    if (view.step == 8) {
        step8.currentLevel = view.subLevel;
        step8.selectedPotion = "potion1";
        rig.start(step8, step08Plan(step8));
    } else {
        step9.currentLevel = view.subLevel;
        rig.start(step9, planOfStep9(step9));
    }
    rig.stage().runFrames(12);
    Node& scene = rig.scene();
    for (const auto& [name, label] : view.shown) {
        if (*label == '\0') continue;
        Clip& clip = scene.clip(name);
        clip.setVisible(true);
        clip.show(label);
    }
    for (const auto& [name, label] : view.shown) {
        const bool face = std::ranges::find(view.faces, std::string_view(name)) != view.faces.end();
        const Node& child = scene.child(name);
        ASSERT_FALSE(child.bounds().empty()) << name << " shows nothing at " << label;
        EXPECT_THAT(sceneryOver(scene, child, face ? 0.3F : 1.0F), testing::IsEmpty())
            << name << " at " << label;
    }
    EXPECT_THAT(rig.stage().faults(), testing::IsEmpty());
}

// Each visit to the room, with the places it taps and everyone who stands in it, in a pose of theirs.
const ChamberView kViews[] = {
    {.name = "Step8FirstVisit",
     .step = 8,
     .subLevel = 3,
     .shown = {{"window", "close"},
               {"door", ""},
               {"bird_cage", "bird2"},
               {"wooden_plank", "shake_loop"},
               {"appear_from_plank", "floating_queen"},
               {"queen1", "normal"},
               {"witch1", "normal"},
               {"witch2", "normal"}},
     .faces = {"appear_from_plank", "queen1", "witch1", "witch2"}},
    {.name = "Step8SecondVisit",
     .step = 8,
     .subLevel = 5,
     .shown = {{"mirror", "normal"},
               {"witch3", "normal_potion"},
               {"queen2", "normal"},
               {"nolie1", "normal_rose1"},
               {"nolie2", "normal_rose"},
               {"nolie3", "normal"}},
     .faces = {"witch3", "queen2", "nolie1", "nolie2", "nolie3"}},
    {.name = "Step9",
     .step = 9,
     .subLevel = 2,
     .shown = {{"door", ""},
               {"mirror", "normal"},
               {"box", ""},
               {"brush", "normal"},
               {"queen1", "normal"},
               {"queen2", "normal"},
               {"queen3", "angry"},
               {"huntsman", "normal1"}},
     .faces = {"queen1", "queen2", "queen3", "huntsman"}},
};

std::string nameOfView(const testing::TestParamInfo<ChamberView>& view) { return view.param.name; }

INSTANTIATE_TEST_SUITE_P(Chamber, Step8And9ChamberSceneryTest, testing::ValuesIn(kViews), nameOfView);

}  // namespace
}  // namespace nolie

#include "menus/map_strip.h"

#include <fmt/core.h>

namespace nolie {
namespace {

struct IconPlace {
    float minY;  ///< the range in which it floats
    float maxY;
    Point hand;    ///< within the icon
    float stripX;  ///< brings the icon into view
};

// clang-format off
constexpr std::array<IconPlace, kStepCount> kPlaces{{
    {265.1F,  304.1F,  {-9.65F,  -89.05F}, 0},
    {193.5F,  232.5F,  {-33.35F, -63.8F},  0},
    {315.1F,  355.1F,  {-22.05F, -78.2F},  0},
    {165.7F,  204.7F,  {-22.05F, -78.2F},  0},
    {317.55F, 357.55F, {-23.65F, -56.55F}, 0},
    {168.15F, 208.15F, {-34.9F,  -92.7F},  -513.6F},
    {328.75F, 368.75F, {-26.65F, -84.1F},  -513.6F},
    {161.25F, 201.25F, {-22.15F, -58.4F},  -513.6F},
    {347.1F,  387.1F,  {16.4F,   -78.45F}, -840},
    {224,     263,     {-11.9F,  -82.95F}, -840},
}};
// clang-format on

constexpr FlickScroller::Window kWindow{.axis = Axis::X, .start = 0, .length = 920};
constexpr float kPanFrom = -800;
constexpr float kPanSeconds = 2;

/// Each frame nudges an icon's speed by up to this much, either way, and then damps it.
constexpr float kNudge = 0.1F;
constexpr float kDampen = 0.95F;

}  // namespace

MapStrip::MapStrip(Host& host, Scope& scope, Node& screen)
    : host_(host), scope_(scope), strip_(scope.build("map/ScrollMC")), scroller_(*strip_, kWindow) {
    screen.add(strip_);
    for (std::size_t index = 0; index < icons_.size(); ++index) {
        icons_[index].node = &strip_->child(fmt::format("step{}", index + 1));
    }
    if (host.gameData().showAutoPan) {
        // A press stops the pan for good: this visit then has no hand, and the next one pans again.
        strip_->setX(kPanFrom);
        scope.tween(*strip_, kPanSeconds).x(kWindow.start).then([this] { onPanFinish(); });
    } else {
        comeToRest();
    }
}

std::optional<int> MapStrip::stepOf(const Node& target) const {
    const auto icon =
        std::ranges::find_if(icons_, [&](const Icon& each) { return target.isWithin(*each.node); });
    if (icon == icons_.end()) return std::nullopt;
    return static_cast<int>(icon - icons_.begin()) + 1;
}

void MapStrip::onPanFinish() {
    comeToRest();
    host_.gameData().showAutoPan = false;
    host_.updateHud();
}

void MapStrip::comeToRest() {
    showHandProperly();
    scope_.onFrame([this] { animateLevel(); });
}

void MapStrip::showHandProperly() {
    const auto& played = host_.gameData().stepsPlayed;
    const auto next = static_cast<std::size_t>(std::ranges::find(played, false) - played.begin());
    if (next == played.size()) return;

    const auto hand = scope_.build("map/HandPointer");
    hand->setName("hPointer");
    hand->touchAsWhole();
    hand->setPosition(kPlaces[next].hand);
    if (next > 0) hand->mirror();
    icons_[next].node->add(hand);
    hand->playFrom(2);
    strip_->setX(kPlaces[next].stripX);
}

void MapStrip::animateLevel() {
    for (std::size_t index = 0; index < icons_.size(); ++index) {
        Icon& icon = icons_[index];
        icon.vy += (host_.stage().random().fraction() * 2 - 1) * kNudge;
        icon.node->setY(std::clamp(icon.node->y() + icon.vy, kPlaces[index].minY, kPlaces[index].maxY));
        icon.vy *= kDampen;
    }
}

}  // namespace nolie

/*
 * Moves the cloud on every frame of the scope and lets one star fall at a time. Cues on the star's
 * own clip play its sound, remove it and start the next wait.
 */
#include "menus/map_sky.h"

namespace nolie {
namespace {

constexpr float kCloudStep = 2;
constexpr float kCloudFirstX = -222;
constexpr float kCloudLastX = 1816.75F;

constexpr const char* kStar = "map/StarMC";
constexpr int kFramesBetweenStars = 300;
constexpr int kSkyWidth = 800;
constexpr float kStarY = -7.1F;

}  // namespace

MapSky::MapSky(Host& host, Scope& scope, Node& screen)
    : scope_(scope), screen_(screen), cloud_(screen.child("cloudMC")) {
    cloud_.ignoreTouch();
    scope.onFrame([this] {
        driftCloud();
        waitForStar();
    });
    scope.at(kStar, 20, [&host](Clip&) { host.playEffects("fallingStar"); });
    scope.at(kStar, 24, [this](Clip& star) {
        star.remove();
        canStar_ = true;
    });
}

void MapSky::driftCloud() {
    const float x = cloud_.x() + kCloudStep;
    // From 1815 the next step would be 1817, past the limit, so the cloud starts again at -222.
    cloud_.setX(x >= kCloudLastX ? kCloudFirstX : x);
}

void MapSky::waitForStar() {
    // Frames are not counted while a star is falling, so the 300 run from the removal of the last
    // one.
    if (!canStar_ || ++starCntr_ < kFramesBetweenStars) return;
    starCntr_ = 0;
    canStar_ = false;
    showStar();
}

void MapSky::showStar() {
    const auto star = scope_.build(kStar);
    const int x = scope_.stage().random().range(0, kSkyWidth);
    star->setPosition({static_cast<float>(x), kStarY});
    if (x >= kSkyWidth / 2) star->mirror();  // it always falls towards the middle
    star->ignoreTouch();
    screen_.add(star);
    star->playFrom(2);
}

}  // namespace nolie

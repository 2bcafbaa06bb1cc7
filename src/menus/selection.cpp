/*
 * Shows the level map and turns a tap on a step's icon into the loading of that step. A press
 * records where it began, and the release is judged by its distance from there and by the strip's
 * own count of moves. On the way out the scope ends first, because its handlers use the strip and
 * the sky.
 */
#include "menus/selection.h"

#include <fmt/core.h>

namespace nolie {
namespace {

/// How far a finger may stray, each way, and still have tapped.
constexpr int kTapMoves = 2;
constexpr float kTapDistance = 5;

// Each axis is judged by itself: a travel of 5 across and 5 down after two moves is a tap, but a
// third move rules it out.
bool isTap(Point travel, int moves) {
    return moves <= kTapMoves && std::abs(travel.x) <= kTapDistance && std::abs(travel.y) <= kTapDistance;
}

}  // namespace

Selection::Selection(Host& host) : ScreenMovie(host.stage()), host_(host), scope_(host.stage()) {
    GameStateG = ScreenState::selection;
}

void Selection::Main() {
    host_.clearGraphics1();
    host_.playEffects("selectionAmbience");
    screen_ = scope_.build("map/SelectionScreen");
    view().add(screen_);
    sky_.emplace(host_, scope_, *screen_);
    strip_.emplace(host_, scope_, *screen_);
    scope_.on(PointerAction::Press, *screen_, [this](const PointerEvent& press) { pressedAt_ = press.at; });
    scope_.on(PointerAction::Release, *screen_, [this](const PointerEvent& release) { onUp(release); });
    // Drops a click still waiting from a title button, which Welcome::show would otherwise play
    // later.
    if (host_.universalStr == "click") host_.universalStr.clear();
}

void Selection::clearGraphics() {
    host_.clearGraphics();
    scope_.end();
    strip_.reset();
    sky_.reset();
    if (screen_) std::exchange(screen_, nullptr)->remove();
}

void Selection::onUp(const PointerEvent& release) {
    // Taking the position out means that a release without a press of its own cannot count as a
    // tap.
    const auto pressedAt = std::exchange(pressedAt_, std::nullopt);
    const auto step = strip_->stepOf(release.target);
    if (!step) return;

    const std::string screen = fmt::format("Step{}", *step);
    if (pressedAt && isTap(release.at - *pressedAt, strip_->touchCnt()) && host_.hasScreen(screen)) {
        loadNextModule(screen);
    } else {
        host_.updateHud();
    }
}

void Selection::loadNextModule(std::string_view screen) {
    clearGraphics();
    host_.loadRequiredGame(screen);
}

}  // namespace nolie

// A colour on the finger is rubbed onto her face, side by side, over the colour that she wore before,
// until every side is full and the bar with it.

#include "steps/step10/mirror.h"

namespace nolie {
namespace {

constexpr float kBarShownX = 200;
constexpr float kBarHiddenX = -420;

}  // namespace

void Step10_B::pickColour(int option) {
    const std::string colour = "color" + std::to_string(option);
    MakeupColour& worn = step.*selected->colour;
    if (colour == worn.current) return;

    nolie1.show(selected->closesEyes ? "eyeclose" : "normal");
    Clip& applicator = clip(selected->copy);
    applicator.show(colour);
    Node& stick = options.child("opt" + std::to_string(option) + ".stick");
    pick(selected->copy, takenFrom(stick));  // the size that it lies in the tray
    if (selected->sides.size() > 1) comeInFrom(Side::right);
    progressBar.show(1);
    progressBar.setVisible(true);
    scope.tween(progressBar, 0.5F).x(kBarShownX);
    playEffects("stopShake");
    shake.stop();
    stick.setVisible(false);

    for (const MakeupSide& side : selected->sides) {
        layer(side).begin(worn.previous, colour);
        arm(child(side.hitArea), side.x);
    }
    worn.current = colour;
    applying.emplace(*selected, colour);
    showWornMakeup();
}

void Step10_B::rub(const PointerEvent& move) {
    if (!applying) return;
    const auto& sides = applying->kind().sides;
    for (std::size_t side = 0; side < sides.size(); ++side) {
        if (!child(sides[side].hitArea).bounds().contains(move.at)) continue;
        applying->stroke(side);
        if (sides.size() > 1) comeInFrom(side == 0 ? Side::left : Side::right);
        break;
    }
    showProgress();
    if (applying->complete()) finishKind();
}

void Step10_B::showProgress() {
    if (!applying) return;
    // Whatever her pose, what shows is what the counts say.
    const auto& sides = applying->kind().sides;
    for (std::size_t side = 0; side < sides.size(); ++side)
        layer(sides[side]).setOpacity(applying->opacity(side));
    progressBar.show(applying->barFrame());
}

void Step10_B::finishKind() {
    const MakeupKind& kind = applying->kind();
    MakeupColour& worn = step.*kind.colour;
    makeObjDisable();
    progressBar.show(1);
    progressBar.setVisible(false);
    progressBar.setX(kBarHiddenX);
    done[kind.name] = true;
    worn.previous = worn.current;
    playEffects("sparkle");
    if (kind.closesEyes) nolie1.show("twinkle");
    removeDragObject();
    for (const MakeupSide& side : kind.sides) disarm(child(side.hitArea));
    const std::string option = "opt" + std::string(worn.current.substr(std::string_view("color").size()));
    options.child(option + ".stick").setVisible(true);
    applying.reset();
    wear(kind, worn.current);
}

void Step10_B::comeInFrom(Side side) {
    // Laid out for the right of the picture, the side of the tray, the handle out past her temple or her
    // cheek; on her other side the same, mirrored.
    Node& applicator = child(applying ? applying->kind().copy : selected->copy);
    const float angle = std::abs(applicator.rotation());
    applicator.setRotation(side == Side::left ? -angle : angle);
}

FadingLayer Step10_B::layer(const MakeupSide& side) const {
    return FadingLayer(currentBaby, std::string(side.slot), std::string(side.under));
}

void Step10_B::showWornMakeup() {
    for (const MakeupKind& kind : kMakeupKinds) {
        if (applying && &applying->kind() == &kind) continue;
        wear(kind, (step.*kind.colour).current);
    }
}

void Step10_B::wear(const MakeupKind& kind, std::string_view colour) {
    for (const MakeupSide& side : kind.sides) {
        FadingLayer shown = layer(side);
        shown.begin(colour, colour);
        shown.setOpacity(1);
    }
}

}  // namespace nolie

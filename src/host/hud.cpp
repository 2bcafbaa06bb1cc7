/*
 * Builds the HUD and the corner logo, adds both to the stage's root and turns pointer events there
 * into the press look and the two actions. Press and release share one flag, so that a release
 * ends only a look that a press began. The counts are digit fields made in code and placed over
 * boxes from the layout.
 */
#include "host/hud.h"

#include "host/button_feedback.h"

namespace nolie {
namespace {

bool isMenuButton(const PointerEvent& event) { return event.name() == "btnHome" || event.name() == "btnMap"; }

}  // namespace

// The order of the fields in the header matters: `addCount` uses `scope_` and `hud_`, so both must
// be declared before the two number fields.
Hud::Hud(Stage& stage, std::function<void()> menuClicked, std::function<void()> logoClicked)
    : scope_(stage),
      hud_(stage.build("ui/hud")),
      qpLogo_(stage.build("ui/logoCorner")),
      btnMenu_(hud_->clip("btnMenu")),
      coinsTxt_(addCount("coinsTxt")),
      diamondsTxt_(addCount("diamondsTxt")) {
    Node& root = stage.root();
    root.add(hud_);
    root.add(qpLogo_);
    setVisible(false);
    setLogoVisible(false);
    hud_->child("counts").ignoreTouch();

    // By name, wherever the button lies: a screen may bring a Home or Map button of its own.
    scope_.on(PointerAction::Press, root, [this](const PointerEvent& event) {
        if (!isMenuButton(event)) return;
        pressed_ = true;
        tweenPressLook(scope_, btnMenu_, true);
    });
    // Listens on the whole root, so the look also ends when the finger has slid off the button
    // before lifting.
    scope_.on(PointerAction::Release, root, [this](const PointerEvent&) {
        if (std::exchange(pressed_, false)) tweenPressLook(scope_, btnMenu_, false);
    });
    scope_.on(PointerAction::Click, root, [action = std::move(menuClicked)](const PointerEvent& event) {
        if (isMenuButton(event)) action();
    });
    scope_.on(PointerAction::Click, *qpLogo_,
              [action = std::move(logoClicked)](const PointerEvent&) { action(); });
}

void Hud::show() {
    // A press look may still be on the button from before, so tint and scale are reset.
    btnMenu_.setTint({}, 0);
    btnMenu_.setScale(1);
    hud_->setVisible(true);
    hud_->raise();
}

void Hud::raise() {
    hud_->raise();
    raiseLogo();
}

void Hud::setCounts(const GameData& data) {
    coinsTxt_.setValue(data.Total_Coins);
    diamondsTxt_.setValue(data.Total_Diamonds);
}

/// Puts a number into the box that the layout has for it.
NumberField& Hud::addCount(const std::string& name) {
    Node& counts = hud_->child("counts");
    // The box is found by the field's name: "coinsTxt" takes the place and width of "coinsTxtBox".
    const Node& box = counts.child(name + "Box");
    const auto field = scope_.stage().make<NumberField>("ui/digit", box.localBounds().width);
    field->setName(name);
    field->setPosition(box.position());
    counts.add(field);
    return *field;
}

}  // namespace nolie

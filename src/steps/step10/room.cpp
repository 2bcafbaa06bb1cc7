// What the three visits to her room share: the room as each visit finds it, the first beat, and who is in
// play.

#include "steps/step10/room.h"

namespace nolie {
namespace {

// Sets up the room for whichever visit the saved level calls for, then starts that visit's first
// beat. The constructor fixes the visit, lays out the screen and registers the handlers of all the
// episodes, whatever the visit. From then on currentBaby and currentBunny say which instance of
// her and of Bruno is in play, and the hint channels and the drops on her follow them. The small
// helpers at the end serve carrying: what is on the finger, and how a thing looks where it is
// picked up.
constexpr std::array kHitAreas{
    "hitPlaceHead",       "hitPlaceDoor",      "hitPlacePickGlass", "hitPlaceKeepGlass", "hitPlacePickBasket",
    "hitPlaceKeepBasket", "hitPlaceHideBunny", "hitPlaceCenter",    "hitPlaceKeepBunny", "hitPlaceMakeupBox"};

}  // namespace

Step10_A::Step10_A(StepRunner& runner, Step10& state)
    : StepScene(runner, "Step10_A"),
      step(state),
      visit(state.currentLevel == 1   ? Visit::homecoming
            : state.currentLevel == 2 ? Visit::makeupBox
                                      : Visit::leaving) {
    setScreen();
    tellHiding();
    tellBasketAndGlass();
    tellMirror();
    tellDressUp();
    tellDrawer();
    tellLeaving();
}

void Step10_A::setScreen() {
    // Everyone is blanked first, and the switch below then brings back only those whom the visit
    // needs.
    blank(basket, nolie1, nolie2, bunny1, bunny2, bunny3, bunny4, bunny5, clip("mirrorbunny"));
    makeupbox1.setVisible(false);
    for (const char* area : kHitAreas) disarm(child(area));
    glass.ignoreTouch();
    wardrobe.ignoreTouch();
    drawer.ignoreTouch();
    child("panel1").ignoreTouch();
    child("panel1").setVisible(false);
    child("dressPanel").ignoreTouch();

    switch (visit) {
        case Visit::homecoming:
            doorMC.show("open");
            // She is not in the room yet, so currentBaby stays unset; Bruno gets his first pose in
            // decideFirstAction.
            currentBunny = &bunny1;
            bunny1.setVisible(true);
            glass.show("full");
            break;
        case Visit::makeupBox:
            hairbandMC.setVisible(false);
            bringOn(currentBunny, bunny4, "normal");
            bringOn(currentBaby, nolie2, "normal");
            glass.show("empty");
            break;
        case Visit::leaving:
            doorMC.show("close");
            hairbandMC.setVisible(false);
            bringOn(currentBunny, bunny4, "normal");
            bringOn(currentBaby, nolie2, "normal");
            // The saved choice of basket is itself the label to show.
            reveal(basket, step.currentBasket);
            glass.show("empty");
            break;
    }
}

void Step10_A::decideFirstAction() {
    canPick = true;
    switch (visit) {
        case Visit::homecoming: bunny1.show("comeInside"); break;
        case Visit::makeupBox: heroine.request("fr_drawer", Point{290, 165}); break;
        case Visit::leaving:
            nolie2.show("normal");
            nolie2.touchAsWhole();
            heroine.request("fr_clickMe", {280.9F, 163.7F});
            break;
    }
}

void Step10_A::onEnter() { waitInPanel(); }

void Step10_A::bringOn(Current& current, Clip& now, std::string_view label) {
    current = &now;
    reveal(now, label);
}

void Step10_A::dropOnPrincess(std::string copy, Condition condition, Beat beat) {
    // Who is current is asked when the condition is tested, not when the handler is registered, so
    // a drop does not count while nolie2 is out of play.
    onDrop(
        std::move(copy), "nolie2", condition && [this] { return currentBaby == &nolie2; }, std::move(beat));
}

bool Step10_A::carrying(std::string_view copy) const { return dragObject() && dragObject()->name() == copy; }

std::optional<TakenFrom> Step10_A::heldIn(Clip& holder, std::string_view slot) {
    const Puppet* puppet = holder.puppet();
    Node* held = puppet ? puppet->worn(slot) : nullptr;
    // No puppet or an empty slot gives no value, and the caller has to allow for that.
    if (!held) return std::nullopt;
    return takenFrom(*held);
}

TakenFrom Step10_A::pictureOn(Node& item) {
    Node* picture = &item;  // the card, and on it the picture, drawn last
    while (!picture->children().empty()) picture = picture->children().back().get();
    return takenFrom(*picture);
}

}  // namespace nolie

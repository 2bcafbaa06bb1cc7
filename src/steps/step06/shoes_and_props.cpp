// The props come down on a dropdown when the rope is pulled, and can be tried on one after another; the
// shoes come on a panel of their own, and a pair goes on where her feet are.

#include "steps/step06/dressup_room.h"

namespace nolie {

namespace {

/// The panel of shoes, out of sight and where it rests.
constexpr Point kShoesPanelAway{876.6F, 274.75F};
constexpr SlidingPanel::Slide kShoesPanelSlide{
    .shownX = 744.6F, .goneX = 900, .easeComing = Ease::QuadOut, .easeGoing = Ease::QuadOut};
/// Where a pair is put on: at her feet.
constexpr float kShoeSpotX = 400;

bool reactsToProp(const Clip& nolie) { return nolie.label().starts_with("Dprops"); }

}  // namespace

void Step6_C::tellPanels() {
    for (int number = 1; number <= 5; ++number) {
        const std::string prop = "props" + std::to_string(number);
        onTap(
            prop, [this] { return propsPannel.shows("act") && !propsClosing && !reactsToProp(nolie5); },
            [this](Clip& entry) { pickProp(entry); });
        const std::string pair = "shoes" + std::to_string(number);
        onTap(
            pair, [this] { return shoesPanel && shoesPanel->offers(); },
            [this](Clip& entry) { pickShoes(entry); });
    }
    onTap(
        "btnPropsDone", [this] { return propsPannel.shows("act") && !propsClosing; }, &Step6_C::closeProps);
    onTap(
        "btnShoesDone", [this] { return shoesPanel && shoesPanel->offers(); }, &Step6_C::closeShoes);
    script("dropdown_627").at(4, stop).at(12, stop, &Step6_C::propsPannelGone);
}

void Step6_C::lowerProps() {
    reveal(propsPannel, 2);
    propsPannel.playFrom(2);
    for (int number = 1; number <= 5; ++number)
        propsPannel.clip("pannel.props" + std::to_string(number)).show(1);
    lowerDone(child("btnPropsDone"));
    child("btnPropsDone").raise();
    child("hand1").raise();
    playEffects("pannelAppear");
}

void Step6_C::pickProp(Clip& entry) {
    if (entry.frame() != 1) return;
    pick("D" + entry.name(), takenFrom(entry.child("item")));  // the prop, not its cushion
    entry.show("blank");
    darkMC = Held<Clip>(entry, view());
    nolie5.touchAsWhole();
}

void Step6_C::closeProps() {
    Node& button = child("btnPropsDone");
    button.ignoreTouch();
    stopIdle();
    button.remove();
    propsClosing = true;
    propsPannel.playFrom("goOut");
    playEffects("pannelAppear");
    nolie5.show("normal");
    stopExpSounds();
    playEffects("stop_prop5_harp");
}

void Step6_C::propsPannelGone() {
    blank(propsPannel);
    propsPannel.remove();
    nolieAsksForShoes();
}

// Shoes are taken on the press itself.

void Step6_C::openShoes() {
    disarm(hitPlaceShoes);
    lowerDone(child("btnShoesDone"));
    Clip& panel = add("ShoesPannel_Step6", kShoesPanelAway);
    stage().giveName(panel, "shoesPannel");
    for (const char* above : {"btnShoesDone", "bubbleH", "hand1"}) child(above).raise();
    shoesPanel.emplace(scope, panel, child("btnShoesDone"), kShoesPanelSlide);
    for (int number = 1; number <= 5; ++number) panel.clip("shoes" + std::to_string(number)).show(1);
    playEffects("pannelAppear");
}

void Step6_C::pickShoes(Clip& entry) {
    if (entry.frame() != 1) return;
    pick("D" + entry.name(), takenFrom(entry.child("item")));  // the pair, not its cushion
    nolie5.touchAsWhole();
    arm(hitPlaceWearShoes, kShoeSpotX);
    darkMC = Held<Clip>(entry, view());
    entry.show("blank");
}

void Step6_C::closeShoes() {
    stopIdle();
    shoesPanel->close([this] { nolieAsksForTap(); });
    nolie5.show("normal");
    stopExpSounds();
}

}  // namespace nolie

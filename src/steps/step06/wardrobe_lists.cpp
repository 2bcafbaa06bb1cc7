// The lists of dresses, wigs and hairbands. Each slides in over the wardrobe, pans slowly the first time
// that the save record sees it, and offers five things; a tap takes one, to be carried to her. Its Done
// button rises once she has tried something on, and sends it away again.

#include "steps/step06/dressup_room.h"

namespace nolie {

const Step6_C::KindOf& Step6_C::kindOf(Kind kind) {
    static const std::array<KindOf, 5> kinds{{
        {Kind::dress, "dress", "btnDressDone", &Step6::currentDress, &GameData::SHOW_AUTOPAN_H_DRESS,
         "step06/ScrollMC_HDress_Step6", 105},
        {Kind::wig, "wig", "btnWigDone", &Step6::currentWig, &GameData::SHOW_AUTOPAN_H_WIG,
         "step06/ScrollMC_HWig_Step6", 65},
        {Kind::hairband, "hairband", "btnHairbandDone", &Step6::currentHairband,
         &GameData::SHOW_AUTOPAN_H_HAIRBAND, "step06/ScrollMC_HHairBand_Step6", 30},
        {Kind::shoes, "shoes", "btnShoesDone", &Step6::currentShoes},
        {Kind::props, "props", "btnPropsDone"},
    }};
    return kinds[static_cast<std::size_t>(kind)];
}

namespace {

/// The window of every list, over the wardrobe, and where its entries rest in it.
constexpr float kWindowTop = 92;
constexpr float kWindowLength = 368;
constexpr float kListX = 700;

}  // namespace

void Step6_C::tellLists() {
    scope.on(PointerAction::Release, view(), [this](const PointerEvent& release) { pickFromList(release); });
    for (const Kind kind : {Kind::dress, Kind::wig, Kind::hairband}) {
        onTap(
            kindOf(kind).doneButton, [this] { return list && !list->closing(); },
            [this, kind] { closeList(kind); });
    }
}

void Step6_C::openList(Kind kind) {
    const KindOf& of = kindOf(kind);
    listKind = kind;
    list.emplace(
        scope, view(),
        ListLayout{.symbol = of.list,
                   .itemPrefix = of.entry,
                   .name = std::string(of.entry) + "List",
                   .mask = "HUD",
                   .panel = "dressPannel",
                   .panelShownX = 744.6F,
                   .window = {Axis::Y, kWindowTop, kWindowLength},
                   .hidden = {875, kWindowTop - of.panFrom},
                   .shownAcross = kListX,
                   .pannedTo = kWindowTop,
                   .picksWhileSliding = true},
        story().record().*of.slowPan, [this] { return dragObject() != nullptr; },
        [this] { runner().updateSharedObject(); });
    // What the child presses next stays above the list.
    for (const char* above : {of.doneButton, "bubbleH", "hand1"}) child(above).raise();
    playEffects("pannelAppear");
    startIdle();
}

void Step6_C::pickFromList(const PointerEvent& release) {
    if (!list || dragObject() || over) return;
    // Nothing is taken during the slow pan that shows a new list, though it may be while the list slides in.
    if (!list->sliding() && story().record().*kindOf(listKind).slowPan) return;
    Clip* entry = list->take(release);
    if (!entry) return;
    if (entry->name() == "wig1") {
        entry->setVisible(false);
    } else {
        entry->show("blank");
    }
    darkMC = Held<Clip>(*entry, view());
    pick("D" + entry->name());
    nolie5.touchAsWhole();
}

void Step6_C::closeList(Kind kind) {
    Node& button = child(kindOf(kind).doneButton);
    button.ignoreTouch();
    stopIdle();
    button.remove();
    list->slideOut([this, kind] { listGone(kind); });
    playEffects("pannelAppear");
    nolie5.show("normal");
    stopExpSounds();
}

void Step6_C::listGone(Kind kind) {
    nolie5.show("normal");
    switch (kind) {
        case Kind::dress:
            wardrobe.show("close");
            heroine.request("fr_drawer1");
            break;
        case Kind::wig:
            dressingTable.setChildrenTouchable(true);
            heroine.request("fr_hairband");
            break;
        default:
            reveal(ropeMC, "fallDown");
            playEffects("rope_fall_down");
            break;
    }
}

}  // namespace nolie

/*
 * Fills in the four Step7 scenes, two of which have no deeds. The witch's scene is a plain table
 * of taps, but the pottery scene has no hints, so its fallback works out the stage of the work
 * from what is in the scene and takes one action for it. Painting is a separate deed, found by the
 * brush in the hand. The ice-cream scene mixes a table with a fallback that waits for the menu.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

// The right edge is checked as well as the bottom, so a button still coming in from the side does
// not count. Right edges up to 800 pass.
bool inView(Player& player, std::string_view button) {
    const Node* found = player.scene().find(button);
    return found && found->showing() && found->touchable() && found->bounds().bottom() <= 480 &&
           found->bounds().right() <= 800;
}

bool shows(Player& player, std::string_view path, std::string_view label) {
    const auto* clip = dynamic_cast<const Clip*>(player.scene().find(path));
    return clip && clip->shows(label);
}

/// A stroke of paint across the middle of the pot.
void paint(Player& player) {
    // Closing needs both a painting on the pot and the button in view; otherwise another stroke is
    // made.
    if (inView(player, "btnClose") && player.scene().find("pot.pot.painting")) {
        player.tap("btnClose");
        return;
    }
    const Point middle = player.scene().child("pot").bounds().centre();
    // With the middle at (400, 300) the stroke runs from (360, 280) to (440, 330), slanting down
    // to the right.
    player.finger().stroke(middle + Point{-40, -20}, middle + Point{40, 30}, 8);
    player.finger().wait(10);
}

/// The pot maker has no hand: the child chooses, rubs, fires, designs and paints as the things appear.
void makePot(Player& player) {
    // A shape counts as chosen when the list is there and the pot no longer shows "blank".
    const bool shapeChosen = player.scene().find("potList") && !shows(player, "pot", "blank");
    // The clay is rubbed once a shape is chosen or the list has gone. While the list is open and
    // the pot is blank, control falls through to the loop below, which chooses a shape first.
    if (player.scene().find("clay.hitPlaceConversion") && (shapeChosen || !player.scene().find("potList"))) {
        player.rub("clay.hitPlaceConversion");
        return;
    }
    for (const char* list : {"potList", "designList", "colorList"}) {
        if (!player.scene().find(list)) continue;
        // Only the design list is closed by its button; the other two are always chosen from.
        if (std::string_view(list) == "designList" && inView(player, "btnClose")) {
            player.tap("btnClose");
        } else {
            player.chooseFromList(list);
        }
        // An open list ends the call, so firing and the option buttons wait until no list is
        // there.
        return;
    }
    if (inView(player, "btnFire")) {
        player.tap("btnFire");
    } else if (shows(player, "designMC", "act")) {
        player.tapOneOf({"designMC", "colorMC"}, [](Clip& option) { return option.shows("act"); });
    }
}

/// Any of the three flavours, once the menu has opened.
void chooseFlavour(Player& player) {
    constexpr std::string_view kSheet = "menuPopup.popup1.popup2.popup3.";
    // The first flavour stands for the whole sheet: until it is found, the menu is taken to be
    // closed.
    if (!player.scene().find(std::string(kSheet) + "icecream1")) return;
    player.tapOneOf({std::string(kSheet) + "icecream1", std::string(kSheet) + "icecream2",
                     std::string(kSheet) + "icecream3"});
}

}  // namespace

void step07Walkthroughs(Walkthroughs& all) {
    all["Step7_A"] = {.hints = {{"fr_clickMe", tap("witch1")},
                                {"fr_closeCurtain", tap("curtain")},
                                {"fr_magicalPot", tap("magicalPot")},
                                {"fr_openCurtain", tap("curtain")},
                                {"w_pottery", tap("witch1")},
                                {"fr_wantKing", tap("witch5")},
                                {"fr_pottery", tapOneOf({"king1", "nolie1"})},
                                {"k_clickMe", tap("king2")},
                                {"w_witch1", tap("witch3")},
                                {"fr_father", tap("nolie3")}},
                      .carrying = {{"DmagicalPot", dropOn("witch1")}}};
    all["Step7_B"] = {.hints = {}, .carrying = {{"paintBrush", paint}}, .otherwise = makePot};
    all["Step7_C"] = {.hints = {}};
    all["Step7_D"] = {
        .hints = {{"w_witch1", tap("witch4")},
                  {"w_witch", tap("witch4")},
                  {"fr_icecream", tapOneOf({"nolie5", "king3"})},
                  {"fr_menuCard", tap("menuCard")},
                  {"fr_cone", tap("cone")},
                  {"fr_wantIcecream", tapOneOf({"icecream11", "icecream21", "icecream31"},
                                               [](Clip& icecream) { return !icecream.shows("blank"); })},
                  {"fr_finalClick", tap("king4")}},
        .carrying = {{"Dmenu", dropOn("nolie4")}, {"Dicecream", dropOn("nolie4")}},
        .otherwise = chooseFlavour};
}

}  // namespace nolie

/*
 * Fills in the three Step6 scenes: an empty one, the meeting with the horse and the gift, and the
 * dress-up room. Where one key can stand for several characters, the bubbles in the scene decide
 * who is tapped. The room's fallback finds the open list or panel and either tries something on or
 * closes it, while the copies that this brings into the hand are matched by generated names.
 * Nothing is remembered between calls.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

// A bubble that is absent, or is not a clip, counts as not ready.
bool ready(Player& player, std::string_view bubble) {
    const auto* clip = dynamic_cast<const Clip*>(player.scene().find(bubble));
    return clip && clip->shows("canAct");
}

/// The princess, the king and Jasmine each ask to be tapped with the same key, in a bubble of their own.
void tapWhoAsks(Player& player) {
    // The king's bubble is asked first, then Jasmine's. The princess's own is not looked at: she
    // is tapped when neither of the others is ready.
    if (ready(player, "bubbleK")) {
        player.tap("king");
    } else if (ready(player, "bubbleJ")) {
        player.tap("jasmine2");
    } else {
        player.tap("horse1.nolie");
    }
}

/// The gift is in Jasmine's hands, and then in the princess's.
void tapGift(Player& player) { player.tap("hitPlaceGift"); }

// Besides being touchable and above the 480 line, the button must be on stage, so one that is
// found but off stage does not count.
bool risen(Player& player, std::string_view button) {
    const Node* found = player.scene().find(button);
    return found && found->onStage() && found->touchable() && found->bounds().bottom() <= 480;
}

/// Tries on one thing after another, and now and then, once she has tried something, is done.
void chooseOrFinish(Player& player, std::string_view list, std::string_view done) {
    // The random draw is made only once the button has risen. Before that the turn always goes to
    // choosing, so the list cannot be closed too early.
    if (risen(player, done) && player.random().range(0, 2) == 0) {
        player.tap(done);
    } else {
        player.chooseFromList(list);
    }
}

/// Takes one of the things of a panel that are still there.
void takeFromPanel(Player& player, std::string_view panel, std::string_view prefix, std::string_view done) {
    if (risen(player, done) && player.random().range(0, 2) == 0) {
        player.tap(done);
        return;
    }
    std::vector<std::string> entries;
    // The entries are full paths: "propsPannel.pannel" and "props" give
    // "propsPannel.pannel.props1" up to "propsPannel.pannel.props5".
    for (int number = 1; number <= 5; ++number)
        entries.push_back(std::string(panel) + "." + std::string(prefix) + std::to_string(number));
    // An entry on frame 1 is still in the panel; others are not offered for tapping.
    player.tapOneOf(entries, [](Clip& entry) { return entry.frame() == 1; });
}

/// The lists and panels of the dress-up room, whichever is open.
void dressUp(Player& player) {
    const auto open = [&player](std::string_view name) {
        const Node* found = player.scene().find(name);
        return found && found->onStage();
    };
    // The first open one takes the turn and the rest are not looked at, so the order here is the
    // priority.
    if (open("dressList")) return chooseOrFinish(player, "dressList", "btnDressDone");
    if (open("wigList")) return chooseOrFinish(player, "wigList", "btnWigDone");
    if (open("hairbandList")) return chooseOrFinish(player, "hairbandList", "btnHairbandDone");
    const auto* props = dynamic_cast<const Clip*>(player.scene().find("propsPannel"));
    // Being on stage is not enough for the props panel: it must also show "act" before anything in
    // it is touched.
    if (props && props->onStage() && props->shows("act"))
        return takeFromPanel(player, "propsPannel.pannel", "props", "btnPropsDone");
    if (open("shoesPannel")) takeFromPanel(player, "shoesPannel", "shoes", "btnShoesDone");
}

}  // namespace

void step06Walkthroughs(Walkthroughs& all) {
    all["Step6_A"] = {.hints = {}};
    all["Step6_B"] = {.hints = {{"fr_clickMe", tapWhoAsks},
                                {"fr_clickMe2", tap("king")},
                                {"fr_clickOnHorse", tap("horse1")},
                                {"fr_wantNolie", tap("jasmine1")},
                                {"fr_gift", tapGift},
                                {"fr_clickOnGift", tapGift},
                                {"fr_flipMe", tap("nolie2")}},
                      .carrying = {{"Dgift", dropOn("nolie2")}}};

    Walkthrough room{.hints = {{"fr_keepFlower", tap("hitPlaceFlowerPot")},
                               {"fr_swing", tap("nolie2")},
                               {"fr_cycle", tap("nolie2")},
                               {"fr_wardrobe", tap("hitPlaceDress")},
                               {"fr_mirror", tap("dressingTable.mirror1")},
                               {"fr_comb", tap("dressingTable.drawer2")},
                               {"fr_rope", tap("ropeMC.rope")},
                               {"fr_shoes", tap("hitPlaceShoes")},
                               {"fr_clickMe", tap("nolie5")}},
                     .otherwise = dressUp};
    for (const char* copy : {"DlipBrush", "DfeatherFan", "Dmirror", "Dcomb"})
        room.carrying[copy] = dropOn("nolie5");
    // Four kinds with five numbers each give twenty names, from "Ddress1" to "Dprops5", and all of
    // them go to nolie5.
    for (const char* kind : {"dress", "wig", "hairband", "props"}) {
        for (int number = 1; number <= 5; ++number)
            room.carrying["D" + std::string(kind) + std::to_string(number)] = dropOn("nolie5");
    }
    // Shoes have a target of their own, so they stay out of the loop above.
    for (int number = 1; number <= 5; ++number)
        room.carrying["Dshoes" + std::to_string(number)] = dropOn("hitPlaceWearShoes");
    all["Step6_C"] = room;
}

}  // namespace nolie

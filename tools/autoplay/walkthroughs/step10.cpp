/*
 * Fills in the three Step10 scenes: the dressing room, the mirror and the forest. In the room a
 * fallback works through whichever panel is open, and what is taken from it is dropped on nolie2
 * or, for one copy, on her head. At the mirror the work passes between two deeds: the fallback
 * picks a kind and a colour from the box, and the copy that comes into the hand is rubbed on the
 * face. Both fallbacks look for a risen Done button before they choose anything more.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

// The bottom edge may be at 480 at most, so a button that has not come up fully is not tapped.
bool risen(Player& player, std::string_view button) {
    const Node* found = player.scene().find(button);
    return found && found->touchable() && found->bounds().bottom() <= 480;
}

// Gives five names starting at `first`: "hairband" with 2 gives hairband2 to hairband6.
std::vector<std::string> itemsOf(const std::string& prefix, int first) {
    std::vector<std::string> items;
    for (int number = first; number < first + 5; ++number) items.push_back(prefix + std::to_string(number));
    return items;
}

/// Tries a thing or two in the open panel, then closes it.
void dressUp(Player& player) {
    struct Open {
        const char* panel;
        const char* prefix;
        int first;
        const char* done;
    };
    // Each row ties a panel to its items and its own Done button. Hairbands and baskets are
    // numbered from 2, the other two from 1, so the first number is kept in the row.
    static constexpr Open kPanels[] = {{"dressList", "dress", 1, "btnDone"},
                                       {"HairbandPannel", "hairband", 2, "btnDone3"},
                                       {"ShoesPannel", "shoes", 1, "btnDone4"},
                                       {"BasketPannel", "basket", 2, "btnDone2"}};
    for (const Open& open : kPanels) {
        // A panel takes part only when its Done button is in the scene too; otherwise the next row
        // is tried.
        if (!player.scene().find(open.panel) || !player.scene().find(open.done)) continue;
        // The draw comes after the test for the button, so before it has risen the turn goes to
        // trying something on.
        if (risen(player, open.done) && player.random().range(0, 2) == 0) {
            player.tap(open.done);
        } else if (std::string_view(open.panel) == "dressList") {
            player.chooseFromList("dressList");
        } else {
            // The items are addressed inside their panel, as "ShoesPannel.shoes1" to
            // "ShoesPannel.shoes5", and blank ones are left out.
            player.tapOneOf(itemsOf(std::string(open.panel) + "." + open.prefix, open.first),
                            [](Clip& item) { return !item.shows("blank"); });
        }
        // Only the first open panel is handled in one call.
        return;
    }
}

Walkthrough room() {
    // The two hairband copies differ in their target: "Dhairband" goes to nolie2, "Dhairband11" to
    // the place on her head.
    Walkthrough room{.hints = {{"fr_corner", tap("bunny2")},
                               {"fr_center", tap("nolie1")},
                               {"fr_keepBasket", tap("hitPlacePickBasket")},
                               {"fr_water", tap("glass")},
                               {"fr_keepGlass", tap("hitPlacePickGlass")},
                               {"fr_wardrobe", tap("wardrobe")},
                               {"fr_askmirror", tap("bunny4")},
                               {"fr_nolie", tap("bunny5")},
                               {"fr_hairband", tap("bunny4")},
                               {"fr_makeupbox", tap("drawer.makeupbox")},
                               {"fr_clickMe", tap("nolie2")},
                               {"fr_bunny", tap("bunny4")},
                               {"fr_basket", tap("basket")},
                               {"fr_wannaGo", tap("nolie2")}},
                     .carrying = {{"Dglass", dropOn("nolie2")},
                                  {"Dhairband", dropOn("nolie2")},
                                  {"Dbunny", dropOn("nolie2")},
                                  {"Dshoes", dropOn("nolie2")},
                                  {"Dhairband11", dropOn("hitPlaceHead")}},
                     .otherwise = dressUp};
    // Adds "Ddress1" to "Ddress5", the copies of the five dresses that the list can give.
    for (const std::string& dress : itemsOf("Ddress", 1)) room.carrying[dress] = dropOn("nolie2");
    return room;
}

/// At the mirror: a kind from the box, a colour that she does not wear, rubbed on; Done once all are on.
void makeUp(Player& player) {
    Node& scene = player.scene();
    // risen also shows that the button exists, so its x can be read afterwards; the order of the
    // two tests matters. An x of 40 or less means it is not yet ready to tap.
    if (risen(player, "btnDone") && scene.find("btnDone")->x() > 40) {
        player.tap("btnDone");
        return;
    }
    const auto& box = scene.clip("makeupBox");
    const auto& options = scene.clip("makeUpOptions");
    // The box shows "end" when a kind can be picked, and the options show "pick" when a colour
    // can. In any other state the call does nothing and leaves the scene to move on.
    if (box.shows("end")) {
        std::vector<std::string> kinds;
        for (const char* kind : {"mascara", "eyeliner", "powder", "lipstick", "eyeshadow"}) {
            // A kind whose "T" child is visible is skipped, so "makeupBox.powderT" being visible
            // keeps powder out of the list.
            if (!scene.child(std::string("makeupBox.") + kind + "T").visible())
                kinds.push_back(std::string("makeupBox.") + kind);
        }
        // Keeps the list from being empty when all five are skipped but Done has not yet come up.
        if (kinds.empty()) kinds.push_back("makeupBox.mascara");
        player.tapOneOf(kinds);
    } else if (options.shows("pick")) {
        // A colour, or back to the box; the colour that she wears already does nothing.
        if (player.random().range(0, 2) == 0) {
            player.tap("btnClose");
        } else {
            std::vector<std::string> colours;
            for (int option = 1; option <= 5; ++option)
                colours.push_back("makeUpOptions.opt" + std::to_string(option));
            player.tapOneOf(colours);
        }
    }
}

/// Rubs one side of the face that still takes the colour.
void rubColour(Player& player) {
    for (const char* area :
         {"hitPlaceMascara1", "hitPlaceMascara2", "hitPlaceEyeliner1", "hitPlaceEyeliner2", "hitPlacePowder1",
          "hitPlacePowder2", "hitPlaceLipstick", "hitPlaceEyeshadow1", "hitPlaceEyeshadow2"}) {
        const Node* found = player.scene().find(area);
        // The coin lets a later area have its turn while an earlier one is still visible. With
        // both mascara places visible, the first is rubbed on a win; on a loss the second gets a
        // toss of its own.
        if (found && found->visible() && player.random().coin()) {
            player.rub(area);
            return;
        }
    }
    // Reached when no area is visible or each visible one lost its toss, so every call still ends
    // in one rub.
    player.rub("hitPlaceLipstick");
}

Walkthrough mirror() {
    Walkthrough mirror{.hints = {{"fr_makeupBox", tap("makeupBox")}}, .otherwise = makeUp};
    // One deed serves all five copies, because it finds the place to rub from what is visible and
    // not from what is held.
    for (const char* copy : {"Dmascara", "Deyeliner", "Dpowder", "Dlipstick", "Deyeshadow"})
        mirror.carrying[copy] = rubColour;
    return mirror;
}

Walkthrough forest() {
    return {.hints = {{"fr_clickMe", tap("nolie1")},
                      {"fr_dove", tap("dove1")},
                      {"fr_clickMe2", tap("nolie1")},
                      {"fr_clickMe3", tap("nolie1")},
                      {"fr_clickMe4", tap("nolie1")}}};
}

}  // namespace

void step10Walkthroughs(Walkthroughs& all) {
    all["Step10_A"] = room();
    all["Step10_B"] = mirror();
    all["Step10_C"] = forest();
}

}  // namespace nolie

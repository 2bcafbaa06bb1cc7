/*
 * Registers the walkthroughs for "Step3_A" and "Step3_B". Both go by hints and by what is being
 * carried, and the second also hands over to `decorate`, which keeps no state and works out its
 * next tap from the scene at each call.
 */
#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

Walkthrough bedtime() {
    return {.hints = {{"fr_blanket", tap("blanket")},
                      {"fr_pamper", tap("king2")},
                      {"fr_wannaGo", tap("king2")},
                      {"fr_clickMe", tap("vudaz")}},
            .carrying = {{"Dapple", dropOn("didudu")}}};
}

/// Decorates with the panel: a category that has no choice yet, one of its items, and back; then Done.
void decorate(Player& player) {
    Node& scene = player.scene();
    for (const char* done : {"btnDone1", "btnDone"}) {
        const Node* button = scene.find(done);
        // Finding the button is not enough, its position decides: at y 500 it is passed over, at
        // 420 it is tapped. This comes before the panel is looked at, so finishing wins over more
        // decorating.
        if (button && button->y() < 440) {
            player.tap(done);
            return;
        }
    }
    const Clip* panel = dynamic_cast<const Clip*>(scene.find("pannel"));
    // While the panel is moving, the turn passes without a tap and a later call looks again.
    if (!panel || panel->playing()) return;
    const std::string_view page = panel->label();
    if (page == "mainStuffs" || page == "mainStuffs2") {
        std::vector<std::string> open;
        for (const auto& item : panel->children()) {
            const auto* category = dynamic_cast<const Clip*>(item.get());
            // A category still on frame 1 has no choice yet. Children with one-letter names or
            // none are skipped.
            if (category && category->name().size() > 1 && category->frame() == 1)
                open.push_back(category->name());
        }
        if (!open.empty()) player.tapOneOf(open);
        return;
    }
    std::vector<std::string> plain;
    bool chosen = false;
    for (const auto& item : panel->children()) {
        const auto* button = dynamic_cast<const Clip*>(item.get());
        // On a category's page, its items are the children whose names begin with the page's own
        // label.
        if (!button || !button->name().starts_with(page)) continue;
        if (button->label() == "blank") chosen = true;
        if (button->label() == "plain") plain.push_back(button->name());
    }
    // One item at "blank" means that the choice is made, so the page is closed even if others are
    // still "plain". With neither label present, nothing is tapped.
    if (chosen) {
        player.tap("btnClose");
    } else if (!plain.empty()) {
        player.tapOneOf(plain);
    }
}

Walkthrough nursery() {
    return {.hints = {{"fr_clickMe", tap("didudu")},
                      {"fr_clickMe2", tap("didudu")},
                      {"fr_clickMe3", tap("didudu")},
                      {"fr_pickKing", tap("king2")},
                      {"fr_clickCrib", tap("hitPlaceCrib")}},
            .carrying = {{"Dhanky", rub("mirror.dust")}},
            .otherwise = decorate};
}

}  // namespace

void step03Walkthroughs(Walkthroughs& all) {
    all["Step3_A"] = bedtime();
    all["Step3_B"] = nursery();
}

}  // namespace nolie

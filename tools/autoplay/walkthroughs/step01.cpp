#include "autoplay/walkthroughs.h"

namespace nolie {
namespace {

void drawCurtains(Player& player) {
    const bool firstIsDrawn = player.scene().clip("windows.curtain1").shows("end");
    player.rub(firstIsDrawn ? "windows.curtain2" : "windows.curtain1");
}

Walkthrough bedroom() {
    return {
        .hints =
            {{"fr_keepComicBook", tap("nolie1")}, {"fr_clickNolie", tap("nolie1")},
             {"fr_lightOff", tap("lightMC")},     {"fr_blanket", tap("blanket")},
             {"fr_moveHand", rub("hitSleep")},    {"fr_clickNolie2", tap("nolie1")},
             {"fr_turnOnLight", tap("lightMC")},  {"fr_closeCurtain", drawCurtains},

             {"fr_floor", tap("nolie1")},         {"fr_tapOnVase", tap("vase")},
             {"fr_book", tap("bookMC")},          {"fr_book2", tap("numberBook")},
             {"fr_book3", tap("novelBook")},      {"fr_placeOtherBooks", tap("hitPlaceAllBook")},
             {"fr_clickNolie3", tap("nolie3")},   {"fr_floor2", tap("nolie3")},
             {"fr_nolie", tap("nolie2")},         {"fr_clickToSay", tap("nolie2")},
             {"fr_clickDidudu", tap("didudu")},   {"fr_tapOnNolie", tap("nolie2")},

             {"fr_tapOnVudaz", tap("vudaz")},     {"fr_clickBook", tap("bookMC2")},
             {"fr_clickOnBook", tap("bookMC2")},  {"fr_clickUs", tapOneOf({"nolie2", "didudu", "vudaz"})}},
        .carrying = {{"DvudazCap", dropOn("vudaz")}, {"DdiduduCap", dropOn("didudu")}}};
}

/// Taps a cap that the window shows whole, or else flicks the list towards one.
void chooseCap(Player& player) {
    const Node* list = player.scene().find("mc.ScrollMC_Cap_Step1");
    if (!list) return;
    const Rect window = player.scene().child("maskMC").bounds();
    std::vector<Node*> inView;
    float flick = 0;
    for (const auto& item : list->children()) {
        const auto* cap = dynamic_cast<const Clip*>(item.get());
        if (!cap || cap->frame() != 1) continue;
        const Rect box = cap->bounds();
        if (box.right() > window.right()) return;  // the list is sliding in
        if (box.y >= window.y && box.bottom() <= window.bottom()) inView.push_back(item.get());
        flick = box.y < window.y ? 90 : -90;
    }
    if (!inView.empty()) {
        player.tap(*player.random().pick(inView));
    } else if (flick != 0) {
        player.finger().stroke(window.centre(), window.centre() + Point{0, flick}, 5);
        player.finger().wait(20);
    }
}

}  // namespace

void step01Walkthroughs(Walkthroughs& all) {
    all["Step1_A"] = bedroom();
    all["Step1_B"] = {.hints = {}, .otherwise = chooseCap};
}

}  // namespace nolie

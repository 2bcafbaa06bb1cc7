// The princess chooses a flavour from the menu card, the child fills a cone at the machine and hands it
// to her; she finds it yummy, the king thanks the lady, and her heart charms him.

#include "steps/step07/carried.h"
#include "steps/step07/icecream_stand.h"

namespace nolie {
namespace {

/// The menu is drawn for a card on the far left, so it comes in from there.
constexpr Point kMenuOrigin{-731, 190};
const std::vector<std::string> kFlavours{"icecream1", "icecream2", "icecream3"};

}  // namespace

void Step7_D::tellTreat() {
    // A tap on either of the two lifts both: they vanish from where they stood and the single
    // carried clip Dboth stands for the pair.
    onAnyTap({"nolie5", "king3"}, heroine.asks("fr_icecream"), [this](Clip& tapped) {
        heroine.serve();
        if (&tapped == &nolie5) {
            blank(nolie5, king3);
        } else {
            nolie5.remove();
            king3.remove();
        }
        Node& place = child("hitPlaceKeepBoth");
        place.setY(375.9F);
        arm(place, 283.8F);
        hand.show(HandFrame{12});
        pick("Dboth", carnival::kAsDrawn);
    });
    // The request was already served when the pair was picked up, so the drop checks wants and not
    // asks, together with the hand frame set at that moment.
    onDrop("Dboth", "hitPlaceKeepBoth", heroine.wants("fr_icecream") && hand.at(HandFrame{12}),
           &Step7_D::pairAtStand);

    onTap("menuCard", witchHint.asks("fr_menuCard"), [this] {
        blank(menuCard);
        pick("Dmenu");
        hand.show("give_nolie4");
    });
    onDrop("Dmenu", "nolie4", witchHint.asks("fr_menuCard"), [this] {
        resetHint(witchHint);
        nolie4.show("look_witch_menu");
        king4.show("look_nolie3");
        witch4.show("which_flavor");
    });
    script("mc_witchLady_which_flavor_704")
        .at(3, say("whichFlavor"))
        .at(65, stop, &Step7_D::witchAskedWhichFlavor);
    // The popup opens in stages, each started by the end of the clip before: her open_card
    // animation adds it at menu_come, and it then passes through menu_open to menu_opened, where
    // the flavours can be tapped.
    script("_34nolie_open_menu_card_670").at(16, stop, &Step7_D::openMenuCard);
    script("Symbol175_4").at(2, cue("menuCard")).at(3, stop, [this] { menuPopup->show("menu_open"); });
    script("Symbol175copyfg_19").at(5, stop, [this] { menuPopup->show("menu_opened"); });
    script("Symbol175copyfgfg_21").at(1, stop).at(8, stop, &Step7_D::icecreamSelectionDone);
    for (const std::string& flavour : kFlavours) {
        onTap(
            flavour,
            [this] {
                // The null test has to come first, since the popup exists only between
                // openMenuCard and icecreamSelectionDone. Requiring "stop1" refuses another choice
                // once chooseFlavour has set popup1 playing from "play1".
                return menuPopup && menuPopup->shows("menu_opened") &&
                       menuPopup->clip("popup1").shows("stop1");
            },
            [this](Clip& item) { chooseFlavour(item); });
    }
    script("_34nolie_close_menuCard_677").at(9, stop, &Step7_D::nolieClosedMenu);

    onTap("cone", witchHint.asks("fr_cone"), [this] {
        cone.show(2);
        pick("Dcone");
        arm(child("hitCone"));
        hand.show("drop_cone");
    });
    onDrop("Dcone", "hitCone", witchHint.asks("fr_cone"), &Step7_D::fillCone);
    // One filling clip for each flavour, all with the same ending. Which ice cream is ready is
    // read from step.currentIcecream, not from the clip that finished.
    for (const char* filling : {"Symbol108copyet_135_1", "Symbol108copyet_135_2", "Symbol108copyet_135_3"}) {
        script(filling).at(4, cue("icecream")).at(9, stop, &Step7_D::icecreamMade);
    }

    // These are the finished ice creams, named after the flavour with a 1 added: icecream2 on the
    // menu becomes icecream21 at the machine. The carried copy takes its picture from the stored
    // flavour.
    for (const std::string& flavour : kFlavours) {
        onTap(flavour + "1", heroine.asks("fr_wantIcecream"), [this](Clip& icecream) {
            icecream.show("blank");
            currentBaby->touchAsWhole();
            clip("Dicecream").show(step.currentIcecream);
            pick("Dicecream");
        });
    }
    onDrop("Dicecream", "nolie4",
           heroine.asks("fr_wantIcecream") && Condition([this] { return currentBaby == &nolie4; }),
           &Step7_D::eatIcecream);
    // Four bites. The count goes up at frame 10, so at frame 7 it reads 0, 1, 2 and 3, and the
    // slurp is heard on the first and third. The fourth pass stops the clip and shows "yummy";
    // under a label other than "eat" the clip is not stopped here.
    script("_34nolie_eat_iceCream_660")
        .at(7,
            [this] {
                if (loopCntH % 2 == 0) playEffects("nolieSlurp");
            })
        .at(10, [this](Clip& eating) {
            ++loopCntH;
            if (!nolie4.shows("eat") || loopCntH < 4) return;
            eating.stop();
            loopCntH = 0;
            nolie4.show("yummy");
        });
    // The king goes on watching for as long as her label contains "eat", which covers both "eat"
    // and "eat1". Otherwise his clip runs on to frame 13 and he turns back to normal.
    script("dadnormal41_Step4copyhj_692")
        .at(9,
            [this](Clip& watching) {
                if (nolie4.label().find("eat") != std::string_view::npos) watching.playFrom("playA3");
            })
        .at(13, stop, holderTo("normal"));
    script("_34nolie_yummy_iceCream_663").at(6, say("soYummy")).at(36, stop, &Step7_D::finalClickOnKing);

    onTap("king4", kingHint.asks("fr_finalClick"), [this] {
        resetHint(kingHint);
        king4.show("thanku");
        witch4.show("look_nolie4");
    });
    // From here the ending runs by itself, each clip starting the next: his thanks, the lady's
    // throw, the heart's flight, his attraction and the final laugh.
    script("dadnormalD1copyfgh_690").at(3, say("kingThanku")).at(16, stop, &Step7_D::throwHeart);
    script("Symbol2copyfhfh_705")
        .at(9,
            [this] {
                reveal(heartAnim, 1);
                heartAnim.playFrom(1);
                king4.show("lookAtWitch5");
            })
        .at(17, stop, holderTo("look_at_nolie3"));
    script("Heart001_706").at(6, cue("hearts")).at(13, turns(king4, "get_attracted")).at(23, stop);
    script("dad_Step4_getting_attracted_expcopy6_326")
        .at(7, cue("kingShortLaugh"))
        .at(19, stop, &Step7_D::finalLaugh);
}

// The two are set down at the stand, in front of it, and the lady offers her menu.
void Step7_D::pairAtStand() {
    // The pair that setScreen removed is added back on top of the view, so the hand has to be
    // raised again after them. The current baby and king are switched to this pair before any
    // later request is made for them.
    hand.hide();
    view().add(share(nolie4));
    view().add(share(king4));
    clip("hand1").raise();
    currentBaby = &nolie4;
    reveal(nolie4, "normal");
    currentKing = &king4;
    reveal(king4, "normal");
    witch4.show("normal");
    witchHint.request("fr_menuCard");
    menuCard.touchAsWhole();
}

void Step7_D::witchAskedWhichFlavor() {
    nolie4.show("open_card");
    king4.show("look_nolie4");
    witch4.show("look_nolie4");
}

void Step7_D::openMenuCard() {
    // Keeps a second popup from being added while one is up, which would overwrite the only
    // pointer to the first.
    if (menuPopup) return;
    menuPopup = &add("MenuPopup", kMenuOrigin);
    menuPopup->setName("menuPopup");
    menuPopup->show("menu_come");
    menuPopup->stop();
}

void Step7_D::chooseFlavour(Clip& item) {
    step.currentIcecream = item.name();
    menuPopup->clip("popup1").playFrom("play1");
}

// The pointer is cleared as soon as the popup is removed, because the flavour guards and
// openMenuCard both test it.
void Step7_D::icecreamSelectionDone() {
    menuPopup->remove();
    menuPopup = nullptr;
    nolie4.show("close_card");
}

// The card goes back on the stand but no longer takes touches, as the flavour has been chosen; the
// cone is asked for next.
void Step7_D::nolieClosedMenu() {
    witchHint.request("fr_cone");
    reveal(menuCard, 1);
    menuCard.ignoreTouch();
    for (Clip* who : {&nolie4, &king4, &witch4}) who->show("normal");
}

// Shows the chosen ice cream at frame 2 while it fills and plays its knob, so icecream2 uses
// icecream21 and icecream21_nob. icecreamMade later moves it to frame 3 and makes it touchable.
void Step7_D::fillCone() {
    resetHint(witchHint);
    witch4.show("normal");
    readyIcecream().show(2);
    clip(step.currentIcecream + "1_nob").playFrom(2);
}

void Step7_D::icecreamMade() {
    Clip& ready = readyIcecream();
    ready.show(3);
    ready.touchAsWhole();
    // Her bubble rises over her, where the whole of it can be seen.
    heroine.bubble().setScale(1, 1);
    heroine.request("fr_wantIcecream", {440, 296});
}

void Step7_D::eatIcecream() {
    loopCntH = 0;
    resetHint(heroine);
    witchHint.serve();
    // The lady stands behind the princess: behind her counter, unless she has come before her.
    const auto& order = view().children();
    // Depth is the position among the view's children, and a later child is drawn in front. With
    // the princess at 3 and the lady at 5, the lady is put in at 3, just behind her; a lady who is
    // already behind stays where she is.
    const auto depthOf = [&order](Clip& clip) {
        return std::ranges::find(order, share(clip)) - order.begin();
    };
    if (depthOf(witch4) > depthOf(nolie4))
        view().add(share(witch4), static_cast<std::size_t>(depthOf(nolie4)));
    nolie4.show("eat");
    king4.show("look_down_iceCream");
    witch4.show("look_nolie4");
}

// The laughter holds for a pause before askForThanks returns the king and the lady to normal and
// makes the king tappable.
void Step7_D::finalClickOnKing() {
    nolie4.show("eat1");
    king4.show("laugh2");
    witch4.show("laugh");
    playEffects({"wq_laugh", "kingLaugh"});
    happyPause(king4, &Step7_D::askForThanks);
}

void Step7_D::askForThanks() {
    king4.show("normal");
    witch4.show("normal");
    kingHint.bubble().setScale(-1, 1);
    kingHint.request("fr_finalClick", {550, 130});
    king4.touchAsWhole();
}

void Step7_D::throwHeart() { witch4.show("throw_heart"); }

void Step7_D::finalLaugh() {
    king4.show("endLaugh");
    witch4.show("endLaugh");
    nolie4.show("laugh_end");
    playEffects({"laugh", "wq_laugh", "kingLaugh"});
    // The step is marked done only after the closing laugh, immediately before the level-up is
    // shown.
    happyPause(nolie4, [this] {
        step.levelupDone = true;
        showLevelUp();
    });
}

}  // namespace nolie

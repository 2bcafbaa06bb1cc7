// The nine things, three for each potion, taken from the panel in any order: a paste crushed with the
// rolling pin, half a fruit that drips, a flower that loses a petal at each tap, rose petals poured from
// the bowl, and a coconut cracked by the slingshot.

#include "steps/step08/brewing.h"

namespace nolie {

// Registers how the nine things leave the panel and end up in the potion. A thing on the panel
// answers a tap only while the choice key is wanted and the glow is blinking; the tap stops the
// glow, and the thing's own clips then carry it on. Every path ends in potionObjectsDone(), after
// the thing or the bowl has been blanked, so a new path must end there too or the brewing stays
// where it is. flowerTaps is shared by both flowers and slingShots counts the coconut's shots, so
// both go back to 0 when such a thing is taken.
void Step8_D::tellIngredients() {
    tellPaste("spinach", "pin3", "Symbol22_1_685", 26, 29, "Dspinach", "hitBowl");
    tellPaste("strawberry", "pin2", "Symbol22copyff_691", 21, 25, "Dstrawberry", "hitPot");
    tellPaste("huckleBerry", "pin1", "Symbol22copyyujf_692", 24, 26, "DhuckleBerry", "hitBowl");
    // tellPaste() starts this clip when the rolling is over. Its last beat leaves the paste lying
    // in the thing's own place on the panel and asks for it; the key has to match the one
    // tellPaste() builds from the name: "w_D" + "spinach" + "Paste".
    script("mc_spinach_paste_appear_638").at(9, stop, [this] {
        panel.clip("spinach").show("spinach_paste");
        witchNormal();
        request("w_DspinachPaste");
    });
    script("mc_strawberry_paste_appear_648").at(10, stop, [this] {
        panel.clip("strawberry").show("strawberry_paste");
        witchNormal();
        request("w_DstrawberryPaste");
    });
    script("mc_huckelberry_paste_appear_664").at(9, stop, [this] {
        panel.clip("huckleBerry").show("huckleBerry_paste");
        witchNormal();
        request("w_DhuckleBerryPaste");
    });
    // One ending for all that is poured from the bowl, the three pastes and the rose petals alike.
    // The bowl is emptied first, since the next thing may need it again.
    const Beat poured = [this] {
        blank(bowl);
        potionObjectsDone();
    };
    script("Symbol23_1_702").at(7, cue("liquid_pour")).at(20, stop, poured);
    script("Symbol23copyhh_706").at(7, cue("liquid_pour")).at(23, stop, poured);
    script("Symbol23copyhhghg_712").at(7, cue("liquid_pour")).at(20, stop, poured);

    // The halves of an orange and of a tomato drip into the pot.
    onTap(
        "orange", wants("w_random1") && [this] { return glow.blinking(); },
        [this] {
            takeFromPanel("orange");
            reveal(clip("halfOrange"), "stop1");
            clip("halfOrange").touchAsWhole();
            request("w_Dorange");
        });
    whenReady("w_Dorange", [this] { hand.show("click_orange"); });
    onTap("halfOrange", asks("w_Dorange"), [this] {
        resetHint();
        witchNormal();
        clip("halfOrange").playFrom("play1");
        // The wanted key moves on at once, not when the dripping ends, so another tap on the half
        // no longer answers to "w_Dorange". The panel stays shut meanwhile because its things also
        // need the blinking glow, which takeFromPanel() stopped.
        expect(choiceKey());
    });
    script("mc_orangehalf_693")
        .at(1, stop)
        .at(2, stop)
        .at(10, cue("drop_dropping"))
        .at(16, cue("drop_dropping"))
        .at(27, cue("drop_dropping"))
        .at(40, cue("drop_dropping"))
        .at(48, stop,
            [this] {
                witchNormal();
                blank(clip("halfOrange"));
                clip("halfOrange").remove();
                potionObjectsDone();
            })
        .at(49, stop);
    onTap(
        "tomato", wants("w_random2") && [this] { return glow.blinking(); },
        [this] {
            takeFromPanel("tomato");
            reveal(clip("halfTomato"), "stop1");
            clip("halfTomato").touchAsWhole();
            request("w_tomato");
        });
    whenReady("w_tomato", [this] { hand.show("click_tomato"); });
    onTap("halfTomato", asks("w_tomato"), [this] {
        resetHint();
        witchNormal();
        clip("halfTomato").playFrom("play1");
        expect(choiceKey());
    });
    script("MC_HALFTOMATO_694")
        .at(1, stop)
        .at(2, stop)
        .at(6, cue("drop_dropping"))
        .at(16, cue("drop_dropping"))
        .at(35, stop,
            [this] {
                witchNormal();
                blank(clip("halfTomato"));
                clip("halfTomato").remove();
                potionObjectsDone();
            })
        .at(36, stop);

    // The rose's petals are poured from the bowl at once.
    onTap(
        "rose", wants("w_random2") && [this] { return glow.blinking(); },
        [this] {
            takeFromPanel("rose");
            reveal(bowl, "rose");
        });
    script("mc_bowl_rose_705").at(18, stop, poured);

    // The lavender loses five petals, and the orchid six, one at each tap.
    onTap(
        "flower", wants("w_random1") && [this] { return glow.blinking(); },
        [this] {
            takeFromPanel("flower");
            Clip& flower = clip("lavenderFlower");
            reveal(flower, "stop1");
            flower.touchAsWhole();
            // No new key is requested for a flower: the count of taps and the flower's visibility
            // decide whether it answers.
            flowerTaps = 0;
            hand.show("click_flower");
        });
    // From the fifth tap on the flower refuses further taps, while the petal that ends the count
    // is still falling.
    onTap(
        "lavenderFlower", [this] { return flowerTaps < 5 && clip("lavenderFlower").visible(); },
        [this] { flowerTapped(clip("lavenderFlower"), 5); });
    onTap(
        "orchid", wants("w_random3") && [this] { return glow.blinking(); },
        [this] {
            takeFromPanel("orchid");
            Clip& flower = clip("orchidFlower");
            reveal(flower, "stop1");
            flower.touchAsWhole();
            flowerTaps = 0;
            hand.show("click_orchid");
        });
    onTap(
        "orchidFlower", [this] { return flowerTaps < 6 && clip("orchidFlower").visible(); },
        [this] { flowerTapped(clip("orchidFlower"), 6); });
    // The petals are separate clips numbered from 1, and the numbers must reach the same 5 and 6
    // that the taps are counted to. The end of a fall, not the tap, brings back the hand or
    // finishes the flower.
    for (int petal = 1; petal <= 5; ++petal)
        script("lavenderPetal_684_" + std::to_string(petal)).at(10, stop, &Step8_D::flowerPetalFall);
    for (int petal = 1; petal <= 6; ++petal)
        script("orchidPetal_13_" + std::to_string(petal)).at(11, stop, &Step8_D::flowerPetalFall);

    // Three shots of the slingshot crack the coconut, and its milk pours.
    onTap(
        "coconut", wants("w_random3") && [this] { return glow.blinking(); },
        [this] {
            takeFromPanel("coconut");
            reveal(clip("coconutSling"), "stop1");
            slingShots = 0;
            request("w_sling1");
        });
    for (const char* key : {"w_sling1", "w_sling2", "w_sling3"})
        whenReady(key, [this] { clip("coconutSling.sling").show("sling"); });
    // One swipe serves all three shots, whichever of their keys is being asked. It is ignored
    // while something is being dragged, so that a drag across the sling does not fire it.
    onSwipe(
        "swipeSling1", "swipeSling2",
        (asks("w_sling1") || asks("w_sling2") || asks("w_sling3")) && [this] { return !dragObject(); },
        [this] {
            resetHint();
            witchNormal();
            clip("coconutSling.sling").show("play1");
            ++slingShots;
            // The count has already gone up here: after the first shot 1 gives "w_sling2", after
            // the second 2 gives "w_sling3", and after the third the choice key is wanted again.
            // The next shot is expected now but asked when the sling clip has come to rest.
            expect(slingShots < 3 ? "w_sling" + std::to_string(slingShots + 1) : choiceKey());
        });
    // The coconut moves on one frame at frame 16, while the sling is still playing. After the
    // third shot nothing more is asked here, and the coconut's own clips below lead to the end.
    script("mc_slingshotcopyghgh_8_724")
        .at(16, [this] { clip("coconutSling.coconut").nextFrame(); })
        .at(19, stop, [this] {
            clip("coconutSling.sling").show(1);
            if (slingShots < 3) request("w_sling" + std::to_string(slingShots + 1));
        });
    script("Symbol36_717").at(2, cue("liquid_pour")).at(17, stop, [this] {
        clip("coconutSling.coconut").nextFrame();
    });
    script("Symbol50_720").at(10, stop, [this] {
        playEffects("stop_liquid_pour");
        witchNormal();
        blank(clip("coconutSling"));
        clip("coconutSling").remove();
        potionObjectsDone();
    });
}

// A thing crushed with the rolling pin, and its paste carried to the bowl or the pot.
void Step8_D::tellPaste(const std::string& item, const std::string& pin, const std::string& pinClip,
                        int crushStop, int rolled, const std::string& copy, const std::string& target) {
    // The pins are numbered against the order of their keys: "pin3" gives "w_movePin1", "pin2"
    // gives "w_movePin2" and "pin1" gives "w_movePin3".
    const std::string key = "w_D" + item + "Paste";
    const std::string pinKey = "w_movePin" + std::string(pin == "pin3" ? "1" : pin == "pin2" ? "2" : "3");
    onTap(
        item, wants(choiceKey()) && [this] { return glow.blinking(); },
        [this, item, pin, pinKey] {
            // takeFromPanel() is not used here, because it would also check whether the panel can
            // leave. If this were the last thing, its place would be blank at that moment, and the
            // panel would go before the paste could come back to it.
            glow.stop();
            std::erase(objArray, item);
            panel.clip(item).show("blank");
            reveal(clip(pin), "play1");
            clip(pin).playFrom("play1");
            playEffects({"swish", "stopFire", "stopBoilingSound"});
            expect(pinKey);  // asked once the pin has come
        });
    script(pinClip)
        .at(1, stop)
        .at(6, stop,
            [this, pinKey] {
                witchNormal();
                request(pinKey);
            })
        .at(crushStop, cue("stop_vegi_crush"))
        .at(rolled, stop, [this, pin, item] {
            // The fire and the boiling were silenced when the pin came, and are heard again now
            // that the rolling is done.
            playEffects({"fire", "boiling_sound"});
            blank(clip(pin));
            clip(pin).remove();
            witchNormal();
            panel.clip(item).show(item + "_paste_appear");
            playEffects("sparkle");
        });
    onSwipe(
        "swipePin1", "swipePin2", asks(pinKey) && [this] { return !dragObject(); },
        [this, pin] {
            resetHint();
            witchNormal();
            clip(pin).playFrom("play2");
            playEffects("vegi_crush");
        });
    // The same panel clip has two taps, told apart by their keys: the choice key takes the raw
    // thing, and this one picks up its paste.
    onTap(item, asks(key), [this, item, copy, target] {
        takeUp(panel.clip(item), copy);
        arm(child(target));
        // The hand points where the paste goes: the strawberry's goes straight into the pot.
        hand.show(target == "hitPot" ? "drop_pot" : "drop_bowl");
        // This makes up for the check left out at the first tap. It comes after takeUp(), so that
        // it sees the place as the pick-up leaves it.
        panelExitIfEmpty();
    });
    // Whether the target is the bowl or the pot, the bowl shows the pouring, and the clip inside
    // it reports the end through the shared beat in tellIngredients().
    onDrop(copy, target, wants(key), [this, item] {
        resetHint();
        witchNormal();
        reveal(bowl, item);
        expect(choiceKey());
    });
}

void Step8_D::takeFromPanel(const std::string& item) {
    glow.stop();
    std::erase(objArray, item);
    panel.clip(item).show("blank");
    panelExitIfEmpty();
}

void Step8_D::panelExitIfEmpty() {
    // The flag lets the panel leave once; later calls find the list empty again and must not
    // replay the exit.
    if (!objArray.empty() || panelGone) return;
    // A paste that is still being made keeps the panel until it is picked up.
    for (const char* paste : {"spinach", "strawberry", "huckleBerry"}) {
        // The list alone is not enough, as a paste's name is erased at its first tap. A name that
        // the panel does not hold is passed over.
        if (const Node* item = panel.find(paste); item && !dynamic_cast<const Clip*>(item)->shows("blank"))
            return;
    }
    panelGone = true;
    panel.show("disappear_panel");
    playEffects("pannelAppear");
}

void Step8_D::flowerTapped(Clip& flower, int petals) {
    hand.hide();
    flower.nextFrame();
    // On the last tap the choice key is wanted again, but the flower is finished later, by the
    // fall of its petal.
    if (++flowerTaps == petals) expect(choiceKey());
}

void Step8_D::flowerPetalFall() {
    witchNormal();
    // Whichever flower is visible is the one in play, so this must be read before the flower is
    // blanked. With the lavender, a fall after three taps gives 3 < 5 and the hand returns; after
    // five the flower is done.
    const bool lavender = clip("lavenderFlower").visible();
    const int petals = lavender ? 5 : 6;
    if (flowerTaps < petals) {
        hand.show(lavender ? "click_flower" : "click_orchid");
        return;
    }
    Clip& flower = clip(lavender ? "lavenderFlower" : "orchidFlower");
    flowerTaps = 0;
    blank(flower);
    potionObjectsDone();
}

}  // namespace nolie

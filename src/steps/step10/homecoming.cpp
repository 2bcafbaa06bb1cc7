// Bruno hops in and is hidden behind the armchair. She comes home with her basket, looks for him, puts
// the basket away and drinks a glass of water; out he jumps and splashes her. The glass goes back, and she
// wants a dry dress.

#include "steps/step10/room.h"

namespace nolie {

void Step10_A::tellHiding() {
    script("Bc_Rabbit_Jump_64").at(9, cue("bruno_jump")).at(12, stop, &Step10_A::bunnyCameInside);

    onTap("bunny2", bunnyHint.asks("fr_corner"), [this] {
        blank(bunny2);
        bunny2.remove();
        resetHint(bunnyHint);
        // While he is on the finger there is no Bruno in the room, so code that tests currentBunny
        // passes him by. The drop puts bunny3 in his place.
        currentBunny = nullptr;
        pick("Dbunny", "hitPlaceHideBunny", HandFrame{2});
    });
    // Only the key: the bubble went when he was picked up.
    onDrop("Dbunny", "hitPlaceHideBunny", bunnyHint.wants("fr_corner") && hand.at(HandFrame{2}), [this] {
        hand.hide();
        // His hiding and her coming home are one step: she enters as soon as he is behind the
        // armchair.
        bringOn(currentBunny, bunny3, "normal");
        bringOn(currentBaby, nolie1, "comeInside");
    });
    script("comein_372").at(2, cue("appear")).at(7, stop, &Step10_A::nolieCameInside);

    onTap("nolie1", heroine.asks("fr_center"), [this] {
        blank(nolie1);
        nolie1.remove();
        resetHint(heroine);
        currentBaby = nullptr;
        pick("Dnolie", "hitPlaceCenter", HandFrame{3});
    });
    onDrop("Dnolie", "hitPlaceCenter", heroine.wants("fr_center") && hand.at(HandFrame{3}), [this] {
        hand.hide();
        bringOn(currentBaby, nolie2, "searching");
        // She now stands in the middle, away from the door where her first bubble was placed. The
        // later requests in this file give no position of their own.
        heroine.bubble().setPosition(kBubbleInRoom);
    });
}

// Bruno is a new clip in each place, and the old one is removed: bunny1 hops in, bunny2 asks to be
// hidden, bunny3 hides, bunny4 comes out again.
void Step10_A::bunnyCameInside() {
    blank(bunny1);
    bunny1.remove();
    bringOn(currentBunny, bunny2, "normal");
    bunny2.touchAsWhole();
    bunnyHint.request("fr_corner", {319.95F, 309.85F});
}

void Step10_A::nolieCameInside() {
    doorMC.show("close");
    playEffects("doorClose");
    nolie1.show("normal_basket");
    heroine.request("fr_center", {207, 163.2F});
    nolie1.touchAsWhole();
}

void Step10_A::tellBasketAndGlass() {
    script("nol_liravelFrontcopyfhff_232").at(5, cue("lvExp1")).at(30, stop, holderTo("whereAreYou"));
    // Frames 6 to 40 repeat until three passes are counted; then the clip runs on to 44, where she
    // asks about the basket.
    script("nol_liravelFrontcopyuyu_236")
        .at(5, say("hiding"))
        .at(40, afterPasses(loopCntLR, 3, {}, playFrom(6)))
        .at(44, stop, &Step10_A::nolieAskToKeepBasket);

    // The basket from her hand to the bench; she stays waiting for it until it is there.
    onTap("hitPlacePickBasket", heroine.asks("fr_keepBasket"), [this] {
        disarm(child("hitPlacePickBasket"));
        // Taken while she still holds the basket, since the "normal" picture on the next line
        // replaces the one it is read from.
        const auto basketInHand = heldIn(nolie2, "holdR");
        nolie2.show("normal");
        heroine.reassure();
        pick("Dbasket", "hitPlaceKeepBasket", HandFrame{4}, basketInHand);
    });
    // Here asks is right, where the drops of Bruno and of herself use wants: the hint was not
    // reset at the pick-up, so she is still asking until the basket lands.
    onDrop("Dbasket", "hitPlaceKeepBasket", heroine.asks("fr_keepBasket") && hand.at(HandFrame{4}), [this] {
        resetHint(heroine);
        nolie2.show("thirsty");
        reveal(basket, "default");
    });
    script("nol_liravelFrontcopygj_242").at(11, say("lvThirsty")).at(23, stop, &Step10_A::nolieAskForWater);

    // The glass to her lips; then Bruno jumps out at her.
    onTap("glass", heroine.asks("fr_water"), [this] {
        glass.setVisible(false);
        // The same copy carries the glass both ways, so its label is set before each pick: "full"
        // to her lips, "empty" on the way back.
        clip("Dglass").show("full");
        pick("Dglass").ignoreTouch();
        nolie2.touchAsWhole();
    });
    dropOnPrincess("Dglass", heroine.asks("fr_water"), [this] {
        loopCntH = 0;
        resetHint(heroine);
        nolie2.show("drink");
        // She drinks and he starts out at the same moment, so the splash in her clip meets his
        // jump.
        if (currentBunny) currentBunny->show("comeOut");
    });
    script("Bc_Rabbit_Jumpcopy3_67")
        .at(9, cue("bruno_jump"))
        .at(22, cue("bruno_jump"))
        .at(25, stop, &Step10_A::bunnyCameOut);
    script("nol_liravelFrontcopyuhkh_248")
        .at(10, cue("waterDrop"))
        .at(12,
            [this] {
                // Set in the middle of her clip and then drawn at once by refreshLooks. It lasts
                // until a dress from the wardrobe is dropped on her.
                step.wet = true;
                nolie2.refreshLooks();
            })
        .at(14, say("lvOww"))
        .at(22, stop, &Step10_A::nolieAskToKeepGlass);

    onTap("hitPlacePickGlass", heroine.asks("fr_keepGlass"), [this] {
        disarm(child("hitPlacePickGlass"));
        clip("Dglass").show("empty");
        // heldIn is evaluated as an argument, so the glass is still found in her hand; the change
        // to "normal_water" has to come after.
        pick("Dglass", "hitPlaceKeepGlass", HandFrame{5}, heldIn(nolie2, "holdR"));
        nolie2.show("normal_water");
        heroine.reassure();
    });
    onDrop("Dglass", "hitPlaceKeepGlass", heroine.asks("fr_keepGlass") && hand.at(HandFrame{5}), [this] {
        resetHint(heroine);
        nolie2.show("naughty");
        reveal(glass, "empty");
    });
    script("nol_liravelFrontcopyfhfh_269").at(3, say("naughtyBunny")).at(42, stop, holderTo("lookAtHerself"));
    script("nol_liravelFrontcopy2_271").at(3, say("lvExp2")).at(15, stop, holderTo("dressMeUp"));
    // Frames 4 to 32 play twice, then the clip goes on to 35 and she asks for the wardrobe.
    script("nol_liravelFrontcopy4_273")
        .at(3, say("chooseDress"))
        .at(32, afterPasses(loopCntLR, 2, {}, playFrom(4)))
        .at(35, stop, &Step10_A::nolieAskForWardrobe);

    onTap("wardrobe", heroine.asks("fr_wardrobe"), [this] {
        // nolieAskForWardrobe made it touchable, and one tap is enough: the list opens over the
        // room now.
        wardrobe.ignoreTouch();
        resetHint(heroine);
        nolie2.show("normal_water");
        openDressList();
    });
}

void Step10_A::nolieAskToKeepBasket() {
    nolie2.show("normal_basket");
    heroine.request("fr_keepBasket");
    // The spot on her hand is armed just for this request, and the tap disarms it again, so the
    // basket cannot be picked twice.
    arm(child("hitPlacePickBasket"));
}

void Step10_A::nolieAskForWater() {
    nolie2.show("normal");
    heroine.request("fr_water");
    glass.touchAsWhole();
}

void Step10_A::bunnyCameOut() {
    blank(bunny3);
    bunny3.remove();
    // This is the Bruno who stays for the dressing: he asks for the mirror later and carries the
    // hairband.
    bringOn(currentBunny, bunny4, "normal");
}

void Step10_A::nolieAskToKeepGlass() {
    nolie2.show("tense_glass");
    heroine.request("fr_keepGlass");
    arm(child("hitPlacePickGlass"));
}

void Step10_A::nolieAskForWardrobe() {
    playEffects("stoplvExp2");
    nolie2.show("normal_water");
    heroine.request("fr_wardrobe");
    wardrobe.touchAsWhole();
}

}  // namespace nolie

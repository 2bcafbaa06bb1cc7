// In her new dress she wants something for her hair: Bruno hops up to the mirror, fetches the hairband
// and is carried back to her; then she asks for the hairband, and the hairband panel opens.

#include "steps/step10/room.h"

namespace nolie {

void Step10_A::tellMirror() {
    onTap("bunny4", bunnyHint.asks("fr_askmirror"), [this] {
        resetHint(bunnyHint);
        if (bunny4.parent() && !bunny4.shows("blank")) bunny4.show("goOnMirror");
    });
    script("Bc_Rabbit_Jumpcopy4_76")
        .at(7, cue("bruno_jump"))
        .at(22, cue("bruno_jump"))
        .at(26, stop, &Step10_A::bunnyReachedOnMirror);
    script("Mc_rabbit_lookingcopygj_68").at(16, stop, &Step10_A::bunnyAskNolie, holderTo("normal_hairband"));

    onTap("bunny5", bunnyHint.asks("fr_nolie"), [this] {
        resetHint(bunnyHint);
        blank(bunny5);
        bunny5.remove();
        currentBunny = nullptr;
        pick("Dbunny2", "hitPlaceKeepBunny", HandFrame{7});
    });
    onDrop("Dbunny2", "hitPlaceKeepBunny", bunnyHint.wants("fr_nolie") && hand.at(HandFrame{7}), [this] {
        resetHint(bunnyHint);
        bringOn(currentBunny, bunny4, "normal_hairband");
        nolie2.show("surprised");
    });
    script("nol_liravelFrontcopy6_274").at(4, say("lvSurprised")).at(24, stop, holderTo("cute"));
    script("nol_liravelFrontcopygjg_276")
        .at(3, say("lvAww"))
        .at(24, say("lvSoCute"))
        .at(50, stop, &Step10_A::nolieAskForHairband);

    // The hairband from his paws onto her head.
    onTap("bunny4", heroine.asks("fr_hairband"), [this] {
        const auto inHisPaws = heldIn(bunny4, "hug");
        bunny4.show("normal");
        pick("Dhairband", inHisPaws);
        nolie2.touchAsWhole();
    });
    dropOnPrincess("Dhairband", heroine.asks("fr_hairband"), [this] {
        loopCntH = 0;
        resetHint(heroine);
        step.currentHairband = kFetchedHairband;  // she wears it while the panel offers the others
        nolie2.show("normal");
        nolie2.refreshLooks();
        openPanel(hairbands);
    });
}

void Step10_A::bunnyAskForMirror() {
    canPick = true;
    bunny4.touchAsWhole();
    bunnyHint.request("fr_askmirror", {400, 358});
}

void Step10_A::bunnyReachedOnMirror() {
    blank(bunny4);
    bringOn(currentBunny, bunny5, "pickHairband");
    hairbandMC.setVisible(false);
}

void Step10_A::bunnyAskNolie() {
    bunnyHint.request("fr_nolie", {620, 248});
    bunny5.touchAsWhole();
}

void Step10_A::nolieAskForHairband() {
    nolie2.show("normal");
    heroine.request("fr_hairband");
}

}  // namespace nolie

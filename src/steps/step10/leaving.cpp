// The third visit, in her make-up: she thanks the child, cuddles Bruno, chooses a basket and is taken to
// the door, out into the wood.

#include "steps/step10/room.h"

namespace nolie {

// Runs the farewell as a chain of requests: each handler listens for one key, and what it starts
// leads to the request for the next. Her thanks end in the wish for Bruno, the cuddle in the wish
// for a basket, and the basket panel, once gone, calls nolieAskToGo. Carried to the door, she is
// brought on again as nolie1, and the level ends after the door has closed.
void Step10_A::tellLeaving() {
    onTap("nolie2", heroine.asks("fr_clickMe"), [this] {
        resetHint(heroine);
        nolie2.show("thanku");
        nolie2.ignoreTouch();
    });
    script("nol_liravelFrontcopy_279").at(4, say("thankuMyDear")).at(38, stop, &Step10_A::nolieAskForBunny);

    onTap("bunny4", heroine.asks("fr_bunny"), [this] {
        blank(bunny4);
        bunny4.remove();
        // bunny4 has just been removed, so the pointer is cleared with it; nolieAskForBunny tests
        // it before use.
        currentBunny = nullptr;
        pick("Dbunny");
        nolie2.touchAsWhole();
        heroine.reassure();
    });
    dropOnPrincess("Dbunny", heroine.asks("fr_bunny"), [this] {
        // Her looping poses share this counter, so it starts again here and the cuddle gets both
        // its passes.
        loopCntH = 0;
        resetHint(heroine);
        nolie2.show("pamper");
    });
    script("nol_liravelFrontcopyfg_345").at(11, afterPasses(loopCntH, 2, {stop, &Step10_A::pamperDone}));

    onTap("basket", heroine.asks("fr_basket"), [this] {
        resetHint(heroine);
        basket.ignoreTouch();
        blank(basket);
        openPanel(baskets);
    });

    onTap("nolie2", heroine.asks("fr_wannaGo"), [this] {
        blank(nolie2);
        nolie2.remove();
        resetHint(heroine);
        // With nolie2 removed, nobody is current until the drop at the door brings on nolie1.
        currentBaby = nullptr;
        pick("Dnolie2", "hitPlaceDoor", HandFrame{6});
        doorMC.show("open");
        playEffects("doorOpen");
    });
    onDrop("Dnolie2", "hitPlaceDoor", heroine.wants("fr_wannaGo") && hand.at(HandFrame{6}), [this] {
        hand.hide();
        bringOn(currentBaby, nolie1, "goOut");
    });
    script("golr_291")
        .at(2, cue("appear"))
        .at(7,
            [this] {
                doorMC.show("close");
                playEffects("doorClose");
            })
        .at(8, stop, [this] {
            step.taskup2Done = true;
            step.currentLevel = 5;
            showLevelUp();
        });
}

void Step10_A::nolieAskForBunny() {
    nolie2.show("normal");
    heroine.request("fr_bunny");
    if (currentBunny) currentBunny->touchAsWhole();
}

void Step10_A::pamperDone() {
    nolie2.show("normal_bunny");
    heroine.request("fr_basket");
    basket.touchAsWhole();
}

void Step10_A::nolieAskToGo() {
    heroine.request("fr_wannaGo");
    nolie2.touchAsWhole();
}

}  // namespace nolie

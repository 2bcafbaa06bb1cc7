// The wood: she comes in with Bruno and picks two flowers, and something stirs in the bushes.

#include "steps/step10/forest.h"

namespace nolie {

Step10_C::Step10_C(StepRunner& runner, Step10& state)
    : StepScene(runner, "Step10_C"), step(state), heroine(channel("bubbleH", currentBaby, princessWaits())) {
    setScreen();
    tellFlowers();
    tellAttack();
    tellTalk();
}

void Step10_C::setScreen() {
    // All five start blank, she and Bruno included, though both are made visible below: her
    // entrance shows her first, and Bruno appears when it ends.
    blank(hunter1, dove1, bunny1, nolie1, bunny2);
    dove2.show("blank");
    hunter1.ignoreTouch();
    nolie1.setVisible(true);
    bunny1.setVisible(true);
}

void Step10_C::decideFirstAction() {
    nolie1.touchAsWhole();
    nolie1.show("comeinside");
}

void Step10_C::tellFlowers() {
    script("comeinside_680").at(2, cue("appear")).at(5, stop, [this] {
        if (currentBunny) currentBunny->show("comeInside");
        nolie1.show("normal");
    });
    script("bunnyArrives_75").at(6, stop, &Step10_C::afterBunnyCome, holderTo("playing"));

    onTap("nolie1", heroine.asks("fr_clickMe"), answer(heroine, nolie1, "pluck"));
    script("nol_liravelcopyhj_579")
        .at(4,
            [this] {
                // The count goes up at frame 11, after this. Pass 0 brings out fl1, pass 1 brings
                // out fl2 and, at frame 6, the huntsman's shadow; later passes just play the
                // sound.
                if (loopCntH < 2) clip(loopCntH == 0 ? "fl1" : "fl2").show("default");
                playEffects("pluck");
            })
        .at(6, onPass(loopCntH, 1, &Step10_C::hunterEnter))
        .at(11, countPass(loopCntH));

    script("shadow_684")
        .at(1, cue("creepy"), cue("bush"))
        .at(3, stop,
            [this] {
                // This hand frame is also the gate for the next tap on her, so it must be shown
                // before the huntsman can come out.
                hand.show(HandFrame{2});
                playEffects("lvScared");
                nolie1.show("lookshadow");
            })
        .at(10, [this] { nolie1.show("afraid"); })
        .at(13, stop);
    // No request is made here, so the hand alone is checked. Hiding it first makes a second tap do
    // nothing.
    onTap("nolie1", hand.at(HandFrame{2}), [this] {
        hand.hide();
        hunter1.clip("inhunter").playFrom("cometoscreen");
    });
}

void Step10_C::afterBunnyCome() { heroine.request("fr_clickMe", {303, 156.55F}); }

void Step10_C::hunterEnter() { reveal(hunter1, "entry"); }

}  // namespace nolie

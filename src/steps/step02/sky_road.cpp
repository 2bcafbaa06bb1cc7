// A cloud hides the three. Once it is tapped away they look about, and walk along the cloud road in two
// goes, each begun by a tap on the bar.

#include "steps/step02/sky.h"

namespace nolie {

void Step2_A::tellArrival() {
    // The tap only starts the cloud's vanishing; cloudGone, on frame 10 of the script below,
    // removes it and brings the three in.
    onTap("cloudMC", hand.at(HandFrame{2}), [this] {
        playEffects("cloudDisappear");
        cloudMC.playFrom(2);
        resetHint(heroine);
    });
    script("Cloud22_350").at(5, cue("night")).at(10, stop, &Step2_A::cloudGone);

    script("Symbol16_90").at(45, holderTo("lookAround"));
    script("Noliebookdlook_113")
        .at(6, say("nolie_exp1_haha"))
        .at(15, afterPasses(loopCntH, 2, {}, playFrom("loop")))
        .at(21, holderTo("wow"));
    script("NolieSurprised_Step2copy_115").at(7, say("wow")).at(25, stop, &Step2_A::nolieWowDone);

    for (const char* entrance : {"Symbol17_175", "vudazEnters", "vudazEntersAgain", "diduduGreets",
                                 "diduduEnters", "diduduEntersAgain"}) {
        // Symbol16_90 also acts on frame 45 but goes on to "lookAround", so it stays out of this
        // list of entrances that end in "normal".
        script(entrance).at(45, holderTo("normal"));
    }
    script("Didudushocked_316").at(17, holderTo("normal"));
}

void Step2_A::cloudGone() {
    cloudMC.remove();
    allShow("comeIn");
}

void Step2_A::nolieWowDone() {
    nolie1.show("normal");
    playEffects("pannelAppear");
    scope.tween(barMC, 0.5F).y(450.3F).then([this] { onAppearBar(); });
}

void Step2_A::onAppearBar() {
    barMC.touchAsWhole();
    hand.show(HandFrame{12});
}

void Step2_A::tellBarWalk() {
    onTap("barMC", hand.at(HandFrame{12}) || hand.at(HandFrame{13}), &Step2_A::startBarWalk);
    script("passingCloud").at(1, stop);
}

// The hand's frame tells the two goes apart, so it is read before the hand is hidden. onAppearBar
// shows frame 12: the first tap starts the 395 walk, and restHalfway then shows 13. The second tap
// fails the test for 12 and starts the 800 walk, which ends in reachTheGap.
void Step2_A::startBarWalk() {
    setOff(hand.at(HandFrame{12}).holds() ? Walk{8, 395, &Step2_A::restHalfway}
                                          : Walk{8, 800, &Step2_A::reachTheGap});
    hand.hide();
}

void Step2_A::restHalfway() {
    allShow("normal");
    nolie1.show("normal_moving");
    hand.show(HandFrame{13});
}

void Step2_A::reachTheGap() {
    barMC.remove();
    background.jumpTo({519.5F, 0});
    sCloud1.setX(-1118.05F);
    sCloud2.setX(-1167.9F);
    comeIn("comeIn2", 117.25F);
}

}  // namespace nolie

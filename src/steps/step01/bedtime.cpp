// Nolie reads, yawns and has her comic put away. The lamp and the blanket come in either order; then she
// is stroked to sleep.

#include "steps/step01/bedroom.h"

namespace nolie {

// Leads Nolie from her comic to sleep, each request being made by the beat before it. The reading
// clip counts its passes and turns to a yawn, the comic is carried away, and a tap makes her yawn
// again. From there yawningDone is the hub: lamp and blanket both return to it until no task is
// left, and the stroking follows.
void Step1_A::tellBedtime() {
    script("NolieSleepreadingcomicbookcopygh_97")
        .at(11, afterPasses(loopCntH, 4, holderTo("yawnWithComicBook")));
    script("Babystndstyyyy_100").at(9, cue("yawning")).at(29, stop, &Step1_A::nowWannaSleep);

    onTap("nolie1", heroine.asks("fr_keepComicBook"), [this] {
        nolie1.show("normal");
        heroine.reassure();
        pick("DcomicBook", "hitPlaceKeepComicBook", HandFrame{15});
    });
    onDrop("DcomicBook", "hitPlaceKeepComicBook", hand.at(HandFrame{15}), [this] {
        resetHint(heroine);
        nolie1.show("normal");
        comicBook.setVisible(true);
        heroine.request("fr_clickNolie");
    });

    onTap("nolie1", heroine.asks("fr_clickNolie"), answer(heroine, nolie1, "yawning"));
    script("Babystndstyyyycopy2_74").at(13, cue("yawning")).at(39, stop, &Step1_A::yawningDone);

    heroine.whenReady("fr_lightOff", [this] { lightMC.touchAsWhole(); });
    onTap("lightMC", heroine.asks("fr_lightOff") && showing(lightMC, 1), [this] {
        lightMC.ignoreTouch();
        playEffects("light");
        switchLamp(true);
        resetHint(heroine);
        // The lamp has no clip of its own to wait for, so the hub is called at once; the blanket
        // reaches it at frame 13 of her pull.
        yawningDone();
    });

    onTap("blanket", heroine.asks("fr_blanket"), &Step1_A::pullBlanket);
    script("NolieSleepblanketpull_76").at(13, stop, &Step1_A::yawningDone);

    onRub("hitSleep", heroine.asks("fr_moveHand"), 20, {answer(heroine, nolie1, "sleeping"), cue("sleep")});
}

void Step1_A::nowWannaSleep() {
    nolie1.show("normal_comicBook");
    heroine.request("fr_keepComicBook");
}

// If the lamp is drawn first, she stays "normal"; its tap comes back here and the blanket is
// drawn. After the pull blanketDone gives "normal_sleep", and the third call finds no task and
// goes on to the stroking.
void Step1_A::yawningDone() {
    nolie1.show(blanketDone ? "normal_sleep" : "normal");
    blanket.setVisible(true);
    if (auto task = bedtimeTasks.draw()) {
        heroine.requestCalmly(*task);
    } else {
        moveHandToSleep();
    }
}

void Step1_A::switchLamp(bool off) {
    step.LightOff = off;
    lightMC.show(1);
    if (Puppet* lamp = lightMC.puppet()) lamp->wear("bulb", off ? "off" : "on");
    lightEffect.show(off ? "off" : "blank");
    lightEffect.setVisible(off);
}

// blanketDone is set before the clip starts, since yawningDone reads it when the clip stops. The
// blanket moves on a frame while hidden, and yawningDone shows it again.
void Step1_A::pullBlanket() {
    blanketDone = true;
    resetHint(heroine);
    blanket.setVisible(false);  // her pose has it in her hands
    blanket.nextFrame();
    hShadow.setVisible(false);
    nolie1.show("pullBlanket");
}

void Step1_A::moveHandToSleep() {
    arm(child("hitSleep"));
    nolie1.show("sleepy");
    heroine.request("fr_moveHand");
}

}  // namespace nolie

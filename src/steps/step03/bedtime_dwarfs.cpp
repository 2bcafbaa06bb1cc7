// Didudu and Vudaz knock at the window and come in by magic. Didudu gets an apple, and Vudaz sends the
// light of the baby to come to the sleeping queen.

#include "steps/step03/royal_bedroom.h"

namespace nolie {

// One chain runs from the window through the apple, the burp, the hush and the tap on Vudaz to the
// light and the level-up. The last frame of a script either calls the method that makes the next
// request or sets the pose whose script follows.
void Step3_A::tellDwarfs() {
    script("efecttcopy_7").at(10, stop, &Step3_A::dwarfsCame);
    script("knockcopy_48").at(1, stop).at(20, cue("knock"), hand.shows(HandFrame{11})).at(60, playFrom(2));
    onTap("windows", hand.at(HandFrame{11}), &Step3_A::openWindow);
    script("efectt_214")
        .at(2, cue("magic"))
        .at(6,
            [this] {
                // Undoes the nextFrame calls of openWindow, so both places must step the same
                // number of frames to bring the window back to where it was.
                windows.clip("window1").prevFrame();
                windows.clip("window2").prevFrame();
            })
        .at(12, stop, &Step3_A::diduduVudazCameInRoom);

    script("DidudulookApple_205").at(8, cue("jumpExp2")).at(23, stop, holderTo("lookAtApple2"));
    script("Didudunormallookfruit_207").at(17, stop, &Step3_A::diduduAskForApple);

    diduduHint.whenReady("fr_apple", hand.shows(HandFrame{12}));
    onTap("basket", diduduHint.asks("fr_apple") && hand.at(HandFrame{12}), [this] {
        pick("Dapple");  // he still asks, and waits
        didudu.touchAsWhole();
        hand.hide();
    });
    // The basket's pick leaves the request open, and this condition relies on that. The pointer is
    // compared at the moment of the drop, not when the handler is registered;
    // diduduVudazCameInRoom sets it to didudu.
    onDrop(
        "Dapple", "didudu", diduduHint.asks("fr_apple") && [this] { return currentDidudu == &didudu; },
        answer(diduduHint, didudu, "eating"));
    script("Diduduappleeat_209")
        .at(3, cue("appleBite"))
        .at(19, afterPasses(loopCntG, 2, {}, playFrom("ani1")))
        .at(39, stop, holderTo("burp"));
    script("DidudunormalcopyGG_212")
        .at(6, cue("burp"), turns(vudaz, "shhh"))
        .at(15, stop, holderTo("normal"));
    script("Vudaznormalssshhh_180").at(5, cue("shhh")).at(24, stop, &Step3_A::vudazAskToClick);

    onTap("vudaz", vudazHint.asks("fr_clickMe"), [this] {
        // Touch goes off first, so a second tap can't restart the pose while it plays.
        vudaz.ignoreTouch();
        resetHint(vudazHint);
        vudaz.show("transplant");
        didudu.show("lookAtTransplant");
    });
    script("Vudaznormalfetusflot_182").at(15, stop, &Step3_A::vudazTransplantationDone);
    script("lightrase_118").at(2, cue("transplant")).at(13, stop, &Step3_A::babyTransplantationDone);
}

void Step3_A::dwarfsCame() {
    knockMC2.playFrom(2);
    windows.touchAsWhole();
}

void Step3_A::openWindow() {
    knockMC2.show("blank");
    knockMC2.remove();
    playEffects("stopKnock");
    windows.ignoreTouch();
    hand.hide();
    windows.clip("window1").nextFrame();
    windows.clip("window2").nextFrame();
    blank(diduduVudazComing);
    diduduVudaz.setVisible(true);
    diduduVudaz.playFrom(1);
}

void Step3_A::diduduVudazCameInRoom() {
    diduduVudaz.show("blank");
    diduduVudaz.remove();
    currentDidudu = &didudu;
    currentVudaz = &vudaz;
    reveal(didudu, "lookAtApple");
    reveal(vudaz, "normal_baby");
}

void Step3_A::diduduAskForApple() {
    didudu.show("normal");
    // The eating script counts its passes in loopCntG, so the counter has to be at zero before an
    // apple can be dropped.
    loopCntG = 0;
    diduduHint.request("fr_apple", {630.0F, 344.0F});  // right of his hat: the queen sleeps to his left
}

void Step3_A::vudazAskToClick() {
    vudaz.show("normal_baby");
    vudazHint.request("fr_clickMe", {424.0F, 316.0F});  // left of his hat, clear of her face
    vudaz.touchAsWhole();
}

// Two clips work in turn: the end of Vudaz's pose starts the light, and the light's script ends in
// babyTransplantationDone.
void Step3_A::vudazTransplantationDone() {
    vudaz.show("lookAtTransplant");
    babyTransplant.setVisible(true);
    babyTransplant.playFrom(1);
}

void Step3_A::babyTransplantationDone() {
    didudu.show("endLaugh");
    vudaz.show("endLaugh");
    babyTransplant.remove();
    playEffects({"diduduLaugh", "vudazLaugh"});
    // The level changes only after the pause, once both laughs have been told to stop, and is set
    // before showLevelUp is called.
    happyPause(didudu, {cue("stopDiduduLaugh"), cue("stopVudazLaugh"), [this] {
                            step.currentLevel = 2;
                            showLevelUp();
                        }});
}

}  // namespace nolie

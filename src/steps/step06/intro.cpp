// A tap on the baby, and she glows and is a girl; a tap on the girl, and she glows and is the princess.

#include "steps/step06/intro.h"

namespace nolie {

Step6_A::Step6_A(StepRunner& runner, Step6& /*state*/) : StepScene(runner, "Step6_A") {
    textMC.setVisible(false);
    nolie.show("blank");
    baby.show("normal");
    baby.touchAsWhole();

    onTap("baby", hand.at(HandFrame{2}) && showing(baby, "normal"), [this] {
        hand.hide();
        baby.show("glow");
    });
    script("_219_09_69_marbleblockcopy1_66").at(7, cue("char_glow")).at(24, stop, &Step6_A::firstPhaseDone);

    onTap("nolie", hand.at(HandFrame{3}) && showing(nolie, "normal"), [this] {
        hand.hide();
        nolie.show("glow");
    });
    script("_219_09_69_marbleblock_33")
        .at(6, cue("char_glow"))
        .at(19, [this] { textMC.setVisible(true); })
        .at(27, [this] { textMC.setVisible(false); })
        .at(28, stop, &Step6_A::secondPhaseDone);
}

void Step6_A::decideFirstAction() { hand.show(HandFrame{2}); }

void Step6_A::firstPhaseDone() {
    textMC.setVisible(false);
    baby.show("blank");
    baby.remove();
    nolie.show("normal");
    nolie.touchAsWhole();
    hand.show(HandFrame{3});
}

void Step6_A::secondPhaseDone() {
    textMC.setVisible(false);
    switchTo(2);
}

}  // namespace nolie

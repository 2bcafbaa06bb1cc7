// The road ends in thin air. Vudaz conjures a rainbow; the three are carried onto it one by one, slide
// down it, and walk on.

#include "steps/step02/sky.h"

namespace nolie {

// Each link of the chain ends in a request or a new pose: the shocked pose runs into
// nolieShockedDone, which asks for a tap, the tap's answer sets the pose whose script leads to
// vudazAskForClick, and his magic ends in rainbowAppeared. Renaming a request or a pose in one
// place breaks the chain at that point.
void Step2_A::tellRainbowMagic() {
    script("Symbol16copy2_110").at(45, turns(didudu, "shocked"), holderTo("shock"));
    script("NolieSurprised_Step2_133").at(7, cue("shock")).at(22, stop, &Step2_A::nolieShockedDone);

    onTap("nolie1", heroine.asks("fr_clickMe"), answer(heroine, nolie1, "supposed"));
    script("Nolieaah_134").at(4, say("supposed")).at(44, turns(vudaz, "think"), holderTo("lookAtBoth"));
    // loopCntW counts passes here and again in Symbol22copyfg_243, so a change to either use must
    // take into account what the other leaves in it.
    script("Vudazthink_244")
        .at(2, onPass(loopCntW, 0, cue("dwarfThink")))
        .at(11, afterPasses(loopCntW, 2, &Step2_A::vudazAskForClick));

    onTap("vudaz", vudazHint.asks("fr_clickForMagic"), answer(vudazHint, vudaz, "magic"));
    script("Symbol22_224").at(12, cue("spark")).at(16, holderTo("magic2"));
    script("Symbol22copyfg_243").at(9, countPass(loopCntW), onPass(loopCntW, 2, turns(rainbow, "appear")));
    script("RB1_32").at(2, cue("magic")).at(11, stop, &Step2_A::rainbowAppeared);
}

void Step2_A::nolieShockedDone() {
    nolie1.show("normal");
    heroine.request("fr_clickMe", {156.9F, 237.9F});
}

void Step2_A::vudazAskForClick() {
    allShow("normal");
    vudazHint.request("fr_clickForMagic", {119.85F, 298.05F});
}

// Until now it was Vudaz's own pose that showed the rainbow being painted.
void Step2_A::rainbowAppeared() {
    reveal(rainbow, 1);
    allShow("normal");
    heroine.request("fr_rainbow");
}

// The handlers for all three are registered together; the order Nolie, Vudaz, Didudu comes from
// the requests, since the landing script of one ends in the method that asks for the next.
void Step2_A::tellRainbowJumps() {
    // The beat runs after this call has returned, so both references must name members of the
    // scene, not locals. It repoints current before the jump is shown, and later code going
    // through currentBaby and the others finds the clip on the rainbow.
    const auto jumps = [](Current& current, Clip& onRainbow) {
        return [&current, &onRainbow] { reveal(*(current = &onRainbow), "jump"); };
    };

    carryToRainbow(heroine, nolie1, "Dnolie", HandFrame{3}, jumps(currentBaby, nolie3));
    script("Nolienormalcopy8ghjgh_117").at(2, cue("nolieFall")).at(20, stop, &Step2_A::vudazAskForRainbow);

    carryToRainbow(vudazHint, vudaz, "Dvudaz", HandFrame{4}, {jumps(currentVudaz, vudaz3), cue("jumpExp")});
    script("Symbol22copy0sdf_204").at(2, cue("fall")).at(17, stop, &Step2_A::diduduAskForRainbow);

    carryToRainbow(diduduHint, didudu, "Ddidudu", HandFrame{5},
                   {jumps(currentDidudu, didudu3), cue("jumpExp2")});
    script("Didudujump_296").at(2, cue("fall")).at(17, stop, &Step2_A::allJumpDone);
    script("Noliehurry_138").at(3, say("hurray")).at(15, stop, &Step2_A::nolieHurrayDone);

    onTap("didudu3", diduduHint.asks("fr_tap"), [this] {
        resetHint(diduduHint);
        setOff({4, 820, &Step2_A::leaveRainbow});
    });
}

void Step2_A::carryToRainbow(HintChannel& asker, Clip& traveller, const std::string& copy,
                             HandFrame handFrame, Beat landed) {
    asker.whenReady("fr_rainbow", hand.shows(handFrame));
    // copy is captured by value because the string made from "Dnolie" dies with the call, while
    // the handler lives on.
    onTap(traveller.name(), asker.asks("fr_rainbow") && hand.at(handFrame), [this, &asker, &traveller, copy] {
        lift(asker, traveller);
        child("hitPlaceRainbow").setX(434.35F);
        pick(copy, "hitPlaceRainbow", HandFrame{11});
    });
    onDrop(copy, "hitPlaceRainbow", hand.at(HandFrame{11}), {[this] { hand.hide(); }, std::move(landed)});
}

// Vudaz asks at once, without waiting for the clapping to end; nolieHurrayDone puts its request
// inside the pause instead.
void Step2_A::vudazAskForRainbow() {
    nolie3.show("clap");
    playEffects("clap");
    happyPause(nolie3, {turns(nolie3, "normal"), cue("stopClap")});
    vudaz.show("normal");
    vudazHint.request("fr_rainbow");
}

void Step2_A::diduduAskForRainbow() {
    vudaz3.show("normal");
    didudu.show("normal");
    diduduHint.request("fr_rainbow", {63.25F, 321.2F});
}

void Step2_A::allJumpDone() {
    didudu3.show("normal");
    nolie3.show("hurray");
}

void Step2_A::nolieHurrayDone() {
    allShow("laugh2");
    playEffects({"laugh", "diduduLaugh", "vudazLaugh"});
    happyPause(nolie3, [this] {
        allShow("normal");
        diduduHint.flipBubble(Axis::X);
        diduduHint.request("fr_tap", {560.8F, 338.95F});
    });
}

void Step2_A::leaveRainbow() {
    for (Node* behind :
         std::initializer_list<Node*>{&didudu3, &vudaz3, &nolie3, &sCloud2, &rainbow, &cloud3}) {
        behind->remove();
    }
    otherCloud.setX(566.1F);
    otherCloud.playFrom(2);
    lastCloud.setX(94.15F);
    nolie2.setX(567.7F);
    sCloud1.setX(-1044.25F);

    // The three pointers still name clips removed above, so they move to the next set before
    // comeIn brings the characters on.
    currentBaby = &nolie11;
    currentVudaz = &vudaz11;
    currentDidudu = &didudu11;
    comeIn("comeIn3", 114.45F);
}

}  // namespace nolie

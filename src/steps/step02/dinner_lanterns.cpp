// The king is carried to the queen's side and has a surprise for her: five lanterns to light and let go.

#include "steps/step02/dinner.h"

namespace nolie {

// Moves the king to the queen's side and runs the lantern surprise up to the level's end. His drop
// starts a clip that leads to appearLight, and the lanterns then appear one after another, each
// revealing the next through passOn. Once the child has lit all five, the same relay sends them
// up, and lightGone swaps them for their sky twins. Both relays count in loopCnt1, so it has to be
// back at 0 before the second begins.
void Step2_B::tellSurprise() {
    kingHint.whenReady("fr_queen", hand.shows(HandFrame{4}));
    onTap("king1", kingHint.asks("fr_queen"), [this] {
        lift(kingHint, king1);
        king1.remove();
        pick("Dking", "hitPlaceKeepKing", HandFrame{5});
    });
    onDrop("Dking", "hitPlaceKeepKing", hand.at(HandFrame{5}), [this] {
        resetHint(kingHint);
        // king1 was removed when he was picked up, so bothShow must reach king2 from now on.
        currentKing = &king2;
        reveal(king2, "justAMoment");
        queen.show("lookAtKing1");
    });
    script("dadnormalD1copy_524")
        .at(3, say("justMoment"))
        .at(38, say("justMoment2"))
        .at(110, stop, &Step2_B::appearLight);
}

void Step2_B::tellLanterns() {
    // The lanterns share their poses, but each has a paper of its own.
    for (const char* pose : {"APPER_526", "lanternWaiting", "lanternLit", "up_529", "lanternAloft"}) {
        script(pose).at(1, [](Clip& shown) { shown.puppet()->wear("paper", shown.holder().name()); });
    }
    script("APPER_526").at(2, cue("popup")).at(4, [this] { passOn("appear"); }).at(8, stop, [this] {
        if (loopCnt1 >= 4) lightAppearDone();
    });
    for (Clip* lantern : lanterns) {
        onTap(lantern->name(), kingHint.asks("fr_light") && showing(*lantern, "appeared"),
              [this, lantern] { lightLantern(*lantern); });
    }
    // The count passes 4 only when the fifth lantern has reached frame 8, so flights that end
    // sooner just stop. lightGone zeroes it, which keeps a later flight from calling it twice.
    script("up_529").at(2, cue("fly")).at(8, [this] { passOn("goesUp"); }).at(25, stop, [this] {
        if (loopCnt1 > 4) lightGone();
    });
    script("MomNormalSit4_Step2BWow_469").at(3, say("queenWow")).at(14, stop, &Step2_B::bothHappy);
    script("dadnormalD1_519").at(3, say("alwaysBeHappy")).at(58, stop, &Step2_B::finalLaugh);
}

void Step2_B::appearLight() {
    bothShow("lookAtLight");
    loopCnt1 = 0;
    reveal(*lanterns.front(), "appear");
}

void Step2_B::passOn(std::string_view label) {
    // From 0, the first call makes the count 1 and reveals lanterns[1]; the fifth makes it 5 and
    // reveals nothing, so the index stays in range.
    if (++loopCnt1 < lanterns.size()) reveal(*lanterns[loopCnt1], label);
}

void Step2_B::lightAppearDone() {
    loopCnt1 = 0;
    // A lantern can be tapped only while it shows this label, and lighting it changes the label,
    // so it is lit once.
    for (Clip* lantern : lanterns) lantern->show("appeared");
    bothShow("normal");
    kingHint.flipBubble(Axis::Y);
    kingHint.request("fr_light", {130.25F, 136.7F});
}

void Step2_B::lightLantern(Clip& lantern) {
    lantern.show("light");
    lantern.ignoreTouch();
    playEffects("light");
    kingHint.reassure();
    if (!std::ranges::all_of(lanterns, [](const Clip* each) { return each->shows("light"); })) {
        return king2.show("normal");
    }
    resetHint(kingHint);
    bothShow("lookAtLight");
    // Only the first is sent up here; passOn sends the others, counting from the 0 that
    // lightAppearDone left.
    lanterns.front()->show("goesUp");
}

void Step2_B::lightGone() {
    loopCnt1 = 0;
    for (std::size_t index = 0; index < lanterns.size(); ++index) {
        // Each sky lantern carries on from wherever its twin has got to.
        Clip& aloft = *skyLanterns[index];
        // The twin's own place and size are the goals of the tween, so they are read before it is
        // moved onto the lantern.
        const Point place = aloft.position();
        const float size = aloft.scaleX();
        // Taken while the lantern is still on stage, since the next line removes it.
        const Matrix reached = lanterns[index]->puppet()->toStage();
        lanterns[index]->remove();
        reveal(aloft, "aloft");
        aloft.setPosition(reached.origin());
        aloft.setScale(reached.meanScale());
        scope.tween(aloft, 3.5F).position(place).scale(size);
    }
    clip("townLanterns").show("rising");
    queen.show("wow");
    king2.show("lookAtUp");
}

void Step2_B::bothHappy() { bothLaugh("laugh", {turns(king2, "iWish"), turns(queen, "lookAtKing1")}); }

void Step2_B::finalLaugh() {
    bothLaugh("endLaugh", [this] {
        step.levelupDone = true;
        showLevelUp();
    });
}

}  // namespace nolie

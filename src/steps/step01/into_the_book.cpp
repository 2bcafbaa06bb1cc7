// The story book is laid down and grows, and Didudu leads the way to the cap game. After that it opens,
// and all three are carried in.

#include "steps/step01/bedroom.h"

namespace nolie {

// Registers the way from the tap on Vudaz to the cap game: the talk, the book laid on its place,
// the tap on the book. Vudaz asks for the first steps and Didudu for the last.
void Step1_A::tellWayIn() {
    onTap("vudaz", vudazHint.asks("fr_tapOnVudaz"),
          {answer(vudazHint, vudaz, "whyAreYou"), turns(didudu, "lookAtNolie"), turns(nolie2, "lookAtBoth")});
    script("Vudazcomecopy2_304")
        .at(4, say("whyAreYouCurious"))
        .at(73, turns(nolie2, "iWantToSee"), holderTo("lookAtNolie"));
    script("Nolieireallywishcopy_259")
        .at(4, say("wantToSee"))
        .at(56, say("wantToSee2"))
        .at(156, stop, &Step1_A::vudazAskForBook);

    offerArea(vudazHint, "fr_vudazAskBook", "hitStoryBook", HandFrame{21}, [this] {
        nolie2.show("normal");
        // The drop below is accepted with the hand at this same frame, so the two numbers must be
        // changed together.
        pick("DstoryBook", "hitPlaceBook", HandFrame{10});
    });
    onDrop("DstoryBook", "hitPlaceBook", hand.at(HandFrame{10}), &Step1_A::layBookDown);
    script("bookAppear_107").at(9, stop, turns(nolie2, "surprised3"), holderTo(2));
    script("NolieSurprised_Step2copy2_226")
        .at(7, cue("surprise"))
        .at(23, stop, &Step1_A::diduduAskToClickBook);

    // The book takes touches from the moment the request is ready, and not while the talk before
    // it still runs.
    diduduHint.whenReady("fr_clickBook", [this] { bookMC2.touchAsWhole(); });
    // tellIntoBook registers a second tap on this book. The key being asked, fr_clickBook here and
    // fr_clickOnBook there, tells them apart.
    onTap("bookMC2", diduduHint.asks("fr_clickBook"),
          {answer(diduduHint, didudu, "letsGo"), turns(nolie2, "lookAtBoth5"), turns(vudaz, "lookAtDidudu")});
    script("Diduduyoulikecopy2_328").at(5, say("letsGoDidudu")).at(75, stop, &Step1_A::startMiniGame);
}

void Step1_A::vudazAskForBook() {
    allNormal("normal_storyBook");
    vudazHint.request("fr_vudazAskBook");
}

void Step1_A::layBookDown() {
    resetHint(vudazHint);
    vudaz.show("normal");
    // currentHair is one of the looks in planOf, so this changes what is drawn from it as well as
    // the state.
    step.currentHair = "two";
    nolie2.mirror();
    nolie2.show("lookAtBook");
    reveal(bookMC2, 1);
    // The book is made visible first and then grows from frame 2.
    bookMC2.clip("book").playFrom(2);
}

void Step1_A::diduduAskToClickBook() {
    allNormal("normal");
    diduduHint.request("fr_clickBook", kBubbleOverDidudu);
}

// Sub-level 2 is the cap game; its handBack returns with switchTo(1).
void Step1_A::startMiniGame() { switchTo(2); }

void Step1_A::tellIntoBook() {
    onTap("bookMC2", diduduHint.asks("fr_clickOnBook"), [this] {
        resetHint(diduduHint);
        bookMC2.ignoreTouch();
        bookMC2.show(3);
        didudu.show("normal");
        nolie2.show("surprised4");
    });
    script("NolieSurprised_Step2copy4_228").at(7, cue("surprise")).at(23, stop, &Step1_A::allWannaGoNearBook);

    // A tap on one of the three is enough, since allCharInDrag picks them up together.
    onAnyTap({"nolie2", "didudu", "vudaz"}, diduduHint.asks("fr_clickUs"), &Step1_A::allCharInDrag);
    onDrop("Dall", "hitPlaceKeepAll", hand.at(HandFrame{11}), [this] {
        // The drop swaps the dragged copy for allCharMC, which plays the journey into the book
        // from its first frame.
        hand.hide();
        allCharMC.setVisible(true);
        allCharMC.playFrom(1);
        playEffects({"laugh", "diduduLaugh", "vudazLaugh"});
    });
    script("Mc_Go_110").at(2, cue("allGone")).at(10, stop, [this] {
        // Set before showLevelUp, as with the tasks before it.
        step.levelupDone = true;
        showLevelUp();
    });
}

void Step1_A::allWannaGoNearBook() {
    allNormal("normal");
    diduduHint.request("fr_clickUs");
}

void Step1_A::allCharInDrag() {
    lift(diduduHint, nolie2);
    // Dall stands for the whole group, so the single figures must not stay behind on the stage.
    blank(didudu, vudaz);
    pick("Dall", "hitPlaceKeepAll", HandFrame{11});
}

}  // namespace nolie

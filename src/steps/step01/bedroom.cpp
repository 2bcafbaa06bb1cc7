// How the room is laid out for each of the four visits, and how each begins.

#include "steps/step01/bedroom.h"

namespace nolie {

// Chooses one of the four visits from the step's done flags, fills in that visit's tables and sets
// out the room to match. The flags lead from bedtime to the story book, then the way in, then into
// the book. The first request comes later, from decideFirstAction, and currentBaby names the Nolie
// who asks it.
Step1_A::Step1_A(StepRunner& runner, Step1& state) : StepScene(runner, "Step1_A"), step(state) {
    // With taskup1Done and miniGameDone set but taskup2Done clear, the second half holds and
    // bedtime is told, though the next branch would match too.
    if (!step.taskup1Done || (step.miniGameDone && !step.taskup2Done)) {
        visit = Visit::bedtime;
        tellBedtime();
        tellStorm();
    } else if (!step.taskup2Done) {
        visit = Visit::storyBook;
        tellTidying();
        tellStoryBook();
        tellGreetings();
        tellVudazTrick();
        tellDiduduTrick();
        tellWish();
    } else if (!step.miniGameDone) {
        visit = Visit::wayIn;
        tellWayIn();
    } else {
        visit = Visit::intoBook;
        tellIntoBook();
    }
    tellToys();  // last, since the lamp is a toy only when the story does not want it
    setScreen();
}

// Everything is blanked first, then each visit reveals its own. Bedtime returns before the dwarfs'
// currents are set, so those stay null there.
void Step1_A::setScreen() {
    blank(arrow1, arrow2, nolie1, nolie2, nolie3, allCharMC, didudu, vudaz, bookMC, effect, bookMC2,
          lightEffect, flowerMC, teddyMC);
    for (Node* scenery :
         std::initializer_list<Node*>{&arrow1, &arrow2, &lightEffect, &airAnim1, &bookMC2, &hShadow}) {
        scenery->ignoreTouch();
    }
    for (Clip* prop : {&lightMC, &book2, &numberBook, &novelBook}) prop->touchAsWhole();
    airAnim1.setVisible(false);
    step.isHeart = step.isBalloon = false;
    // This also clears step.LightOff, so a lamp put out on an earlier visit is on again.
    switchLamp(false);

    if (visit == Visit::bedtime) {
        putInPlay(nolie1, "readingComicBook");
        comicBook.setVisible(false);
        return;
    }
    currentDidudu = &didudu;
    currentVudaz = &vudaz;
    windows.show(4);

    if (visit == Visit::storyBook) {
        putInPlay(nolie1, "normal");
        book.show("blank");
        reveal(bookMC, 1);
        numberBook.show("end");
        novelBook.show("end");
        vase.show(3);
        return;
    }
    reveal(didudu, "normal");
    reveal(vudaz, "normal");
    // The references to removed children stay valid as long as the scene does.
    hShadow.remove();
    book2.remove();

    if (visit == Visit::wayIn) {
        step.currentHair = "one";
        nolie2.mirror();
        putInPlay(nolie2, "normal_storyBook");
    } else {
        step.currentHair = "two";
        putInPlay(nolie2, "normal");
        reveal(bookMC2, 2);
    }
}

void Step1_A::decideFirstAction() {
    heroine.bubble().setPosition({431.05F, 222.25F});
    switch (visit) {
        case Visit::bedtime: break;  // her reading leads on by itself
        case Visit::storyBook: heroine.request("fr_floor"); break;
        case Visit::wayIn: vudazHint.request("fr_tapOnVudaz", kBubbleOverVudaz); break;
        case Visit::intoBook:
            diduduHint.request("fr_clickOnBook", kBubbleOverDidudu);
            bookMC2.touchAsWhole();
            break;
    }
}

// currentBaby is read here without a null test, so setScreen has to set it on each visit.
void Step1_A::onEnter() {
    countSnow();
    if (currentBaby->label() != "sleeping") playEffects("stopSleep");  // Nolie on the floor never sleeps
}

// The former Nolie is not hidden here; lift has already taken her from her place.
void Step1_A::putInPlay(Clip& nolie, std::string_view label) {
    currentBaby = &nolie;
    reveal(nolie, label);
}

void Step1_A::dwarfsShow(std::string_view label) {
    didudu.show(label);
    vudaz.show(label);
}

// The label goes to whichever Nolie is in play, so that clip must have it.
void Step1_A::allNormal(std::string_view nolieLabel) {
    currentBaby->show(nolieLabel);
    dwarfsShow("normal");
}

}  // namespace nolie

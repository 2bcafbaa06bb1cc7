// A knock at the door: the king and the queen come in, and the child puts them to bed, her first.

#include "steps/step03/royal_bedroom.h"

namespace nolie {

void Step3_A::tellArrival() {
    // Frame 60 jumps back to 2, so the knock and the hand come again each round until openDoor
    // shows the blank pose.
    script("knock_5").at(1, stop).at(20, cue("knock"), hand.shows(HandFrame{2})).at(60, playFrom(2));
    onTap("door", hand.at(HandFrame{2}), &Step3_A::openDoor);
    script("come_dadmom_67").at(6, stop, &Step3_A::bothCame);

    // A pick needs both the open request and the hand on frame 3, which whenReady shows for that
    // same request.
    queenHint.whenReady("fr_bed", hand.shows(HandFrame{3}));
    carry({.from = "queen1",
           .when = queenHint.asks("fr_bed") && hand.at(HandFrame{3}),
           .copy = "Dqueen",
           .to = "hitPlaceBed",
           .handFrame = HandFrame{4},
           .picked = [this] { lift(queenHint, queen1); },
           .dropped = &Step3_A::queenInBed});

    onTap("blanket", queenHint.asks("fr_blanket"), &Step3_A::pullBlanket);
    script("MomNormalSit4_pull_112").at(9, stop, &Step3_A::queenPulledBlanket);

    kingHint.whenReady("fr_bed", hand.shows(HandFrame{5}));
    onTap("king1", kingHint.asks("fr_bed") && hand.at(HandFrame{5}), [this] {
        lift(kingHint, king1);
        // King and queen are both dropped on hitPlaceBed, so the place is set for him before his
        // copy is picked up.
        arm(child("hitPlaceBed"), 318.7F);  // his side of the bed
        pick("Dking", "hitPlaceBed", HandFrame{6});
    });
    onDrop("Dking", "hitPlaceBed", kingHint.wants("fr_bed") && hand.at(HandFrame{6}), &Step3_A::kingInBed);
}

void Step3_A::openDoor() {
    knockMC.show("blank");
    door.show("open");
    playEffects({"stopKnock", "doorOpen"});
    hand.hide();
    king1.show("bothComing");
}

void Step3_A::bothCame() {
    king1.show("normal");
    queen1.show("normal");
    door.show("close");
    playEffects("doorClose");
    queenHint.request("fr_bed", {581.75F, 179.75F});
}

void Step3_A::queenInBed() {
    resetHint(queenHint);
    // The pointer moves to the queen in bed here, so queenPulledBlanket, which goes through
    // currentQueen, poses queen2 and not queen1.
    currentQueen = &queen2;
    reveal(queen2, "normal");
    blanket.show(2);
    queenHint.request("fr_blanket", {363.85F, 243.45F});
}

void Step3_A::pullBlanket() {
    queen2.show("pullBlanket");  // her pose brings a blanket of its own
    resetHint(queenHint);
    blanket.setVisible(false);
    // The frame changes while the blanket is hidden; queenPulledBlanket makes it visible again,
    // already on frame 3.
    blanket.show(3);
}

void Step3_A::queenPulledBlanket() {
    blanket.setVisible(true);
    currentKing->show("normal");
    currentQueen->show("normal");
    kingHint.request("fr_bed", {659.2F, 164.2F});
}

void Step3_A::kingInBed() {
    resetHint(kingHint);
    currentKing = &king2;
    reveal(king2, "normal");
    // This request hands over to tellLullaby, whose crown handlers wait for "fr_crown" on
    // kingHint.
    kingHint.request("fr_crown", {213.75F, 217.75F});  // the bubble stays there from now on
}

}  // namespace nolie

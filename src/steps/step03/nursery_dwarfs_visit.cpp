// Didudu's visit: his magic opens the panel for the walls and the carpet, the child wipes the mirror, and
// he freshens the room until the king's knock sends him away.

#include "steps/step03/nursery.h"

namespace nolie {

void Step3_B::tellDwarfsVisit() {
    script("DiduduAppearcopy2_336").at(2, cue("dwarfAppear")).at(17, stop, holderTo("letsDecorate"));
    script("Diduduletsdecoration_342").at(26, say("letsDecorate")).at(110, stop, &Step3_B::diduduAskToClick);

    const auto goes = [this](std::string label) {
        return Beat{[this] {
                        resetHint(diduduHint);
                        didudu.ignoreTouch();
                    },
                    turns(didudu, std::move(label))};
    };
    onTap("didudu", diduduHint.asks("fr_clickMe"), goes("letsGo"));
    script("Diduduletsdecorationcopy_352")
        .at(9, say("comonLetsDecorate"))
        .at(48, stop, holderTo("showMagic"));
    script("Diduduletsmagic_346")
        .at(29, cue("spark"), [this] { pannel.playFrom(2); })
        .at(34, cue("magic1"))
        .at(45, stop, holderTo("disappear"));
    script("DiduduAppearcopy5_359").at(2, cue("dwarfDisappear")).at(14, stop, holderTo("blank"));

    // The cloth, and the mirror rubbed clean with it
    script("Symbol33_497")
        .at(1, stop)
        .at(2, cue("pannelAppear"))
        .at(4, stop, hand.shows(HandFrame{15}))
        .at(8, stop, &Step3_B::mirrorCleaningDone);
    // The hand's frame 15 points at the cloth within the hand that holds it, where the table's check of
    // hand frames cannot follow, so the frame is asked for directly.
    const Condition handAtCloth = [this] { return clip("hand1").frame() == 15; };
    onTap("hitHanky", showing(clothHand, "act") && handAtCloth, [this] {
        pick("Dhanky");
        clothHand.clip("hand2").show(2);
        hand.show(HandFrame{2});
        mirrorBubble.setPosition({695.75F, 260.4F});
        mirrorBubble.show(2);
    });
    onMove([this](const PointerEvent& move) { wipeMirror(move); });
    script("blur_265").at(6, [this] {
        if (dragObject()) clip("Dhanky").nextFrame();  // the cloth gets dirty
    });

    // The freshener
    script("DiduduAppearcopy3_337").at(2, cue("dwarfAppear")).at(16, stop, &Step3_B::clickDidudu);
    onTap("didudu", diduduHint.asks("fr_clickMe2"), {goes("appearSpray"), [this] {
                                                         currentKing = &king1;
                                                         king1.setVisible(true);
                                                     }});
    script("Diduduappearspraywithmagic_338").at(5, cue("smallMagic")).at(52, stop, holderTo("spray"));
    script("Diduduspraycopyhj_348").at(5, cue("spray1")).at(40, stop, holderTo("perfect"));
    script("Symbol49copygh_350").at(24, stop, cue("stopSpray1"), turns(didudu, "perfect"));
    script("Diduduletsdecorationcopy2_351")
        .at(9, say("wowRoomLooks"))
        .at(55, turns(currentKing, "enter"))
        .at(73, stop, holderTo("normal"));

    // The king knocks, and Didudu is off
    script("comedad_272").at(7, stop, &Step3_B::doorIsKnocking);
    script("Diduduoshock_358").at(17, cue("dwarfSurprised")).at(25, stop, &Step3_B::diduduWannaDisappear);
    onTap("didudu", diduduHint.asks("fr_clickMe3"), goes("disappear2"));
    script("DiduduAppearcopy4_364").at(2, cue("dwarfDisappear")).at(14, stop, &Step3_B::diduduGone);
}

void Step3_B::diduduAskToClick() {
    didudu.show("normal");
    diduduHint.request("fr_clickMe", {370.5F, 250.75F});
    didudu.touchAsWhole();
}

void Step3_B::wipeMirror(const PointerEvent& move) {
    if (!dragObject() || dragObject()->name() != "Dhanky" || !dust.bounds().contains(move.at)) return;
    if (++moveCntr == 7) {
        moveCntr = 0;
        dust.nextFrame();
    }
    if (!dust.shows("end")) return;
    removeDragObject();
    clothHand.clip("hand2").show(1);
    clothHand.playFrom("ani1");
    hand.hide();
    mirrorBubble.remove();
}

void Step3_B::mirrorCleaningDone() { didudu.show("appearWithFreshener"); }

void Step3_B::clickDidudu() {
    didudu.show("normal");
    diduduHint.request("fr_clickMe2");
    didudu.touchAsWhole();
}

void Step3_B::doorIsKnocking() {
    loopCnt1 = 0;
    didudu.show("normal");
    knockMC.playFrom(2);
}

void Step3_B::diduduWannaDisappear() {
    didudu.show("normal");
    diduduHint.request("fr_clickMe3");
    didudu.touchAsWhole();
}

void Step3_B::diduduGone() {
    step.taskup2Done = true;
    step.currentLevel = 2;
    knockMC.show("blank");
    playEffects("stopKnock");
    showLevelUp();
}

}  // namespace nolie

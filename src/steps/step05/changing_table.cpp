// The second visit: the crib becomes a changing table, a mat is chosen for it, and the baby is laid on
// it; the blanket and then the diaper go into the bin, and the helping hand brings a tissue. The mat
// panel and laying the baby on the table serve the third visit too.

#include "steps/step05/nursery.h"

namespace nolie {
namespace {

constexpr Point kMatPanelIn{865, 300};
constexpr float kDoneUp = 436.45F;
/// Done goes down, to come up again under the mats of the next visit.
constexpr SlidingPanel::Slide kMatPanelSlide{.shownX = 730, .goneX = 864.75F, .doneAwayY = 526.45F};

const std::array<std::string, 4> kMats = {"mat1", "mat2", "mat3", "mat4"};

}  // namespace

void Step5_A::tellChangingTable() {
    script("Symbol116_369").at(6, stop, &Step5_A::iconCame);
    onTap("btnIcon", hand.at(HandFrame{22}) && Condition([this] { return step.taskup1Done; }), [this] {
        btnIcon.ignoreTouch();
        btnIcon.setVisible(false);
        hand.hide();
        outerPart.setVisible(false);
        playEffects("appear5");
        crib.clip("crib4").playFrom(2);
    });
    script("TABLE_173").at(1, stop).at(4, stop, &Step5_A::tableCameup);
}

void Step5_A::iconCame() {
    hand.show(HandFrame{22});
    btnIcon.touchAsWhole();
}

void Step5_A::tableCameup() {
    queenHint.flipBubble(Axis::X);
    crib.nextFrame();
    crib.child("matts").setVisible(false);
    raiseOntoTable();
    queen3.show("normal_baby");
    queenHint.request("fr_cupboard", kBubbleByTable);
}

// The panel of mats slides in; any number of mats may be laid on the table before Done.
void Step5_A::tellMatPanel() {
    tellCupboard("fr_cupboard", [this] {
        cupboard.child("mat").setTouchable(true);
        crib.show(2);
        crib.child("matts").setVisible(false);
        queenHint.request("fr_mat");
    });
    onTap("mat", queenHint.asks("fr_mat") && showing(cupboard, "open"), [this] {
        resetHint(queenHint);
        cupboard.show(1);
        queen3.show(currentAct == "changeMat" ? "normal_nakedBaby" : "normal_baby");
        openMatPanel();
    });
    for (const std::string& name : kMats) {
        onTap(
            name,
            [this, name] {
                return matPanel && matPanel->offers() && matPanel->view()->clip(name).shows(name);
            },
            [this, name] { takeMat(matPanel->view()->clip(name)); });
    }
    onDrop(
        "Dmat", "crib", [this] { return matPanel && matPanel->offers() && queenHint.bubble().frame() == 1; },
        &Step5_A::layMat);
    onTap(
        "btnDone", [this] { return matPanel && matPanel->doneAnswers(); }, &Step5_A::matChosen);
    btnDone.setTouchable(false);
}

void Step5_A::openMatPanel() {
    Clip& panel = add("MatPannel", kMatPanelIn);
    panel.setName("matPannel");
    playEffects("pannelAppear");
    matPanel.emplace(scope, panel, btnDone, kMatPanelSlide);
}

void Step5_A::takeMat(Clip& mat) {
    step.currentMat = mat.name();
    clip("Dmat").show(step.currentMat);
    pick("Dmat");
    hand.show(HandFrame{12});
    crib.touchAsWhole();
    mat.show("used");
}

void Step5_A::layMat() {
    crib.setTouchable(false);
    for (const std::string& name : kMats) {
        if (name != step.currentMat) matPanel->view()->clip(name).show(name);
    }
    resetHint(queenHint);
    Clip& matts = crib.clip("matts");
    reveal(matts, step.currentMat);
    matts.touchAsWhole();
    playEffects("pannelAppear");
    matPanel->showDone(kDoneUp);
}

// Done takes no more mats: a mat taken from a panel that is leaving would have nowhere to go.
void Step5_A::matChosen() {
    const bool changingMat = currentAct == "changeMat";
    queen3.show(changingMat ? "normal_nakedBaby" : "normal_baby");
    playEffects("click");
    queenHint.request(changingMat ? "fr_nakedbaby" : "fr_keepBaby");
    arm(child("hitPlacePickBaby"));
    matPanel->close();
}

// From the queen's arms onto the table: wrapped in the second visit, bare in the third.
void Step5_A::tellBabyOnTable() {
    const auto takeFromQueen = [this](std::string copy) {
        return [this, copy] {
            disarm(child("hitPlacePickBaby"));
            queen3.show("normal");
            queenHint.reassure();
            pick(copy, "hitPlaceKeepBaby", HandFrame{4});
        };
    };
    const Condition afterArrival = [this] { return step.taskup1Done; };
    onTap("hitPlacePickBaby", queenHint.asks("fr_keepBaby") && afterArrival, takeFromQueen("Dbaby"));
    onTap("hitPlacePickBaby", queenHint.asks("fr_nakedbaby") && afterArrival, takeFromQueen("Dbaby1"));

    onDrop("Dbaby", "hitPlaceKeepBaby", queenHint.wants("fr_keepBaby") && hand.at(HandFrame{4}), [this] {
        resetHint(queenHint);
        currentBaby = &baby;
        reveal(baby, "normal");
        queen3.show("normal");
        currentAct = "wrappingBlanket";
        queenHint.request("fr_wrappingBlanket");
        baby.touchAsWhole();
    });
    onDrop("Dbaby1", "hitPlaceKeepBaby", queenHint.wants("fr_nakedbaby") && hand.at(HandFrame{4}), [this] {
        resetHint(queenHint);
        reveal(baby, "normal_naked2");
        queen3.show("normal");
        step.currentLevel = 2;
        step.zoomScreenCntr = 2;
        switchTo(2);
    });

    // Unwrapped, and then the diaper: each goes into the bin.
    onTap("baby", queenHint.asks("fr_wrappingBlanket"), [this] {
        baby.show("normal_naked");
        pick("DwrappingBlanket");
        queen3.show("normal");
        reveal(dustbin, "comeIn");
    });
    script("Symbol19copyfgg_159").at(13, [this](Clip& holdingNose) {
        if (++loopCntQ < 3) return;
        holdingNose.stop();
        queenAskToChangeDiaper();
    });
    onTap("hitPlaceDiaper", queenHint.asks("fr_changeDiaper"), [this] {
        disarm(child("hitPlaceDiaper"));
        queen3.show("normal");
        queenHint.reassure();
        baby.show("naked");
        reveal(gSmoke1, 1);
        pick("Ddiaper");
        dustbin.touchAsWhole();
        reveal(dustbin, "comeIn");
    });

    // The helping hand brings a tissue, and with it the changing mat from close by.
    script("Symbol87_358")
        .at(1, stop)
        .at(2, cue("pannelAppear"))
        .at(4, stop, &Step5_A::helpingHandCame)
        .at(7, stop);
    onTap("hitHelpingHand", queenHint.asks("fr_tissue") && Condition([this] {
                                return helpingHand.frame() >= 2 && helpingHand.clip("hand2").shows("tissue");
                            }),
          [this] {
              helpingHand.clip("hand2").show("blank");
              helpingHand.playFrom("goOut");
              step.currentLevel = 2;
              step.zoomScreenCntr = 1;
              switchTo(2);
          });
}

void Step5_A::queenAskToChangeDiaper() {
    currentAct = "changeDiaper";
    queen3.show("normal");
    queenHint.request("fr_changeDiaper");
    arm(child("hitPlaceDiaper"));
}

void Step5_A::helpingHandCame() {
    if (currentAct != "changeDiaper") return;
    queen3.show("normal");
    queenHint.request("fr_tissue");
}

}  // namespace nolie

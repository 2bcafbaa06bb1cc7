// The second half of the changing mat: powder, a new diaper chosen from the panel and folded on, five
// drops of lotion rubbed in, and a giggle.

#include "steps/step05/changing_mat.h"

namespace nolie {
namespace {

// Takes the baby from powder to a new diaper to lotion and ends back in the nursery. The end of
// the powder's fall opens the diaper panel; Done closes it and arms the first fold; the last
// fold's laugh calls the helping hand for the lotion. Five drops then fill five spots, and the
// same five places serve again for rubbing them in. loopCntB counts passes for both laughs, so it
// is set to zero between them.
constexpr Point kPanelIn{867.75F, 300.45F};
constexpr float kDoneUp = 436.3F;
constexpr SlidingPanel::Slide kPanelSlide{.shownX = 736, .goneX = 870.05F, .doneAwayY = 516.3F};
constexpr int kDiapers = 5;
constexpr std::array<float, 5> kLotionSpotsX = {394.2F, 446.2F, 413.4F, 383.8F, 451.8F};

std::string diaperName(int number) { return "diaper" + std::to_string(number); }

}  // namespace

void Step5_B::tellPowder() {
    onTap("hitHelpingHand", queen.asks("fr_powder") && handHolds("powder"), [this] {
        handHolds().show("blank");
        helpingHand.playFrom("goOut");
        pick("Dpowder");
        hand.show(HandFrame{8});
        baby.touchAsWhole();
    });
    onDrop(
        "Dpowder", "baby", queen.asks("fr_powder") && hand.at(HandFrame{8}),
        [this] {
            queen1.show("normal");
            resetHint(queen);
            reveal(powderMC, 2);
            powderMC.play();
            reveal(powder, 2);
            powder.play();
            bSmoke2.setVisible(false);
            powderSmell.setVisible(true);
        },
        DropTest::finger);
    // The powder falls once: its count starts at one.
    script("powderdrop_450").at(7, stop, [this](Clip& falling) {
        if (++loopCnt1 >= 2) {
            powderDone();
        } else {
            falling.playFrom(1);
        }
    });
    script("powderShake").at(7, stop);
}

void Step5_B::powderDone() {
    baby.show("normal_naked2");
    loopCnt1 = 0;
    powderMC.remove();
    powder.setVisible(false);
    // A panel still on the screen is kept: a second one would take the same name and the same Done
    // button.
    if (diaperPanel && diaperPanel->view()) return;
    Clip& panel = add("DiaperPannel", kPanelIn);
    panel.setName("diaperPannel");
    playEffects("pannelAppear");
    diaperPanel.emplace(scope, panel, btnDone, kPanelSlide, [this] {
        queen1.show("normal");
        queen.request("fr_newDiaper");
    });
}

void Step5_B::tellNewDiaper() {
    for (int number = 1; number <= kDiapers; ++number) {
        const std::string name = diaperName(number);
        onTap(
            name,
            [this, name] {
                // The panel is tested before its view is used, since there is none until the
                // powder is done. A slot that no longer shows its own name has been taken and
                // gives nothing.
                return diaperPanel && diaperPanel->offers() && diaperPanel->view()->clip(name).shows(name);
            },
            [this, name] { pickDiaper(diaperPanel->view()->clip(name)); });
    }
    // A press anywhere on her puts it on, once the queen has asked for it; the bubble need not be up yet.
    onDrop("Ddiaper", "baby", queen.wants("fr_newDiaper"), &Step5_B::putDiaperOn);
    onTap(
        "btnDone", [this] { return diaperPanel && diaperPanel->doneAnswers(); }, &Step5_B::diaperChosen);
    // Done stays shut until putDiaperOn brings it up, so the panel cannot be closed before a
    // diaper is on.
    btnDone.setTouchable(false);
}

void Step5_B::pickDiaper(Clip& slot) {
    // From here showChoiceInBubble leaves the picture alone; otherwise its next turn would replace
    // the chosen diaper with a random one.
    isRndmDiaper = false;
    step.currentDiaper = slot.name();
    clip("Ddiaper").show(step.currentDiaper);
    pick("Ddiaper");
    baby.touchAsWhole();
    // The bubble may not be up, and then there is no picture to change.
    if (Node* picture = view().find("bubbleQ.hint.diaperMC")) {
        if (auto* diapers = dynamic_cast<Clip*>(picture)) diapers->show(step.currentDiaper);
    }
    slot.show("blank");
}

void Step5_B::putDiaperOn() {
    for (int number = 1; number <= kDiapers; ++number) {
        const std::string name = diaperName(number);
        // Slots taken earlier fill again, apart from the one now worn: with diaper4 on, slots 1,
        // 2, 3 and 5 show their diapers and 4 stays blank.
        if (name != step.currentDiaper) diaperPanel->view()->clip(name).show(name);
    }
    queen1.show("normal");
    baby.show("fold");
    resetHint(queen);
    diaperPanel->showDone(kDoneUp);
}

void Step5_B::diaperChosen() {
    playEffects("pannelAppear");
    diaperPanel->close([this] {
        // Frame 5 is what the first fold's condition asks for; showing it in the callback ties the
        // start of the folding to the closing of the panel.
        hand.show(HandFrame{5});
        Node& first = child("hitPlaceFold1");
        arm(first);
        first.setVisible(true);
    });
}

// Until a diaper is taken, the bubble shows one of them at random, a new one every second.
void Step5_B::showChoiceInBubble() {
    if (!isRndmDiaper || !queen.asks("fr_newDiaper").holds()) return;
    // Calls 1 to 19 pass by and the twentieth picks a frame from 1 to 5. The count stands still
    // while the queen is not asking.
    if (++loopCnt < 20) return;
    loopCnt = 0;
    if (Node* picture = view().find("bubbleQ.hint.diaperMC")) {
        if (auto* diapers = dynamic_cast<Clip*>(picture)) diapers->show(random().range(1, kDiapers));
    }
}

void Step5_B::tellFolding() {
    struct Fold {
        const char* place;
        const char* stage;
        int handFrame;
        const char* next;
    };
    // Each row names the place, the baby's picture and the hand's frame needed, and the place that
    // follows. The first tap goes from fold and frame 5 to fold1 and 6, the second to fold2 and 7;
    // the null in the last row ends the chain with a laugh.
    static constexpr std::array<Fold, 3> folds = {{{"hitPlaceFold1", "fold", 5, "hitPlaceFold2"},
                                                   {"hitPlaceFold2", "fold1", 6, "hitPlaceFold3"},
                                                   {"hitPlaceFold3", "fold2", 7, nullptr}}};
    for (const Fold& fold : folds) {
        onTap(fold.place, showing(baby, fold.stage) && hand.at(HandFrame{fold.handFrame}), [this, fold] {
            Node& place = child(fold.place);
            disarm(place);
            place.setVisible(false);
            if (fold.next) {
                baby.show(std::string(fold.stage) == "fold" ? "fold1" : "fold2");
                hand.show(HandFrame{fold.handFrame + 1});
                Node& next = child(fold.next);
                arm(next);
                next.setVisible(true);
                if (std::string(fold.stage) == "fold") powderSmell.setVisible(false);
            } else {
                baby.show("laugh_newDiaper2");
                playEffects("babyShortLaugh");
                hand.hide();
            }
        });
    }
    script("LR1laughcopy4_436").at(9, afterPasses(loopCntB, 4, {stop, [this] {
                                                                    baby.show("normal_newDiaper");
                                                                    loopCntB = 0;
                                                                    bringOnHand("lotion");
                                                                }}));
}

void Step5_B::tellLotion() {
    onTap("hitHelpingHand", queen.asks("fr_lotion") && handHolds("lotion"), [this] {
        handHolds().show("blank");
        helpingHand.playFrom("goOut");
        pick("Dlotion");
        baby.touchAsWhole();
        // pointAtEmptySpot looks for the lotion clips inside the baby, so this picture must be up
        // first.
        baby.show("normal_lotion");
        for (int spot = 1; spot <= 5; ++spot) arm(child("hitPlaceLotion" + std::to_string(spot)));
        pointAtEmptySpot();
    });
    for (int spot = 1; spot <= 5; ++spot) {
        onDrop("Dlotion", "hitPlaceLotion" + std::to_string(spot), queen.asks("fr_lotion"), [this, spot] {
            queen.reassure();
            ++lotionDropCntr;
            hand.hide();
            // Leaving frame 1 is what marks the spot as filled for pointAtEmptySpot.
            baby.clip("lotion" + std::to_string(spot)).playFrom(2);
        });
    }
    script("lotionSpot").at(4, cue("creamDrop")).at(13, stop, &Step5_B::attachLotion);
    script("Babygigglecopy_444").at(9, afterPasses(loopCntB, 4, [this] {
                                        queen1.show("normal");
                                        backToNursery();
                                    }));
}

void Step5_B::attachLotion() {
    // Reached at the end of each drop's animation. Drops 1 to 4 put the bottle back on the finger;
    // the fifth ends the dropping and arms the places again for rubbing.
    if (lotionDropCntr < 5) {
        Node& lotion = pick("Dlotion");
        lotion.setPosition({534.95F, 303});
        pointAtEmptySpot();
        return;
    }
    for (int spot = 1; spot <= 5; ++spot) {
        baby.clip("lotion" + std::to_string(spot)).show("end");
        arm(child("hitPlaceLotion" + std::to_string(spot)), kLotionSpotsX[spot - 1]);
    }
    queen1.show("normal");
    queen.request("fr_mixLotion");
}

// The hand shows where the next drop goes, as the feet's close-up of step 4 shows its circles; the drops
// themselves then show what is to be rubbed in.
void Step5_B::pointAtEmptySpot() {
    for (int spot = 1; spot <= 5; ++spot) {
        // Hand frames 9 to 13 belong to spots 1 to 5, so an empty spot 3 gives 8 + 3 = 11. The
        // lowest empty number wins.
        if (baby.clip("lotion" + std::to_string(spot)).frame() == 1) return hand.show(HandFrame{8 + spot});
    }
    hand.hide();
}

// Each spot under the finger is rubbed in a little more on every second move over it.
void Step5_B::mixLotion(const PointerEvent& move) {
    if (mixingDone || dragObject() || !queen.asks("fr_mixLotion").holds()) return;
    bool allRubbedIn = true;
    for (int spot = 1; spot <= 5; ++spot) {
        Clip& mix = baby.clip("lotion" + std::to_string(spot) + ".mixLotion");
        // The count rises just while the finger is over the spot. From frame 1 a spot needs five
        // steps to reach 6, which is ten moves.
        if (child("hitPlaceLotion" + std::to_string(spot)).bounds().contains(move.at) &&
            ++lotionCntr[spot - 1] >= 2) {
            lotionCntr[spot - 1] = 0;
            mix.nextFrame();
        }
        allRubbedIn = allRubbedIn && mix.frame() >= 6;
    }
    if (!allRubbedIn) return;
    // Set before the giggle starts, so that later moves cannot start it again.
    mixingDone = true;
    for (int spot = 1; spot <= 5; ++spot)
        baby.clip("lotion" + std::to_string(spot) + ".mixLotion").show("end");
    resetHint(queen);
    loopCntB = 0;
    queen1.show("normal");
    baby.show("giggle2");
    playEffects("babyShortLaugh");
}

}  // namespace nolie

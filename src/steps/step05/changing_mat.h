#pragma once

#include "steps/runner/sliding_panel.h"
#include "steps/runner/step_scene.h"
#include "steps/step05/step5.h"

namespace nolie {

/// The changing mat from close by, in two halves between the nursery's visits: first the tissue and the
/// sponge; then the sponge again, the towel, the powder, a new diaper folded on in three taps, and
/// lotion. The helping hand brings each thing, and the bin rises for what is used.
class Step5_B : public StepScene {
public:
    Step5_B(StepRunner& runner, Step5& state);

private:
    /// What is rubbed over the baby: so many counted moves of its copy within the place.
    struct Rubbing {
        std::string key;
        std::string copy;
        Node* place;
        int moves;
        bool* done;
        std::function<void()> effects;
    };

    // changing_mat.cpp
    void decideFirstAction() override;
    void onEnter() override;
    void bringOnHand(const std::string& act);
    /// What the helping hand holds; it is there only while the hand is in.
    Clip& handHolds() const { return clip("helpingHand.hand2"); }
    Condition handHolds(std::string thing) const;
    void helpingHandCame();
    void rub(const PointerEvent& move);
    void rubbingDone(const Rubbing& rubbing);
    void liftLid(const PointerEvent& move);
    bool carriesUsedThing() const;
    void throwAway();
    void binIsDown();
    void backToNursery();

    // new_diaper.cpp
    void tellPowder();
    void powderDone();
    void tellNewDiaper();
    void pickDiaper(Clip& slot);
    void putDiaperOn();
    void diaperChosen();
    void showChoiceInBubble();
    void tellFolding();
    void tellLotion();
    void attachLotion();
    void mixLotion(const PointerEvent& move);
    void pointAtEmptySpot();

    Step5& step;
    const bool firstHalf;

    Clip& baby = clip("baby");
    Clip& queen1 = clip("queen1");
    Current currentQueen = &queen1;
    HintChannel& queen = channel(cast::queen(), currentQueen);

    Clip& bed = clip("bed");
    Clip& helpingHand = clip("helpingHand");
    Clip& dustbin = clip("dustbin");
    Clip& btnDone = clip("btnDone");
    Clip& gSmoke1 = clip("gSmoke1");
    Clip& gSmoke2 = clip("gSmoke2");
    Clip& bSmoke1 = clip("bSmoke1");
    Clip& bSmoke2 = clip("bSmoke2");
    Clip& powderSmell = clip("powderSmell");
    Clip& powder = clip("powder");
    Clip& powderMC = clip("powderMC");
    Clip& tissueOnFinger = clip("Dtissue");
    Node& hitPlaceWipe = child("hitPlaceWipe");
    Node& hitPlaceBaby = child("hitPlaceBaby");

    std::vector<Rubbing> rubbings;
    std::string currentAct;
    int moveCntr = 0;
    bool wippingDone = false;
    bool spongeDone = false;
    bool towelDone = false;
    bool binOpen = false;

    std::optional<SlidingPanel> diaperPanel;
    bool isRndmDiaper = true;
    int loopCnt = 0;

    int lotionDropCntr = 0;
    std::array<int, 5> lotionCntr{};
    bool mixingDone = false;

    // Passes of the laughs, and of the falling powder
    int loopCntB = 0;
    int loopCnt1 = 1;
};

}  // namespace nolie

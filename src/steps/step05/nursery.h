#pragma once

#include "steps/runner/sliding_panel.h"
#include "steps/runner/step_scene.h"
#include "steps/step05/step5.h"

namespace nolie {

/// The nursery, visited four times. The parents bring the newborn and put her into the crib (first
/// visit); the crib becomes a changing table, and the blanket and the diaper come off (second); the air
/// is freshened and the mat changed (third); she is measured, dressed, fed and rocked to sleep (fourth).
/// Between the last three the step looks closely at the changing mat. Each visit has a file of its own.
class Step5_A : public StepScene {
public:
    Step5_A(StepRunner& runner, Step5& state);

private:
    enum class Visit { arrival, changingTable, freshMat, dressing };
    /// He turns tense once, from standing or from watching the door.
    static Moods kingWaits();
    /// She frets, cries and frets again, in whatever she wears.
    static Moods newbornWaits();
    static Visit visitOf(const Step5& state);

    // nursery.cpp: what every visit shares
    void setScreen();
    void raiseOntoTable();
    void decideFirstAction() override;
    void tellLampAndSpeaker();
    void tapOnLamp(bool forActivity);
    void effectDone();
    void startRhymes(bool forActivity);
    void rymesDone();
    void tellDustbin();
    void liftLid(const PointerEvent& move);
    bool carriesToBin() const;
    /// The bin's lid is there only while the bin is in.
    Clip& lid() const { return clip("dustbin.dustbin2.dustbin3"); }
    void throwAway();
    void dustbinGone();
    void tellCupboard(const std::string& key, Beat opened);
    void openCupboard();
    void closeCupboard();
    /// To the task-up or the level-up, with the crib's creak stopped.
    void handOver();

    // arrival.cpp
    void tellArrival();
    void bothCame();
    void momAskForBaby();
    void babyInCrib();
    void nextActivity();
    void blanketCameUp();
    void toyActivityDone();
    void maidCame();
    void kingAskToOpenDoor();
    void maidCameInside();
    void maidGone();
    void kingGone();
    void queenAskToMoveHand();
    void soothe(const PointerEvent& move);
    void lastLaugh();

    // changing_table.cpp, and the mat panel
    void tellChangingTable();
    void iconCame();
    void tableCameup();
    void tellMatPanel();
    void openMatPanel();
    void takeMat(Clip& mat);
    void layMat();
    void matChosen();
    void tellBabyOnTable();
    void queenAskToChangeDiaper();
    void helpingHandCame();

    // fresh_mat.cpp
    void tellFreshMat();
    void sprayDone();
    void smellingDone();

    // dressing.cpp
    void tellDressing();
    void measurementDone();
    void queenAskForSocks();
    void queenAskForMilk();
    void momAskToKeepBottle();
    void momStopFeedingMilk();
    void rockCrib(const PointerEvent& move);

    Step5& step;
    const Visit visit;

    Clip& king1 = clip("king1");
    Clip& king2 = clip("king2");
    Clip& king3 = clip("king3");
    Clip& queen1 = clip("queen1");
    Clip& queen2 = clip("queen2");
    Clip& queen3 = clip("queen3");
    Clip& maid1 = clip("maid1");
    Clip& maid2 = clip("maid2");
    Clip& baby = clip("baby");
    Current currentKing = nullptr;
    Current currentQueen = nullptr;
    Current currentMaid = nullptr;
    Current currentBaby = nullptr;
    HintChannel& kingHint = channel(cast::king().bubble, currentKing, kingWaits());
    HintChannel& queenHint = channel(cast::queen(), currentQueen);
    HintChannel& babyHint = channel(cast::newborn().bubble, currentBaby, newbornWaits());

    Clip& doorMC = clip("doorMC");
    Clip& knockMC = clip("knockMC");
    Clip& knockMC2 = clip("knockMC2");
    Clip& blanket = clip("blanket");
    Clip& crib = clip("crib");
    Clip& toy2 = clip("crib.toy.toy2");
    Clip& lampMC = clip("lampMC");
    Clip& speakerMC = clip("speakerMC");
    Clip& nodes = clip("speakerMC.nodes");
    Node& outerPart = child("outerPart");
    Clip& cupboard = clip("cupboard");
    Clip& dustbin = clip("dustbin");
    Clip& helpingHand = clip("helpingHand");
    Clip& btnIcon = clip("btnIcon");
    Clip& btnDone = clip("btnDone");
    Clip& spray = clip("spray");
    Clip& gSmoke1 = clip("gSmoke1");
    Clip& bSmoke1 = clip("bSmoke1");
    Clip& arrow1 = clip("arrow1");
    Clip& arrow2 = clip("arrow2");
    Node& hitCrib = child("hitCrib");
    Node& milk = child("milk");

    static constexpr Point kBubbleOverQueen{474, 166};
    static constexpr Point kBubbleByTable{474, 166};
    /// Where her face is while her mother feeds her.
    static constexpr Point kFaceInArms{533, 282};
    /// How much higher she lies on the changing table than in the crib.
    static constexpr float kTableRise = 104;

    Tasks activityArray1{random(), {"fr_blanket", "fr_toy", "fr_lamp", "fr_speaker"}};
    bool rndmTapOnLamp = true;
    bool rndmTapOnSpeaker = true;
    Clip* effectMC = nullptr;
    bool effectLeadsOn = false;
    bool rhymesLeadOn = false;
    std::string currentAct = "wrappingBlanket";
    std::optional<SlidingPanel> matPanel;
    bool binOpen = false;
    int moveCntr = 0;

    // Passes of the looping clips
    int loopCnt = 0;
    int loopCntK = 0;
    int loopCntQ = 0;
    int loopCntB = 0;
    int loopCntS = 0;
    int actionCnt = 0;
};

}  // namespace nolie

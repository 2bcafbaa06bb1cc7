#pragma once

#include "steps/runner/step_scene.h"
#include "steps/step03/step3.h"

namespace nolie {

/// The nursery, decorated in two visits. First Didudu opens the panel on the walls and the carpet, the
/// mirror is wiped and he freshens the room, until the king's knock frightens him away. Then the king comes
/// in, is taken to the crib, and the child chooses the crib's bedding, toy, blanket and colour and the
/// room's sticker, lamp and speaker, while he puts them in.
class Step3_B : public StepScene {
public:
    Step3_B(StepRunner& runner, Step3& state);

private:
    // nursery.cpp
    void setScreen();
    void decideFirstAction() override;
    void tellKnock();

    // nursery_dwarfs_visit.cpp
    void tellDwarfsVisit();
    void diduduAskToClick();
    void wipeMirror(const PointerEvent& move);
    void mirrorCleaningDone();
    void clickDidudu();
    void doorIsKnocking();
    void diduduWannaDisappear();
    void diduduGone();

    // nursery_kings_visit.cpp
    void tellKingsVisit();
    void openDoor();
    void kingEnteredInRoom();
    void pickKing();
    void kingAtCrib();
    void clearCrib();
    void lastDilagoueDone();

    // decoration_panel.cpp
    void tellPanel();
    void defineGlow(bool& once, std::vector<std::string_view> buttons);
    void openCategory(const NurseryCategory& category);
    void pickItem(const NurseryCategory& category, const std::string& item, Clip& button);
    void firstSteps(const NurseryCategory& category, const std::string& item);
    void lastSteps(const NurseryCategory& category);
    void paintCrib();
    void kingActionDone();
    void closePage();
    void resetPage();
    bool& doneFlag(std::string_view category);
    /// The sticker, the lamp or the speaker of the room.
    Clip& roomPicker(std::string_view category);
    void appearDoneBtn();
    void checkDone1();
    void raise(Node& button);
    void panelOut();
    void showSparkle(Point at);
    void panelTakesTaps(bool takes);
    std::string_view page() const;
    Clip& itemButton(std::string_view item) const;

    Step3& step;
    Nursery& nursery = step.nursery;
    const bool kingsVisit = step.taskup2Done;

    Clip& didudu = clip("didudu");
    Clip& king1 = clip("king1");  // outside the door
    Clip& king2 = clip("king2");  // coming in
    Clip& king3 = clip("king3");  // at the crib
    Current currentDidudu = &didudu;
    Current currentKing = nullptr;

    HintChannel& kingHint = channel(cast::king(), currentKing);
    HintChannel& diduduHint = channel(cast::didudu(), currentDidudu);

    Clip& pannel = clip("pannel");
    Clip& wallDesign = clip("wallDesign");
    Clip& carpetMC = clip("carpetMC");
    Clip& cribMC = clip("cribMC");
    Clip& lampMC = clip("lampMC");
    Clip& stickerMC = clip("stickerMC");
    Clip& speakerMC = clip("speakerMC");
    Clip& sparkleMC = clip("sparkleMC");
    Clip& knockMC = clip("knockMC");
    Clip& doorMC = clip("doorMC");
    Clip& dust = clip("mirror.dust");
    Clip& clothHand = clip("clothHand");
    Clip& mirrorBubble = clip("mirrorBubble");
    Node& btnDone1 = child("btnDone1");
    Node& btnDone = child("btnDone");
    GlowBlink& glow = glowBlink(GlowLook::green(Frames{20}, 0.9F, {"stopHighlight", "highlight"}));

    // The panel's state, new in each visit
    bool firstRound = !kingsVisit;  // the walls and the carpet, until their Done
    bool secondRound = kingsVisit;  // the crib and the room's small things
    bool bedDone = false;
    bool toyDone = false;
    bool pillowDone = false;
    bool cribDone = false;
    bool stickerDone = false;
    bool lampDone = false;
    bool speakerDone = false;
    bool allDone = false;
    bool firstTimeToyDone = true;
    bool oneTimeGlow1 = true;
    bool oneTimeGlow2 = true;
    bool takesTaps = true;

    int moveCntr = 0;  // moves over the dust since it last grew thinner
    int loopCnt1 = 1;  // passes of the knock in the first visit
};

}  // namespace nolie

#pragma once

#include "steps/runner/attention_shake.h"
#include "steps/runner/layers.h"
#include "steps/runner/step_scene.h"
#include "steps/step10/makeup.h"
#include "steps/step10/step10.h"

namespace nolie {

/// At her mirror. The child opens the make-up box, chooses a kind of make-up and one of its five colours,
/// and rubs it onto her face until it is all there; any kind can be coloured again or wiped off. When all
/// five are on, Done takes her back to her room.
class Step10_B : public StepScene {
public:
    Step10_B(StepRunner& runner, Step10& state);

private:
    // mirror.cpp: the box, the colours and the buttons
    void setScreen();
    void decideFirstAction() override;
    void onEnter() override;
    void openBox();
    void stuffsAppeared();
    void chooseKind(const MakeupKind& kind);
    void callMakeupItem();
    void makeObjDisable();
    void pickColour(int option);
    void closeOptions();
    void changeExp();
    void openMakeupbox();
    void resetMakeup();
    void pressDone();
    void twinkleDone();
    Node* anyBoxItem();

    // mirror_painting.cpp: putting a colour on, stroke by stroke
    void rub(const PointerEvent& move);
    void showProgress();
    void finishKind();
    enum class Side { left, right };
    /// The tip on the colour, the handle out to the side of her face that it paints.
    void comeInFrom(Side side);
    FadingLayer layer(const MakeupSide& side) const;
    /// Every kind but the one being put on shows what she wears, fully.
    void showWornMakeup();
    void wear(const MakeupKind& kind, std::string_view colour);

    Step10& step;
    Clip& nolie1 = clip("nolie1");
    Current currentBaby = &nolie1;
    HintChannel& heroine;

    Clip& makeupBox = clip("makeupBox");
    Clip& options = clip("makeUpOptions");
    Clip& progressBar = clip("progressBar");
    Node& btnClose = child("btnClose");
    Node& btnReset = child("btnReset");
    Node& btnDone = child("btnDone");
    AttentionShake shake;

    const MakeupKind* selected = nullptr;
    /// What is being put on, while the applicator is on the finger.
    std::optional<Application> applying;
    std::map<std::string_view, bool> done;
    bool allDone = false;
    bool onceOpened = false;
};

}  // namespace nolie

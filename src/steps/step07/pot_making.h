#pragma once

#include "steps/runner/item_list.h"
#include "steps/runner/step_scene.h"
#include "steps/step07/step7.h"

namespace nolie {

/// The potter's wheel up close. The child picks a shape, rubs the clay into it and fires it in the kiln;
/// then gives it a design and paints it with a finger. Close on both hands the pot to the shop.
class Step7_B : public StepScene {
public:
    Step7_B(StepRunner& runner, Step7& state);

private:
    // pot_making.cpp: the panel, the shape, the clay and the kiln
    void setScreen();
    void decideFirstAction() override;
    void openList(std::string phase);
    void closeList();
    void listSettled(bool firstTime);
    void pickFromList(const PointerEvent& release);
    void pickShape(const std::string& shape);
    void tellClay();
    void rub(const PointerEvent& move);
    void stopWheel();
    void showShadow();
    void fireButtonCame();
    void tellKiln();
    void fireStarted();
    void potDryingDone();
    /// The pot, and the overlay on which its design shows, glide there together.
    void movePot(Point to, float scale);
    bool& firstGlideOf(std::string_view phase);
    void blinkAll(const std::vector<std::string>& names);

    // pot_painting.cpp: the design, the colours and the finger painting
    void tellOptions();
    void designColorAppeared();
    void chooseOption(std::string option);
    void appearPannel();
    void pickDesign(const std::string& design);
    void pickColour(const std::string& colour);
    void showClose();
    void closeBtnCame();
    void activateDraw(const PointerEvent& press);
    void lineDraw(const PointerEvent& move);
    void stopDraw();
    void dropBrush();
    void reset();
    void close();
    void onCloseBtnGone();
    void onPannelGone();
    void onCloseBtnGone1();
    void showNextAct();
    /// The painting is drawn again, within the outline of the chosen shape.
    void redrawPainting();
    bool holdsBrush() const { return dragObject() == &paintBrush; }
    bool optionsAway() const { return closing; }

    Step7& step;

    Clip& clay = clip("clay");
    Clip& wheel = clip("wheel");
    Clip& wheelHint = clip("wheelHint");
    Clip& pot = clip("pot");
    Clip& pot11 = clip("pot11");
    Clip& btnFire = clip("btnFire");
    Clip& fireMC = clip("fireMC");
    Clip& burnMC = clip("burnMC");
    Clip& designMC = clip("designMC");
    Clip& colorMC = clip("colorMC");
    Clip& btnReset = clip("btnReset");
    Clip& btnClose = clip("btnClose");
    Clip& paintBrush = clip("paintBrush");
    Node& shapePannel = child("shapePannel");

    /// The list on show: "pot", "design" or "color"; empty before the first.
    std::string nextActionH;
    std::optional<ItemList> list;
    bool pickedWhileArriving = false;
    std::string selectedPot;
    std::string currentSelection;
    bool potMakingDone = false;
    bool rubbingBegun = false;
    bool isDesignDone = false;
    bool isColorDone = false;
    /// From a press on Close until the options come back, the list and its buttons take no presses.
    bool closing = false;
    int loopCnt = 0;

    std::shared_ptr<Painting> myShape = std::make_shared<Painting>();
    std::shared_ptr<Painting> alreadyDrawn = std::make_shared<Painting>();
    Colour lineColour;
    bool drawListening = false;
    bool stroking = false;
    GlowBlink& glow;
};

}  // namespace nolie

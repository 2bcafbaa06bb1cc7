// Once the pot has dried: a design laid over it, and colours painted on with a finger within its
// outline. Reset undoes the open option, Close ends it; when both have been closed the pot goes to the shop.

#include "steps/step07/pot_making.h"

namespace nolie {
namespace {

constexpr float kSlideSeconds = 0.3F;
constexpr float kInView = 425;
constexpr float kOutOfView = 550;
constexpr float kParked = -300;
/// The point of the close-up on which the pot stands: the shop shows the painting from there too.
constexpr Point kPotsMiddle{400.4F, 272.95F};

// The colour of each paint in the list.
Colour colourOf(std::string_view item) {
    if (item == "color2") return Colour::hex(0xFF3399);
    if (item == "color3") return Colour::hex(0x99CC33);
    if (item == "color4") return Colour::hex(0xFFCC33);
    if (item == "color5") return Colour::hex(0xFF3300);
    return Colour::hex(0x0099FF);
}

}  // namespace

void Step7_B::tellOptions() {
    for (const char* option : {"Symbol116_529", "Symbol116copy_531"}) {
        script(option).at(1, stop, [](Clip& button) { button.touchAsWhole(); }).at(2, cue("pannelAppear"));
    }
    script("Symbol116_529").at(7, stop, &Step7_B::designColorAppeared).at(15, &Step7_B::appearPannel);
    script("Symbol116copy_531").at(7, stop);

    const Condition free = [this] { return !holdsBrush() && !closing; };
    onTap("designMC", free && showing(designMC, "act"), [this] { chooseOption("design"); });
    onTap("colorMC", free && showing(colorMC, "act"), [this] { chooseOption("color"); });
    const Condition buttonsLive = [this] { return !closing; };
    const Condition resetInView = buttonsLive && Condition([this] { return btnReset.y() < kOutOfView; });
    const Condition closeInView = buttonsLive && Condition([this] { return btnClose.y() < kOutOfView; });
    // With the brush on the finger as well as without.
    onTap("btnReset", resetInView, &Step7_B::reset);
    onTapWhileCarrying("btnReset", resetInView, &Step7_B::reset);
    onTap("btnClose", closeInView, &Step7_B::close);
    onTapWhileCarrying("btnClose", closeInView, &Step7_B::close);
    // Home takes the pot to the shop as it stands: a pot not yet painted shows no painting there, not
    // the last one closed in the run.
    onTap("btnHome1", free, [this] {
        drawListening = false;
        step.readyPot = std::make_shared<Painting>(*myShape);
        switchTo(3);
    });

    scope.on(PointerAction::Press, view(), [this](const PointerEvent& press) { activateDraw(press); });
    onMove([this](const PointerEvent& move) { lineDraw(move); }, Presses::ignored, Moves::every);
    scope.on(PointerAction::Release, view(), [this](const PointerEvent&) { stopDraw(); });
}

void Step7_B::designColorAppeared() { blinkAll({"designMC", "colorMC"}); }

void Step7_B::chooseOption(std::string option) {
    glow.stop();
    designMC.playFrom("goBack");
    colorMC.playFrom("goBack");
    currentSelection = std::move(option);
}

void Step7_B::appearPannel() {
    if (currentSelection == "design" || currentSelection == "color") openList(currentSelection);
}

void Step7_B::pickDesign(const std::string& design) {
    pot11.clip("pot").show(design);
    step.currentDesign = design;
    scope.tween(btnReset, kSlideSeconds).y(kInView);
    if (btnClose.y() >= kOutOfView) showClose();
}

void Step7_B::showClose() {
    playEffects("pannelAppear");
    scope.tween(btnClose, kSlideSeconds).y(kInView).then([this] { closeBtnCame(); });
}

void Step7_B::closeBtnCame() {
    if (!closing) glow.start({share(btnClose)});
}

void Step7_B::pickColour(const std::string& colour) {
    lineColour = colourOf(colour);
    drawListening = true;
    paintBrush.show(colour);
    paintBrush.setPosition(stage().pointer().position());
    pick("paintBrush");
}

// A stroke begins only where the brush meets the pot, and shows only within its outline.
void Step7_B::activateDraw(const PointerEvent& press) {
    if (!drawListening || !holdsBrush() || closing) return;
    Node* outline = pot.find("pot." + selectedPot + "Mask");
    if (!outline || outline->bounds().intersected(paintBrush.bounds()).empty()) return;
    myShape->begin(lineColour, kStrokeWidth, press.at);
    stroking = true;
    redrawPainting();
}

void Step7_B::lineDraw(const PointerEvent& move) {
    if (!stroking) return;
    myShape->extend(move.at);
    if (btnClose.y() >= kOutOfView && !closing) {
        scope.tween(btnReset, kSlideSeconds).y(kInView);
        showClose();
    }
}

void Step7_B::stopDraw() {
    if (!std::exchange(stroking, false)) return;
    alreadyDrawn = std::make_shared<Painting>(*myShape);
}

void Step7_B::redrawPainting() {
    Node* outline = pot.find("pot." + selectedPot + "Mask");
    if (!outline) return;
    if (!outline->parent()->find("painting")) showPainting(myShape, *outline, kPotsMiddle);
}

void Step7_B::dropBrush() {
    if (!holdsBrush()) return;
    removeDragObject();
    paintBrush.setX(kParked);
}

void Step7_B::reset() {
    if (nextActionH == "design") {
        step.currentDesign = "blank";
        pot11.clip("pot").show("dry");
    } else if (nextActionH == "color") {
        drawListening = stroking = false;
        myShape = std::make_shared<Painting>();
        if (Node* painting = pot.find("pot.painting")) painting->remove();
        dropBrush();
    }
    btnReset.setY(kOutOfView);
    btnClose.setY(kOutOfView);
    glow.stop();
}

void Step7_B::close() {
    closing = true;
    if (nextActionH == "design") isDesignDone = true;
    if (nextActionH == "color") {
        isColorDone = true;
        dropBrush();
    }
    btnReset.setY(kOutOfView);
    glow.stop();
    playEffects("pannelAppear");
    if (!(isDesignDone && isColorDone)) {
        scope.tween(btnClose, kSlideSeconds).y(kOutOfView).then([this] { onCloseBtnGone(); });
        return;
    }
    alreadyDrawn = std::make_shared<Painting>(*myShape);
    drawListening = stroking = false;
    scope.tween(btnClose, kSlideSeconds).y(kOutOfView).then([this] { onCloseBtnGone1(); });
}

void Step7_B::onCloseBtnGone() {
    closeList();
    scope.after(kSlideSeconds, [this] { onPannelGone(); });
}

void Step7_B::onPannelGone() {
    closing = false;
    designMC.playFrom(2);
    colorMC.playFrom(2);
}

void Step7_B::onCloseBtnGone1() {
    designMC.playFrom("goBack");
    colorMC.playFrom("goBack");
    closeList();
    currentSelection.clear();
    showNextAct();
}

void Step7_B::showNextAct() {
    step.readyPot = alreadyDrawn;
    switchTo(3);
}

}  // namespace nolie

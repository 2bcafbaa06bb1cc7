// The dress list from the wardrobe, and the panels of hairbands, shoes and baskets: a thing is picked in a
// panel and put on her, and she shows what she thinks of it. Each panel offers all its things but the one
// she wears, and a Done button rises below it at the first choice.

#include "steps/step10/room.h"

namespace nolie {

namespace {

constexpr float kPanelFromX = 886;
// The panel is added at x 886, just beyond the going position, and rests 120 units further left
// than where it leaves: 866 - 746.
constexpr SlidingPanel::Slide kPanelSlide{
    .shownX = 746, .goneX = 866, .out = Seconds{0.3F}, .easeGoing = Ease::QuadOut};
constexpr float kDressDoneY = 423.3F;
// Must stay under 445, because raiseDone takes a button whose y is below that limit to be up
// already. At 440.7 the margin is just 4.3.
constexpr float kDoneY = 440.7F;
/// The Done buttons wait wholly below the stage until their first choice.
constexpr float kDoneWaitsAtOrBelow = 445;

/// Five dresses in a column, of which the window shows two and a half. The first pan of a visit runs down
/// the list to its top.
const ListLayout kDressList{.symbol = "step10/DressList",
                            .itemPrefix = "dress",
                            .name = "dressList",
                            .mask = "panel1",
                            .panel = "dressPanel",
                            .panelShownX = 716,
                            .window = {Axis::Y, 112, 280},
                            .hidden = {886, -108},
                            .shownAcross = 722.25F,
                            .pannedTo = 112,
                            .picksWhileSliding = true};

}  // namespace

void Step10_A::tellDressUp() {
    for (Panel* panel : {&hairbands, &shoes, &baskets}) tellPanel(*panel);

    // The dresses are taken as the finger lets go, so that the list can be scrolled.
    scope.on(PointerAction::Release, view(), [this](const PointerEvent& release) { pickDress(release); });
    // The number ties three names together: for 3, the copy on the finger is "Ddress3", and
    // substr(1) gives "dress3", which is both the item in the list and the value kept in
    // currentDress.
    for (int number = 1; number <= 5; ++number) {
        const std::string copy = "Ddress" + std::to_string(number);
        dropOnPrincess(copy, always, [this, copy] {
            loopCntH = 0;
            Clip* chosen = dressList ? dressList->item(copy.substr(1)) : nullptr;
            // Dropping the same dress again must not send it back to the list, since she is still
            // wearing it. Another choice puts the previous one back on its first frame and returns
            // it.
            if (prevDress && prevDress != chosen) {
                prevDress->show(1);
                dressList->giveBack(*prevDress);
            }
            prevDress = chosen;
            step.currentDress = copy.substr(1);
            // The splash from the glass ends with the first dry dress. Both this flag and
            // currentDress are set before refreshLooks, so that her new picture is drawn from
            // them.
            step.wet = false;
            nolie2.show("normal");
            nolie2.refreshLooks();
            raiseDone(child("btnDone"), kDressDoneY);
            showExpression(false);
        });
    }
    onTap(
        "btnDone", [this] { return dressList && !dressList->closing() && canPick; },
        &Step10_A::closeDressList);

    // loopCntH is shared by the expressions and the waiting faces. Dropping a thing on her,
    // expDone and waitingDone all set it back to 0; a leftover count would end the next looping
    // clip too soon.
    script("nol_liravelFrontcopyggj_349").at(7, afterPasses(loopCntH, 2, {stop, &Step10_A::expDone}));
    script("nol_liravelFrontcopyjh_350").at(4, say("lvKiss")).at(13, stop, &Step10_A::expDone);
    script("jkllcopygj_368").at(3, say("lvWow")).at(25, stop, &Step10_A::expDone);
    script("jkllcopyfgfg_369").at(13, stop, &Step10_A::expDone);
    script("nol_liravelFront11copyfg_371").at(11, afterPasses(loopCntH, 2, {stop, &Step10_A::expDone}));
    script("nol_liravelFront11copyWAIT1_374")
        .at(11, afterPasses(loopCntH, 2, {stop, &Step10_A::waitingDone}));
    script("nol_liravelFront11copy1_375").at(9, afterPasses(loopCntH, 2, {stop, &Step10_A::waitingDone}));
    script("nol_liravelFront11copy2WAIT3_376").at(13, stop, &Step10_A::waitingDone);
    script("Bc_Rabbit_Jumpcopy_75").at(4, cue("bruno_jump")).at(6, stop, holderTo("jump"));

    script("nol_liravelFrontcopygjdfg_277").at(3, say("thankuMyDear")).at(39, stop, &Step10_A::appearShoes);
    script("nol_liravelFrontcopy7_278").at(3, say("thankuMyDear")).at(46, stop, [this] {
        step.taskup1Done = true;
        step.currentLevel = 2;
        showLevelUp();
    });
}

// The dress list

void Step10_A::openDressList() {
    // A list that is still there, even one sliding out, is kept, and the call does nothing.
    if (dressList) return;
    playEffects("pannelAppear");
    child("panel1").setVisible(true);
    dressList.emplace(scope, view(), kDressList, step.SHOW_AUTOPAN_H_DRESS,
                      [this] { return !!dragObject(); });
    isDressExp = true;
    // She does not fidget before the first dress: the waiting starts when expDone, after her first
    // expression, copies isDressExp into this flag.
    waitsInPanel = false;
}

void Step10_A::pickDress(const PointerEvent& release) {
    // Once Done is pressed the list is on its way out, and nothing in it can be taken.
    if (!dressList || dragObject()) return;
    Clip* dress = dressList->take(release);
    if (!dress) return;
    // The picture is taken while the card still shows the dress, so this has to come before the
    // card goes blank.
    const TakenFrom inTheList = pictureOn(*dress);
    dress->show("blank");
    // The name has to match a drop told in tellDressUp: "dress2" is dragged as "Ddress2".
    pick("D" + dress->name(), inTheList);
    nolie2.touchAsWhole();
}

void Step10_A::closeDressList() {
    playEffects("click");
    isDressExp = false;
    // Stays false through the whole slide, which also shuts out a second press of Done.
    // bunnyAskForMirror sets it back to true.
    canPick = false;
    nolie2.show("normal");
    child("btnDone").remove();
    // The list is destroyed in the callback, after the slide, because the slide still needs its
    // view.
    dressList->slideOut([this] {
        dressList.reset();
        child("panel1").setVisible(false);
        // She goes on waiting, with her ordinary faces, while Bruno asks.
        heroine.waitWithoutBubble(heroine.nextAction());
        bunnyAskForMirror();
    });
}

// The panels of hairbands, shoes and baskets

void Step10_A::tellPanel(Panel& panel) {
    // Five things to a panel, but numbered differently: shoes run from 1 to 5, hairbands and
    // baskets from 2 to 6.
    const int first = panel.prefix == "shoes" ? 1 : 2;
    for (int number = first; number < first + 5; ++number) {
        const std::string item = panel.prefix + std::to_string(number);
        onTap(
            item, [this, &panel] { return panel.slider && panel.slider->resting() && canPick; },
            [this, &panel](Clip& tapped) { pickItem(panel, tapped); });
    }
    // A drop is refused while the panel slides or is gone. putOn relies on this, for it reads the
    // panel's view through the slider without a check.
    const Condition open = [&panel] { return panel.slider && panel.slider->resting(); };
    if (&panel == &hairbands) {
        onDrop(panel.copy, "hitPlaceHead", open, [this, &panel] { putOn(panel); });
    } else {
        dropOnPrincess(panel.copy, open, [this, &panel] { putOn(panel); });
    }
    onTap(
        panel.done, open && [this] { return canPick; }, [this, &panel] { closePanel(panel); });
}

void Step10_A::openPanel(Panel& panel) {
    if (panel.slider) return;
    playEffects("pannelAppear");
    Clip& view = add(panel.symbol, {kPanelFromX, panel.fromY});
    stage().giveName(view, panel.symbol);
    view.ignoreTouch();
    view.setChildrenTouchable(true);
    for (const auto& item : view.children())
        if (item->name().starts_with(panel.prefix)) item->touchAsWhole();
    // What she wears already is looked up by name and its card blanked, so the choice must be
    // stored before the panel opens, as the hairband drop does. A name with no card here leaves
    // panel.worn as it was.
    if (auto* worn = dynamic_cast<Clip*>(view.find(step.*panel.choice))) {
        panel.worn = worn;
        worn->show("blank");
    }
    child(panel.done).raise();
    panel.slider.emplace(scope, view, child(panel.done), kPanelSlide);
    isDressExp = panel.dressingUp;
    waitsInPanel = panel.dressingUp;
    panelWaitingTime = 0;
}

void Step10_A::pickItem(Panel& panel, Clip& item) {
    // A blank card is the thing she wears or the one on the finger, so there is nothing to take.
    if (item.shows("blank")) return;
    const TakenFrom onItsCard = pictureOn(item);
    item.show("blank");
    Clip& copy = clip(panel.copy);
    // One copy serves the whole panel. Its label carries the choice: putOn reads it back to learn
    // which item was dropped.
    copy.show(item.name());
    pick(panel.copy, onItsCard);
    if (&panel == &hairbands) {
        arm(child("hitPlaceHead"));
    } else {
        nolie2.touchAsWhole();
    }
    if (&panel == &baskets) hand.show(HandFrame{15});
}

void Step10_A::putOn(Panel& panel) {
    loopCntH = 0;
    const std::string chosen(clip(panel.copy).label());
    // If she wears shoes2 and gets shoes4, the shoes2 card returns to frame 1 and shoes4, blank
    // since it was picked, becomes the worn one. Dropping shoes2 again leaves its card blank.
    if (panel.worn && panel.worn->name() != chosen) panel.worn->show(1);
    panel.worn = dynamic_cast<Clip*>(panel.slider->view()->find(chosen));
    step.*panel.choice = chosen;
    raiseDone(child(panel.done), kDoneY);
    if (&panel == &hairbands) arm(child("hitPlaceHead"));
    // A basket gets no expression: she just holds it, and the hint is cleared. The return keeps
    // the lines below from replacing that pose with "normal".
    if (&panel == &baskets) {
        resetHint(heroine);
        nolie2.show("normal_bunnyBasket");
        nolie2.refreshLooks();
        return;
    }
    nolie2.show("normal");
    nolie2.refreshLooks();
    showExpression(true);
}

void Step10_A::closePanel(Panel& panel) {
    // Blocks picking and a second Done until the slide is over; the callback then allows it again
    // before the panel's own follow-up runs.
    canPick = false;
    if (&panel == &hairbands) disarm(child("hitPlaceHead"));
    playEffects("click");
    isDressExp = false;
    waitsInPanel = false;
    panel.slider->close([this, &panel] {
        canPick = true;
        panel.gone(*this, view());
    });
}

void Step10_A::raiseDone(Node& button, float to) {
    // The button's own height tells whether it is up, with no flag to keep. After the first dress
    // it stands at 423.3, under 445, so later choices return here without the sound or the tween.
    if (button.y() < kDoneWaitsAtOrBelow) return;
    playEffects("pannelAppear");
    button.raise();
    scope.tween(button, 0.2F).y(to);
}

// What she thinks of it, and how she waits meanwhile

void Step10_A::showExpression(bool bunnyToo) {
    // One of five at random, whatever she has put on. For a panel, Bruno jumps on 2 and 4 and
    // laughs on 1, 3 and 5; for a dress he does nothing.
    const int choice = random().range(1, 5);
    nolie2.show("exp" + std::to_string(choice));
    if (choice == 1) say("lvNo")(*this, nolie2);  // "Not this one.", her mouth moving
    if (choice == 4) playEffects("lvShortLaugh");
    if (choice == 5) playEffects({"dressSparkle", "lvShortLaugh"});
    // Holds back the waiting faces until expDone, or they could cut the expression short.
    waitsInPanel = false;
    if (bunnyToo && currentBunny) currentBunny->show(choice % 2 == 0 ? "happyjump" : "laugh");
}

void Step10_A::expDone() {
    nolie2.show("normal");
    if (currentBunny) currentBunny->show("lookAtNolie");
    loopCntH = 0;
    // Waiting resumes only if the list or a dressing-up panel is still open. If Done was pressed
    // during the expression, isDressExp is already false and she stays quiet.
    waitsInPanel = isDressExp;
    panelWaitingTime = 0;
}

void Step10_A::waitInPanel() {
    if (!isDressExp || !waitsInPanel || currentBaby != &nolie2) return;
    // The first 39 calls just count and the 40th changes her face. The count also starts again
    // after an expression or a finished wait.
    if (++panelWaitingTime < 40) return;
    panelWaitingTime = 0;
    static const std::map<std::string, std::string, std::less<>> kNextWait{
        {"waitexp1", "waitexp2"}, {"waitexp2", "waitexp3"}, {"waitexp3", "waitexp1"}};
    if (nolie2.shows("normal")) {
        // From her normal face the wait is drawn at random; if a waiting face still shows, the
        // next in the ring follows, 3 going back to 1. Any other label is left alone.
        nolie2.show("waitexp" + std::to_string(random().range(1, 3)));
    } else if (const auto next = kNextWait.find(nolie2.label()); next != kNextWait.end()) {
        nolie2.show(next->second);
    }
}

// Unlike expDone, this leaves waitsInPanel alone, so after another 40 calls she fidgets again.
void Step10_A::waitingDone() {
    loopCntH = 0;
    panelWaitingTime = 0;
    nolie2.show("normal");
}

void Step10_A::onHairbandPannelGone() {
    nolie2.show("thanku2");
    if (currentBunny) currentBunny->show("lookAtNolie");
}

void Step10_A::onShoesPannelGone() {
    nolie2.show("thanku3");
    if (currentBunny) currentBunny->show("lookAtNolie");
}

void Step10_A::appearShoes() {
    nolie2.show("normal");
    openPanel(shoes);
}

}  // namespace nolie

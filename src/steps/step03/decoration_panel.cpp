// The decoration panel: categories on its main page, their items on their own pages, and what each
// choice does in the room. Every choice goes into the step's nursery and into the save record at once.

#include "steps/step03/nursery.h"

namespace nolie {
namespace {

// These names serve three uses: the children of the panel that glow, the page a category opens
// from and returns to, and the round it may be reset in. A category left out of this list counts
// as one of the king's visit.
const std::vector<std::string_view> kFirstVisitCategories{"wall", "carpet"};
const std::vector<std::string_view> kKingsVisitCategories{"bed",     "toy",  "pillow", "crib",
                                                          "sticker", "lamp", "speaker"};

/// Shows an item in a picker of the nursery: its slot is named after its category.
void wearItem(Node& picker, std::string_view category, std::string_view item) {
    if (Puppet* shown = picker.puppet()) shown->wear(category, item);
}

// Numbers run from firstButton to 5, so a firstButton of 2 would give "wall2" to "wall5" for the
// wall. Only the crib has a sixth. The reset value "blank" is never in the list.
std::vector<std::string> itemsOf(const NurseryCategory& category) {
    std::vector<std::string> items;
    for (int number = category.firstButton; number <= 5; ++number)
        items.push_back(std::string(category.name) + std::to_string(number));
    if (category.name == "crib") items.push_back("crib6");
    return items;
}

bool isFirstVisitCategory(std::string_view name) {
    return std::ranges::count(kFirstVisitCategories, name) > 0;
}

}  // namespace

void Step3_B::tellPanel() {
    script("box_385")
        .at(1, stop)
        .at(5,
            [this](Clip& panel) {
                if (!kingsVisit) panel.stop();
            })
        .at(7, cue("pannelAppear"))
        .at(9, [this] { pannel.show("mainStuffs2"); })
        .at(10, [this] { defineGlow(oneTimeGlow1, kFirstVisitCategories); })
        .at(11, [this] { defineGlow(oneTimeGlow2, kKingsVisitCategories); })
        .at(26, stop, &Step3_B::panelOut);
    script("fxcopy_389").at(7, stop, [this] { pannel.show(kingsVisit ? "mainStuffs2" : "mainStuffs"); });

    // takesTaps is read at each tap, so panelTakesTaps(false) shuts the categories, items, close
    // and reset together. The two Done buttons are registered with always and stay outside it.
    const Condition open = [this] { return takesTaps; };
    for (const NurseryCategory& category : kNurseryCategories) {
        const bool first = isFirstVisitCategory(category.name);
        onTap(std::string(category.name), open && showing(pannel, first ? "mainStuffs" : "mainStuffs2"),
              [this, &category] { openCategory(category); });
        // item is captured by value since this list lasts only as long as the loop; category is
        // held by reference to its entry in kNurseryCategories.
        for (const std::string& item : itemsOf(category)) {
            onTap(item, open && showing(pannel, std::string(category.name)),
                  [this, &category, item](Clip& button) { pickItem(category, item, button); });
        }
    }
    onTap("btnClose", open, &Step3_B::closePage);
    onTap("btnReset", open, &Step3_B::resetPage);

    onDrop("Dbrush", "king3", hand.at(HandFrame{16}), &Step3_B::paintCrib);
    script("dadnormal41_cribdad_368").at(29, stop, &Step3_B::kingActionDone);
    script("dadnormal41_toy_370").at(6, cue("rattleFix")).at(25, stop, &Step3_B::kingActionDone);
    script("dadnormal41_brush_371").at(41, stop, &Step3_B::kingActionDone);

    onTap("btnDone1", always, [this] {
        playEffects("click");
        btnDone1.setY(1000);
        firstRound = false;
        panelTakesTaps(false);
        pannel.playFrom("goOut");
    });
    onTap("btnDone", always, [this] {
        playEffects("click");
        btnDone.setY(1000);
        btnDone.remove();
        allDone = true;
        panelTakesTaps(false);
        pannel.playFrom("goOut");
    });
}

void Step3_B::defineGlow(bool& once, std::vector<std::string_view> buttons) {
    if (!std::exchange(once, false)) return;
    std::vector<std::shared_ptr<Node>> glowing;
    for (const std::string_view name : buttons) glowing.push_back(share(pannel.child(name)));
    glow.start(std::move(glowing));
}

std::string_view Step3_B::page() const { return pannel.label(); }

Clip& Step3_B::itemButton(std::string_view item) const { return pannel.clip(item); }

void Step3_B::openCategory(const NurseryCategory& category) {
    if (glow.blinking()) glow.stop();
    pannel.show(category.name);
    const std::string& current = nursery.*category.choice;
    const std::vector<std::string> items = itemsOf(category);
    // A choice such as "blank" has no button, so the list is checked before one is looked up.
    if (std::ranges::count(items, current)) itemButton(current).show("blank");
}

void Step3_B::pickItem(const NurseryCategory& category, const std::string& item, Clip& button) {
    if (!button.shows("plain")) return;  // the choice that is in already
    const bool kingPutsItIn = category.name == "bed" || category.name == "toy";
    // His work on a bed or toy ends in kingActionDone, which sets him back to normal; a bed or toy
    // picked before that is ignored, so one job doesn't cut off another.
    if (kingPutsItIn && !king3.shows("normal")) return;

    playEffects("obj");
    firstSteps(category, item);
    nursery.*category.choice = item;
    // The old button must go back to plain before the new one turns blank: in the reverse order
    // this loop would also undo the new one. Going from "wall2" to "wall3", wall2 can be picked
    // again and wall3 no longer can.
    for (const std::string& other : itemsOf(category))
        if (itemButton(other).shows("blank")) itemButton(other).show("plain");
    button.show("blank");
    step.record->*category.field = item;
    lastSteps(category);
}

// Shows what can be seen at once. The crib's colour has no branch, as it appears only after the
// brush is dropped and the king has painted; bed and toy hide the crib until kingActionDone brings
// it back.
void Step3_B::firstSteps(const NurseryCategory& category, const std::string& item) {
    const std::string_view name = category.name;
    if (name == "wall") {
        wearItem(wallDesign, name, item);
    } else if (name == "carpet") {
        wearItem(carpetMC, name, item);
    } else if (name == "bed") {
        cribMC.setVisible(false);
        Node& bed = cribMC.child("bed1MC");
        wearItem(bed, name, item);
        bed.setAlpha(1);
    } else if (name == "toy") {
        cribMC.setVisible(false);
    } else if (name == "pillow") {
        showSparkle({400, 388});
        Node& blanket = cribMC.child("blanket1MC");
        wearItem(blanket, name, item);
        blanket.setAlpha(1);
    } else if (name != "crib") {
        Clip& picker = roomPicker(name);
        const Point at = name == "sticker" ? Point{404, 152}
                         : name == "lamp"  ? Point{404, 64}
                                           : Point{712, 160};
        showSparkle(at);
        wearItem(picker, name, item);
        picker.setVisible(true);
    }
}

// There are three endings: wall and carpet only check their Done button, crib, bed and toy go
// through the king, and pillow, sticker, lamp and speaker count as done at once.
void Step3_B::lastSteps(const NurseryCategory& category) {
    const std::string_view name = category.name;
    if (name == "wall" || name == "carpet") return checkDone1();
    if (name == "crib") {
        Clip& brush = clip("Dbrush");
        brush.show(nursery.currentCrib);
        pick("Dbrush");
        king3.touchAsWhole();
        hand.show(HandFrame{16});
        return;
    }
    if (name == "bed" || name == "toy") {
        king3.show(name);  // his animation holds the crib meanwhile, with the choices of this moment
        if (name == "toy") {
            Clip& work = king3.clip("king");
            // On the first toy the flag is true, so the toy beside the crib clip shows and the one
            // inside it is hidden; after that the two swap.
            work.child("toy").setVisible(firstTimeToyDone);
            work.clip("crib").child("toy.toy").setVisible(!firstTimeToyDone);
            firstTimeToyDone = false;
            toyDone = true;
        } else {
            bedDone = true;
        }
        panelTakesTaps(false);
        return;
    }
    doneFlag(name) = true;
    appearDoneBtn();
}

// The crib counts as done when the brush is dropped on the king, not when its colour is picked.
// The panel stays shut until kingActionDone opens it.
void Step3_B::paintCrib() {
    hand.hide();
    panelTakesTaps(false);
    king3.ignoreTouch();
    cribMC.setVisible(false);
    king3.show("crib");
    cribDone = true;
}

void Step3_B::kingActionDone() {
    // This has to read the pose before it is set to normal below, since the pose tells which job
    // has just ended.
    if (king3.shows("crib")) step.previousCrib = nursery.currentCrib;
    cribMC.setVisible(true);
    wearItem(cribMC.child("part1MC"), "crib", nursery.currentCrib);
    wearItem(cribMC.child("part2MC"), "crib", nursery.currentCrib);
    wearItem(cribMC.child("blanket1MC"), "pillow", nursery.currentPillow);
    wearItem(cribMC.child("bed1MC"), "bed", nursery.currentBed);
    king3.show("normal");
    if (nursery.currentToy != "blank") {
        Clip& toy = cribMC.clip("part2MC").clip("toy");
        toy.setAlpha(1);
        wearItem(toy, "toy", nursery.currentToy);
    }
    panelTakesTaps(true);
    appearDoneBtn();
    // Done can be tapped while he is at work; panelOut then leaves him alone, and his closing look
    // starts here.
    if (allDone && !king3.shows("lookOverall")) king3.show("lookOverall");
}

void Step3_B::closePage() {
    playEffects("click");
    // The page is read before show, which changes the label that page() returns.
    const bool first = isFirstVisitCategory(page());
    pannel.show(first ? "mainStuffs" : "mainStuffs2");
    for (const std::string_view name : first ? kFirstVisitCategories : kKingsVisitCategories) {
        const NurseryCategory& category = nurseryCategory(name);
        if (nursery.*category.choice != category.resetTo) pannel.clip(name).show(2);
    }
}

void Step3_B::resetPage() {
    // 526.45 is greater than 430, so the height tests in checkDone1 and appearDoneBtn let the
    // buttons be raised again.
    btnDone1.setY(526.45F);
    btnDone.setY(526.45F);
    const std::string_view name = page();
    const bool first = isFirstVisitCategory(name);
    // The main pages have no category entry: on "mainStuffs2" in the king's visit the round test
    // passes, the count is 0 and nothing is reset. The lookup below relies on this.
    if (!(first ? firstRound : secondRound) ||
        !std::ranges::count(kNurseryCategories, name, &NurseryCategory::name))
        return;
    const NurseryCategory& category = nurseryCategory(name);
    if (nursery.*category.choice != category.resetTo) playEffects("click");
    nursery.*category.choice = category.resetTo;
    step.record->*category.field = category.resetTo;
    for (const std::string& item : itemsOf(category)) itemButton(item).show("plain");

    if (name == "wall") return wearItem(wallDesign, name, "wall1");
    if (name == "carpet") return wearItem(carpetMC, name, "carpet1");
    if (name == "crib") {
        cribDone = false;
        step.previousCrib = "crib1";
        wearItem(cribMC.child("part1MC"), "crib", "crib1");
        return wearItem(cribMC.child("part2MC"), "crib", "crib1");
    }
    if (name == "pillow") {
        pillowDone = false;
        return cribMC.child("blanket1MC").setAlpha(0);
    }
    if (name == "bed") {
        bedDone = false;
        return cribMC.child("bed1MC").setAlpha(0);
    }
    if (name == "toy") {
        toyDone = false;
        cribMC.child("toy1MC").setAlpha(0);
        return cribMC.clip("part2MC").child("toy").setAlpha(0);
    }
    Clip& picker = roomPicker(name);
    doneFlag(name) = false;
    cribMC.child(std::string(name) + "1MC").setAlpha(0);
    wearItem(picker, name, "blank");
    if (name != "speaker") picker.setVisible(false);
}

// Returns a reference, so callers set the flag through it. Names not listed fall through to
// speakerDone, so wall and carpet must not be passed.
bool& Step3_B::doneFlag(std::string_view category) {
    if (category == "bed") return bedDone;
    if (category == "toy") return toyDone;
    if (category == "pillow") return pillowDone;
    if (category == "crib") return cribDone;
    if (category == "sticker") return stickerDone;
    if (category == "lamp") return lampDone;
    return speakerDone;
}

Clip& Step3_B::roomPicker(std::string_view category) {
    if (category == "sticker") return stickerMC;
    if (category == "lamp") return lampMC;
    return speakerMC;
}

void Step3_B::appearDoneBtn() {
    const bool all = bedDone && toyDone && pillowDone && cribDone && stickerDone && lampDone && speakerDone;
    // The tap on Done removes btnDone, so the parent test keeps it from rising again; the height
    // test skips a button that is up already.
    if (all && btnDone.parent() && btnDone.y() > 430) raise(btnDone);
}

void Step3_B::checkDone1() {
    if (nursery.currentWall != "wall1" && nursery.currentCarpet != "carpet1" && btnDone1.y() > 430)
        raise(btnDone1);
}

void Step3_B::raise(Node& button) {
    playEffects("pannelAppear");
    scope.tween(button, 0.5F).y(430).ease(Ease::BackOut);
}

// Both Done buttons lead here once the panel has played out. After the first, allDone is still
// false and clothHand starts; after the last, the king looks round, unless he is still at work.
void Step3_B::panelOut() {
    if (!allDone) {
        clothHand.playFrom(2);
    } else if (!king3.shows("toy") && !king3.shows("bed") && !king3.shows("crib")) {
        cribMC.setVisible(true);
        king3.show("lookOverall");
    }
}

void Step3_B::showSparkle(Point at) {
    sparkleMC.setPosition(at);
    sparkleMC.playFrom(2);
    playEffects("sparkle");
}

void Step3_B::panelTakesTaps(bool takes) { takesTaps = takes; }

}  // namespace nolie

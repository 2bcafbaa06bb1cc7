// The changing mat: the helping hand brings each thing in turn, and what has been used goes into the bin.
// The first half wipes and sponges; the second half is in new_diaper.cpp.

#include "steps/step05/changing_mat.h"

#include "steps/step05/slide.h"

namespace nolie {
namespace {

// Runs the close-up in which each thing is rubbed over the baby and then binned. The constructor
// wires the touches; after that currentAct carries the story: bringOnHand sets it, helpingHandCame
// turns it into the queen's request, and a tap on the hand gives the finger a copy. Moves go to
// rub until the count is full, rubbingDone raises the bin, throwAway sends it down, and binIsDown
// reads currentAct to choose what comes next. Both halves leave by backToNursery.
constexpr float kBinUp = 462;
constexpr float kBinDown = 587.55F;

}  // namespace

Step5_B::Step5_B(StepRunner& runner, Step5& state)
    : StepScene(runner, "Step5_B"), step(state), firstHalf(state.zoomScreenCntr == 1) {
    for (Clip* smell : {&gSmoke1, &gSmoke2, &bSmoke1, &bSmoke2, &powderSmell}) smell->setVisible(false);
    for (Clip* falling : {&powder, &powderMC}) falling->setVisible(false);
    queen1.show("normal");
    baby.show("naked");
    (firstHalf ? gSmoke1 : bSmoke2).setVisible(true);

    // The two sponge entries can share spongeDone because a scene plays just one half: the first
    // asks for fr_moveSponge, the second for fr_moveSponge2. The tissue must stay in front, since
    // rub knows it by that place.
    rubbings = {
        {"fr_wipe", "Dtissue", &hitPlaceWipe, 10, &wippingDone,
         [this] {
             gSmoke2.setVisible(true);
             gSmoke1.setVisible(false);
         }},
        {"fr_moveSponge", "Dsponge", &hitPlaceBaby, 20, &spongeDone,
         [this] {
             gSmoke2.setVisible(false);
             bSmoke1.setVisible(true);
         }},
        {"fr_moveSponge2", "Dsponge", &hitPlaceBaby, 20, &spongeDone, [this] { baby.show("normal_water"); }},
        {"fr_moveTowel", "Dtowel", &baby, 30, &towelDone,
         [this] {
             baby.setTouchable(false);
             baby.show("laugh5");
         }},
    };
    // A finger that dabs rather than slides rubs too.
    onMove(
        [this](const PointerEvent& move) {
            // rub goes first, so that the move which completes a rubbing already counts as
            // carrying a used thing when liftLid looks.
            rub(move);
            liftLid(move);
            mixLotion(move);
        },
        Presses::counted);

    // The helping hand comes in with something, and the child takes it.
    script("Symbol87_358").at(1, stop).at(4, stop, &Step5_B::helpingHandCame).at(7, stop);
    queen.whenReady("fr_sponge", hand.shows(HandFrame{4}));
    queen.whenReady("fr_sponge2", hand.shows(HandFrame{4}));
    const auto takeFromHand = [this](std::string holds, std::string copy, std::string nextKey) {
        return [this, holds, copy, nextKey] {
            handHolds().show(holds);
            helpingHand.playFrom("goOut");
            pick(copy);
            queen1.show("normal");
            queen.request(nextKey);
            hand.hide();
        };
    };
    onTap("hitHelpingHand", queen.asks("fr_sponge") && hand.at(HandFrame{4}) && handHolds("sponge"),
          takeFromHand("bowl", "Dsponge", "fr_moveSponge"));
    onTap("hitHelpingHand", queen.asks("fr_sponge2") && handHolds("sponge2"),
          takeFromHand("bowl", "Dsponge", "fr_moveSponge2"));
    onTap("hitHelpingHand", queen.asks("fr_towel") && handHolds("towel"), [this, takeFromHand] {
        takeFromHand("blank", "Dtowel", "fr_moveTowel")();
        baby.touchAsWhole();
    });

    // Whatever has been used goes into the bin, wherever on it the finger comes down.
    for (const char* used : {"Dtissue", "Dsponge", "Dtowel"}) {
        onDrop(
            used, "dustbin", [this] { return carriesUsedThing(); }, &Step5_B::throwAway);
    }
    script("LR1laughcopy_438").at(9, afterPasses(loopCntB, 2, holderTo("normal_naked2")));

    tellPowder();
    tellNewDiaper();
    tellFolding();
    tellLotion();

    // The tissue waits by her until the finger comes.
    if (firstHalf) pick("Dtissue").setPosition(hitPlaceWipe.bounds().centre());
}

void Step5_B::decideFirstAction() {
    // The tissue needs no helping hand, so currentAct stays empty here, and binIsDown takes the
    // empty value to mean the tissue.
    if (firstHalf) {
        queen.request("fr_wipe");
        arm(hitPlaceWipe);
        hitPlaceWipe.setVisible(true);
        hand.show(HandFrame{2});
    } else {
        bringOnHand("sponge2");
    }
}

void Step5_B::onEnter() { showChoiceInBubble(); }

void Step5_B::bringOnHand(const std::string& act) {
    currentAct = act;
    helpingHand.playFrom(2);
    // What is held is set after the hand has started from frame 2, as hand2 exists just while the
    // hand is in.
    handHolds().show(act);
}

Condition Step5_B::handHolds(std::string thing) const {
    // The frame is tested first, so hand2 is not looked up while the hand is away.
    return [this, thing] { return helpingHand.frame() >= 2 && handHolds().shows(thing); };
}

void Step5_B::helpingHandCame() {
    static const std::map<std::string, std::string, std::less<>> keys = {{"sponge", "fr_sponge"},
                                                                         {"sponge2", "fr_sponge2"},
                                                                         {"towel", "fr_towel"},
                                                                         {"powder", "fr_powder"},
                                                                         {"lotion", "fr_lotion"}};
    const auto key = keys.find(currentAct);
    if (key == keys.end()) return;
    queen1.show("normal");
    queen.request(key->second);
}

void Step5_B::rub(const PointerEvent& move) {
    for (const Rubbing& rubbing : rubbings) {
        if (*rubbing.done || !queen.asks(rubbing.key).holds()) continue;
        if (!dragObject() || dragObject()->name() != rubbing.copy) continue;
        if (!rubbing.place->bounds().contains(move.at)) continue;
        ++moveCntr;
        // The tissue changes from the fifth move: with 10 needed, moves 5 to 10 ask for six frame
        // steps.
        if (&rubbing == &rubbings.front() && moveCntr >= 5) tissueOnFinger.nextFrame();
        if (moveCntr >= rubbing.moves) rubbingDone(rubbing);
        return;
    }
}

void Step5_B::rubbingDone(const Rubbing& rubbing) {
    // The rubbings share one count, so without this the towel's 30 moves would start from the
    // sponge's 20.
    moveCntr = 0;
    if (rubbing.place != &baby) disarm(*rubbing.place);
    resetHint(queen);
    *rubbing.done = true;
    queen1.show("normal");
    rubbing.effects();
    playEffects("pannelAppear");
    slide(scope, dustbin).y(kBinUp);
}

bool Step5_B::carriesUsedThing() const {
    const Node* carried = dragObject();
    if (!carried) return false;
    // The name alone is not enough: a sponge still in use has the same name, and without the flag
    // the bin would take it half way through.
    const std::string& name = carried->name();
    return (name == "Dtissue" && wippingDone) || (name == "Dsponge" && spongeDone) ||
           (name == "Dtowel" && towelDone);
}

// The lid opens as the used thing comes over the bin, and the hand points at the bin while it is away.
void Step5_B::liftLid(const PointerEvent& move) {
    if (!carriesUsedThing()) return;
    if (dustbin.bounds().contains(move.at)) {
        hand.hide();
        // binOpen makes the lid and its sound answer to crossing the edge of the bin, not to each
        // move over it.
        if (!binOpen) {
            binOpen = true;
            dustbin.show("open");
            playEffects("dustbinOpen");
        }
    } else {
        hand.show(HandFrame{3});
        if (binOpen) {
            binOpen = false;
            dustbin.show("close");
            playEffects("dustbinClose");
        }
    }
}

void Step5_B::throwAway() {
    binOpen = false;
    dustbin.show("close");
    resetHint(queen);
    // What comes next hangs on the end of the slide, so nothing is brought while the bin is still
    // up.
    slide(scope, dustbin).y(kBinDown).then([this] { binIsDown(); });
}

void Step5_B::binIsDown() {
    // The first half goes from the tissue to the sponge and then out; the second from sponge2 to
    // towel to powder. Powder and lotion raise no bin and so have no branch.
    if (currentAct.empty()) {
        bringOnHand("sponge");  // the tissue is gone
    } else if (currentAct == "sponge") {
        backToNursery();
    } else if (currentAct == "sponge2") {
        bringOnHand("towel");
    } else if (currentAct == "towel") {
        bringOnHand("powder");
    }
}

void Step5_B::backToNursery() {
    step.currentLevel = 1;
    switchTo(1);
}

}  // namespace nolie

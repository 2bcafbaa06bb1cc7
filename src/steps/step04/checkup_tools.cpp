// The six tools of the check-up, each picked from the tray and used on the queen: the syrup with its
// spoon, the lotion for her feet, the thermometer, the heartbeat, the pressure cuff, and the gel with the
// scan of the baby.

#include <fmt/core.h>

#include <cmath>

#include "steps/step04/checkup.h"

namespace nolie {
namespace {

constexpr float kFaceX = 409.6F;
constexpr float kBellyX = 412.15F;
constexpr Point kFootZoomAt{415.4F, 274.2F};
constexpr float kMaidHandIn = 206;
constexpr float kMaidHandOut = 327;
constexpr float kBarIn = -290;
/// Where the syrup runs into the spoon's bowl, in the spoon's own points.
constexpr Point kSpoonBowl{-21, -9};
/// The middle of the bowl of the spoon that the finger carries, in its own points, and her lips in hers.
constexpr Point kCarriedBowl{-14, -1};
constexpr Point kLips{3, -261};
/// How long the hand takes to bring a tool to her, or to put it back on the trolley.
constexpr float kPutDownSeconds = 0.3F;
/// The syrup, the spoon and the thermometer as they lie on the trolley.
constexpr Step4_C::Lying kSyrupLying{.scale = 1.6F};
constexpr Step4_C::Lying kSpoonLying{.scale = 1.5F};
constexpr Step4_C::Lying kThermometerLying{.degrees = 20, .scale = 1.2F};
/// Moves over one lotion circle for each step of its soaking in.
constexpr int kRubMoves = 2;
constexpr int kGelMoves = 3;
constexpr int kHeartMoves = 5;
constexpr int kScanMoves = 30;

const char* const kCircles[] = {"circle1", "circle2", "circle3", "circle4"};

/// Where the copy, a picture of the same thing, would be drawn as the other is, turned and sized so.
struct Placing {
    Point at;
    Step4_C::Lying lying;
};
Placing placingAs(const Node& copy, const Node& drawn) {
    const Matrix there = copy.parent()->toStage().inverse() * drawn.toStage();
    return {there.origin(), {std::atan2(there.b, there.a) / kRadiansPerDegree, there.meanScale()}};
}

/// The copy is drawn where, and as, the other is drawn.
void drawAs(Node& copy, const Node& drawn) {
    if (!copy.parent()) return;
    const Placing there = placingAs(copy, drawn);
    copy.setPosition(there.at);
    copy.setRotation(there.lying.degrees);
    copy.setScale(there.lying.scale);
}

}  // namespace

void Step4_C::tellSyrup() {
    onTap(
        "syrupMC", [this] { return !syrupDone; },
        [this] {
            showToolPicture("fr_syrup");
            trayLock();
            syrupMC.nextFrame();
            pick("Dsyrup");
            spoonMC.touchAsWhole();
            hand.show(HandFrame{5});
        });
    onDrop("Dsyrup", "spoonMC", hand.at(HandFrame{5}), &Step4_C::pourSyrup);
    onMove([this](const PointerEvent& move) { holdSyrup(move); }, Presses::counted);
    script("spoon_drop_373").at(3, cue("creamDrop")).at(11, stop, &Step4_C::nowPickSpoon);

    const Condition pourDone = [this] {
        const auto* pour = dynamic_cast<const Clip*>(spoonMC.find("aniMC"));
        return pour && pour->shows("end");
    };
    onTap("spoonMC",
          Condition([this] { return !syrupDone; }) && showing(spoonMC, 2) && maidHint.asks("fr_spoon") &&
              pourDone,
          [this] {
              // The full spoon, at its size on the trolley: the box that takes the press is larger.
              const TakenFrom full = takenFrom(spoonMC.child("aniMC"));
              spoonMC.setVisible(false);
              spoonMC.show(1);
              clip("Dspoon").show("full");
              pick("Dspoon", "hitPlaceFace", HandFrame{6}, full);
              arm(child("hitPlaceFace"), kFaceX);
          });
    onDrop("Dspoon", "hitPlaceFace", maidHint.asks("fr_spoon") && hand.at(HandFrame{6}), [this] {
        resetHint(maidHint);
        maid3.show("lookAtQueen");
        queen3.show("takeSyrup");
        spoonToLips();
    });
    // She opens her mouth for the spoon on the pose's frame 9, and chews once it has gone.
    script("Mom_Syrup_321")
        .at(14, &Step4_C::spoonFromLips)
        .at(24, cue("femaleNegativeExp"))
        .at(45, stop, [this] {
            toolDone(syrupDone, "fr_syrup");
            bothShow("normal");
            trayReturn();
        });
}

// The bottle pours only while the finger holds it over the spoon. There it tips, and the spoon fills;
// taken away, it stands upright on the finger again, and the spoon waits for it to come back.
void Step4_C::pourSyrup() {
    hand.hide();
    if (spoonMC.frame() == 1) {
        spoonMC.ignoreTouch();
        maidHint.bubble().show(1);
        spoonMC.show(2);
        bothShow("lookAtSyrup");
    } else {
        spoonMC.clip("aniMC").play();
    }
    Clip& bottle = clip("Dsyrup");
    bottle.show("pouring");
    pick("Dsyrup");
    scope.stopDrag();  // still in the hand, but tipped where it pours into the bowl
    bottle.placeOnStage(spoonMC.toStage() * kSpoonBowl);
}

void Step4_C::holdSyrup(const PointerEvent& move) {
    Clip& bottle = clip("Dsyrup");
    if (dragObject() != &bottle || !bottle.shows("pouring") || spoonMC.bounds().contains(move.at)) return;
    spoonMC.clip("aniMC").stop();
    bottle.show("upright");
    pick("Dsyrup");
    hand.show(HandFrame{5});
}

// The hand stands the bottle upright and puts it back in its place on the trolley, a short move away.
void Step4_C::nowPickSpoon() {
    Clip& bottle = clip("Dsyrup");
    removeDragObject();
    bottle.show("upright");
    putBack(bottle, syrupMC, kSyrupLying, [this] { syrupMC.prevFrame(); });
    bothShow("normal");
    spoonMC.touchAsWhole();
    maidHint.request("fr_spoon");
}

void Step4_C::spoonToLips() {
    Node& spoon = child("Dspoon");
    spoon.setVisible(true);
    if (!spoon.parent()) return;
    const Point by = queen3.toStage() * kLips - spoon.toStage() * kCarriedBowl;
    const Point at = spoon.parent()->toStage().inverse() * (spoon.toStage().origin() + by);
    scope.tween(spoon, kPutDownSeconds).position(at).ease(Ease::QuadOut);
}

void Step4_C::spoonFromLips() {
    Clip& spoon = clip("Dspoon");
    spoon.show("empty");
    putBack(spoon, spoonMC, kSpoonLying, [this] {
        reveal(spoonMC, 1);
        spoonMC.ignoreTouch();
    });
}

void Step4_C::putBack(Node& tool, const Node& place, Lying lying, std::function<void()> landed) {
    tool.setVisible(true);
    if (!tool.parent()) return landed();
    const Point at = tool.parent()->toStage().inverse() * place.toStage().origin();
    scope.tween(tool, kPutDownSeconds)
        .position(at)
        .rotation(lying.degrees)
        .scale(lying.scale)
        .ease(Ease::Smooth)
        .then([&tool, landed = std::move(landed)] {
            tool.setVisible(false);
            landed();
        });
}

void Step4_C::tellLotion() {
    onTap(
        "lotionMC", [this] { return !lotionDone; },
        [this] {
            isRandomHint = false;
            trayLock();
            maidHint.bubble().show(1);
            maidHint.bubble().setVisible(false);
            if (!footZoom) openFootZoom();
        });
    script("Mc_Lotion_03copy_11").at(2, cue("creamDrop")).at(6, stop, &Step4_C::attachLotion);
    script("Mc_Lotion_03copy3_14")
        .at(1, stop)
        .at(3, [this] { footZoom->clip("progressBar").nextFrame(); })
        .at(6, [this] { footZoom->clip("progressBar").nextFrame(); })
        .at(7, stop, [](Clip& rubbed) {
            if (auto* circle = dynamic_cast<Clip*>(rubbed.parent())) circle->nextFrame();
        });
    script("strengthbar_24").at(1, stop).at(9, stop, cue("obj"));
    script("zoomBubble").at(3, stop);  // it stays up while the lotion is rubbed in
    onMove([this](const PointerEvent& move) { rubLotion(move); });
}

void Step4_C::openFootZoom() {
    footZoom = &add("FootZoom", kFootZoomAt);
    footZoom->setName("footZoom");
    for (const char* circle : kCircles) {
        Clip& spot = footZoom->clip(circle);
        spot.show("blank");
        onDrop("Dlotion", fmt::format("footZoom.{}", circle), showing(spot, "circle"), [this, &spot] {
            ++lotionDropCntr;
            spot.ignoreTouch();
            spot.show("dropLiquid");
        });
    }
    Clip& lotionInHand = footZoom->clip("maidHand.hand2");
    lotionInHand.touchAsWhole();
    onTap("hand2", showing(lotionInHand, 1), [this, &lotionInHand] {
        hand.hide();
        lotionInHand.show(2);
        pick("Dlotion");
        maidHint.serve();
        for (const char* circle : kCircles) footZoom->clip(circle).show("circle");
    });
    playEffects("popup");
    scope.tween(footZoom->child("maidHand"), 0.5F).x(kMaidHandIn).ease(Ease::BackOut).then([this] {
        onHandAppear();
    });
    scope.tween(footZoom->child("progressBar"), 0.5F).x(kBarIn).ease(Ease::BackOut);
}

void Step4_C::onHandAppear() {
    // A quick child has taken the lotion already, while the hand was on its way.
    if (!footZoom || footZoom->clip("maidHand.hand2").frame() != 1) return;
    clip("hand1").raise();
    hand.show(HandFrame{16});
}

void Step4_C::attachLotion() {
    if (lotionDropCntr < 4) {
        Node& lotion = child("Dlotion");
        lotion.setPosition({614.7F, 293.5F});
        pick("Dlotion");
        for (const char* circle : kCircles) {
            if (Clip& spot = footZoom->clip(circle); spot.shows("blank")) spot.show("circle");
        }
        isRandomHint = false;
        return;
    }
    Node& maidHand = footZoom->child("maidHand");
    maidHand.ignoreTouch();
    footZoom->clip("maidHand.hand2").show(1);
    scope.tween(maidHand, 0.5F).x(kMaidHandOut).ease(Ease::BackOut);
    Clip& bubble = footZoom->clip("bubble");
    bubble.playFrom(2);
    bubble.clip("hint").show("fr_lotion");
    for (const char* circle : kCircles) {
        Clip& spot = footZoom->clip(circle);
        spot.show("dropped");
        spot.touchAsWhole();
    }
}

void Step4_C::rubLotion(const PointerEvent& move) {
    if (dragObject() || !footZoom || !footZoom->clip("bubble").shows("canAct")) return;
    int* counters[] = {&moveCntr1, &moveCntr2, &moveCntr3, &moveCntr4};
    for (int index = 0; index < 4; ++index) {
        Clip& spot = footZoom->clip(kCircles[index]);
        if (!spot.shows("dropped") || !spot.bounds().contains(move.at)) continue;
        if (++*counters[index] >= kRubMoves) {
            *counters[index] = 0;
            spot.clip("mc").nextFrame();
            playEffects("massage_cream");
        }
        break;
    }
    if (!std::ranges::all_of(kCircles,
                             [this](const char* circle) { return footZoom->clip(circle).shows("blank"); }))
        return;
    maidHint.bubble().setVisible(true);
    footZoom->clip("progressBar").show("end");
    footZoom->remove();
    footZoom = nullptr;
    toolDone(lotionDone, "fr_lotion");
    bothShow("normal");
    trayReturn();
    playEffects("stop_massage_cream");
}

void Step4_C::tellThermometer() {
    onTap(
        "thermometerMC", [this] { return !therometerDone; },
        [this] {
            showToolPicture("fr_thermometer");
            trayLock();
            // As it lies on the trolley: the box that takes the press is larger.
            pick("Dtherometer", "hitPlaceFace", HandFrame{10}, takenFrom(*thermometerMC.children().front()));
            arm(child("hitPlaceFace"), kFaceX);
            thermometerMC.setVisible(false);
        });
    onDrop("Dtherometer", "hitPlaceFace", hand.at(HandFrame{10}), [this] {
        maidHint.bubble().show(1);
        queen3.show("feverChecking");
        maid3.show("lookAtQueen");
        hand.hide();
        thermometerIntoMouth();
    });
    script("mc_tmeterreading_357").at(1, stop).at(3, cue("popup")).at(13, stop, [this] {
        feverMeter.clip("meter").playFrom(2);
    });
    // The thermometer stays in her mouth until the reading is done; then she lets it go.
    script("ThermometerAppear_358").at(1, stop).at(2, cue("fever")).at(15, stop, [this] {
        playEffects("stopFever");
        queen3.show("feverRead");
    });
    script("thermometerComesOut").at(6, stop, [this] {
        // From where it has come out of her mouth, the hand puts the thermometer back on the trolley.
        Node& thermometer = child("Dtherometer");
        if (const Node* taken = queen3.find("thermometerInMouth")) drawAs(thermometer, *taken);
        putBack(thermometer, thermometerMC, kThermometerLying, [this] { thermometerMC.setVisible(true); });
        bothShow("normal");
        feverMeter.remove();
        toolDone(therometerDone, "fr_thermometer");
        trayReturn();
    });
}

void Step4_C::thermometerIntoMouth() {
    Node& thermometer = child("Dtherometer");
    Node* inHerMouth = queen3.find("thermometerInMouth");
    const auto read = [this] {
        feverMeter.setVisible(true);
        feverMeter.playFrom(2);
    };
    if (!inHerMouth || !thermometer.parent()) return read();
    inHerMouth->setVisible(false);
    thermometer.setVisible(true);
    const Placing there = placingAs(thermometer, *inHerMouth);
    scope.tween(thermometer, kPutDownSeconds)
        .position(there.at)
        .rotation(there.lying.degrees)
        .scale(there.lying.scale)
        .ease(Ease::QuadOut)
        .then([this, &thermometer, read] {
            thermometer.setVisible(false);
            if (Node* held = queen3.find("thermometerInMouth")) held->setVisible(true);
            read();
        });
}

void Step4_C::tellHeartbeat() {
    onTap(
        "aalaMC", [this] { return !aalaDone; },
        [this] {
            showToolPicture("fr_aala");
            trayLock();
            maidHint.bubble().show(1);
            std::erase(hintArray, "fr_aala");
            // The gel's strokes and the scan count on the same counter, and may have left it high.
            moveCntr = 0;
            pick("Daala", "hitPlaceStomach", HandFrame{11});
            arm(hitPlaceStomach, kBellyX);
            aalaMC.setVisible(false);
            reveal(heartMC, 1);
            setBlanket("down");
        });
    onMove([this](const PointerEvent& move) { listenToHeart(move); }, Presses::counted);
    script("hartbeep_364").at(5, [this](Clip& beating) {
        if (++loopCnt1 < 2) return;
        beating.stop();
        playEffects("stopHeartbeat");
        aalaActivityDone();
    });
}

void Step4_C::listenToHeart(const PointerEvent& move) {
    if (!dragObject() || dragObject()->name() != "Daala") return;
    if (!hand.at(HandFrame{11}).holds() || !overBelly(move.at)) {
        aalaSound = true;
        playEffects("stopHeartbeat");
        return;
    }
    if (std::exchange(aalaSound, false)) playEffects("heartbeat");
    if (!maid3.shows("lookAtQueen")) maid3.show("lookAtQueen");
    if (++moveCntr != kHeartMoves) return;
    moveCntr = 0;
    Clip& heart = heartMC.clip("heart");
    heart.nextFrame();
    if (!heart.shows("end")) return;
    hand.hide();
    disarm(hitPlaceStomach);
    reveal(heartMC, 2);
    loopCnt1 = 0;
}

void Step4_C::aalaActivityDone() {
    removeDragObject();
    setBlanket("up");
    maid3.show("normal");
    aalaMC.setVisible(true);
    heartMC.remove();
    aalaDone = true;
    trayReturn();
}

void Step4_C::tellPressure() {
    onTap(
        "bpMachineMC", [this] { return !bpDone; },
        [this] {
            showToolPicture("fr_bpMachineMC");
            trayLock();
            pick("DbpMachineMC", "hitPlaceArm", HandFrame{9});
            bpMachineMC.setVisible(false);
        });
    onDrop("DbpMachineMC", "hitPlaceArm", hand.at(HandFrame{9}), [this] {
        maidHint.bubble().show(1);
        setBlanket("down");  // the cuff goes round her bare arm
        maid3.show("normal");
        reveal(bpMachine, 1);
        bpMachine.clip("pumpMC").touchAsWhole();
        hand.hide();
        maidHint.request("fr_pump");
    });
    const Condition pumpAtRest = [this] {
        const auto* pump = dynamic_cast<const Clip*>(bpMachine.find("pumpMC"));
        return bpMachine.frame() == 1 && pump && pump->frame() == 1;
    };
    onTap("pumpMC", maidHint.asks("fr_pump") && pumpAtRest, [this] {
        playEffects("pumping");
        bpMachine.clip("pumpMC").playFrom(2);
        resetHint(maidHint);
        bothShow("lookAtBP");
        bpMachine.clip("meter.meterHand").playFrom(2);
    });
    script("pumpSqueeze").at(1, stop);
    script("arowlowhigh_354").at(1, stop).at(36, stop, [this] {
        bothShow("normal");
        setBlanket("up");
        bpMachine.remove();
        bpMachineMC.setVisible(true);
        toolDone(bpDone, "fr_bpMachineMC");
        trayReturn();
    });
}

void Step4_C::tellGelAndScan() {
    onTap(
        "creamMC", [this] { return !creamDone; },
        [this] {
            showToolPicture("fr_cream");
            trayLock();
            pick("Dcream", "hitPlaceStomach", HandFrame{7});
            arm(hitPlaceStomach, kBellyX);
            setBlanket("down");
            creamMC.setVisible(false);
        });
    onDrop("Dcream", "hitPlaceStomach", hand.at(HandFrame{7}), [this] {
        maidHint.bubble().show(1);
        queen3.show("dropGel");
        maid3.show("lookAtQueen");
        hand.hide();
    });
    script("Mom_geldrop_325").at(3, cue("creamDrop")).at(12, stop, &Step4_C::gelDroppingDone);
    script("Mom_happyn_331").at(8, [this] {
        if (std::exchange(loopCntQ, 1) == 0) playEffects("queenShortLaugh");
    });
    onMove([this](const PointerEvent& move) { spreadGel(move); });

    onTap("ultraMachineMC", maidHint.asks("fr_ultraMachine") && Condition([this] { return !ultraSoundDone; }),
          [this] {
              trayLock();
              pick("DultraMachineMC", "hitPlaceStomach", HandFrame{8});
              ultraMachineMC.setVisible(false);
          });
    onMove([this](const PointerEvent& move) { scan(move); }, Presses::counted);
    script("Fetusmoniter_292")
        .at(1, stop)
        .at(9, stop, &Step4_C::bothLaughToSeeBaby)
        .at(24, stop, &Step4_C::ultraSoundActivityDone);

    onTap("blanket", maidHint.asks("fr_blanket"), [this] {
        blanket.ignoreTouch();
        resetHint(maidHint);
        setBlanket("up");
        maid3.show("normal");
        trayReturn();
    });
}

void Step4_C::gelDroppingDone() {
    creamMC.setVisible(true);
    queen3.show("normal_gel");
    maid3.show("normal");
    gel.show(2);
    maidHint.request("fr_applyGel");
    arm(hitPlaceStomach, kBellyX);
    moveCntr = 0;
}

void Step4_C::spreadGel(const PointerEvent& move) {
    if (dragObject() || !maidHint.asks("fr_applyGel").holds() || !overBelly(move.at)) return;
    if (!queen3.shows("relax")) queen3.show("relax");
    if (++moveCntr >= kGelMoves) {
        moveCntr = 0;
        gel.nextFrame();
        playEffects("massage_cream");
    }
    if (!gel.shows("end")) return;
    maidHint.serve();
    maid3.show("normal");
    queen3.show("normal_gel2");
    maidHint.requestCalmly("fr_ultraMachine");
    arm(hitPlaceStomach, kBellyX);
    moveCntr = 0;
    loopCntQ = 0;
}

void Step4_C::scan(const PointerEvent& move) {
    if (!dragObject() || dragObject()->name() != "DultraMachineMC") return;
    const bool onTheBelly =
        hand.at(HandFrame{8}).holds() && maidHint.asks("fr_ultraMachine").holds() && overBelly(move.at);
    if (!onTheBelly) {
        scanSound = true;
        playEffects("stopScan");
        return;
    }
    if (std::exchange(scanSound, false)) playEffects("scan");
    if (++moveCntr < kScanMoves) return;
    // The stroke that completes the scan also ends its sound, which would loop on until the next move.
    playEffects({"scanComplete", "stopScan"});
    creamDone = true;
    disarm(hitPlaceStomach);
    maidHint.serve();
    maid3.show("normal");
    hand.hide();
    screenMC.playFrom(2);
}

void Step4_C::bothLaughToSeeBaby() {
    queen3.show("laugh_baby");
    playEffects("queenLaugh");
    maid3.show("laugh");
    happyPause(queen3, &Step4_C::ultraLaughDone);
}

void Step4_C::ultraLaughDone() {
    bothShow("normal");
    screenMC.playFrom("ani1");
    removeDragObject();
    ultraMachineMC.setVisible(true);
    gel.show("blank");
}

void Step4_C::ultraSoundActivityDone() {
    ultraSoundDone = true;
    std::erase(hintArray, "fr_cream");
    bothShow("normal");
    blanket.touchAsWhole();
    maidHint.request("fr_blanket");
}

}  // namespace nolie

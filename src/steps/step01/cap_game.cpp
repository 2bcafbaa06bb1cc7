/*
 * Runs the cap game as a chain of clip scripts and touch handlers, which the constructor registers
 * once. A tap on Didudu starts his magic, and a frame of that clip creates the cap list in caps_.
 * From then on a release on a cap puts its copy on the finger, and the matching dwarf takes it and
 * adds one to dropCntr_. The seventh drop starts the celebration, which ends with the flag
 * miniGameDone and the switch back to sub-level 1. caps_ is empty until the panel appears, so code
 * that can run earlier tests it first.
 */
#include "steps/step01/cap_game.h"

#include "steps/runner/confetti.h"

namespace nolie {
namespace {

constexpr int kShakeFrames = 30;
constexpr int kLaughPasses = 4;

/// A clip, and the frame on which it has played out.
struct Played {
    const char* clip;
    // The frame at which tellDwarf stops the clip and lets the game go on.
    int end;
};

}  // namespace

/// The seven caps, of which the window shows four and a half.
const ListLayout kCapList{.symbol = "step01/ScrollMC_Cap_Step1",
                          .itemPrefix = "hat",
                          .name = "capList",
                          .mask = "maskMC",
                          .panel = "pannel",
                          .panelShownX = 658.75F,
                          .guide = "listGuide",
                          .window = {Axis::Y, 75, 400},
                          .hidden = {840.8F, -75.8F},
                          .shownAcross = 600.5F,
                          .pannedTo = 84.2F,
                          .quickPanSeconds = 2};

// One row of kDwarfs, which ties a dwarf's place on the page to the cap he accepts and to the
// clips of his reactions. Apart from the two end frames it holds names, which are looked up when
// they are used.
struct Step1_B::Dwarf {
    const char* slot;
    const char* copy;  ///< of his cap
    const char* face;
    Played hint;
    Played capDroped;
    const char* exp;
};

// clang-format off
const std::array<Step1_B::Dwarf, 7> Step1_B::kDwarfs{{
    {"book.oneMC",   "Dhat6", "vudazFace",       {"vudazHint", 16},           {"face2_523", 7},               "vudazExp"},
    {"book.twoMC",   "Dhat2", "vimzoFace",       {"vimzoHint", 16},           {"vimzoCapDroped", 10},         "vimzoExp"},
    {"book.threeMC", "Dhat5", "zidadFace",       {"Zidadface1copy_493", 16},  {"Zidadface2_491", 14},         "Zidadface3_492"},
    {"book.fourMC",  "Dhat1", "zezuviFace",      {"Zezuviface1copy_459", 15}, {"Zezuviface2_457", 9},         "zezuviExp"},
    {"book.fiveMC",  "Dhat7", "vozuFace",        {"Vozuface1copy3_511", 14},  {"Vozuface1copy_509", 8},       "vozuExp"},
    {"book.sixMC",   "Dhat4", "dabizFace",       {"dabizHint", 16},           {"dabizCapDroped", 10},         "dabizExp"},
    {"book.sevenMC", "Dhat3", "Diduduface1_528", {"diduduHint", 16},          {"Diduduface1capdrop_533", 15}, "diduduExp"},
}};
// clang-format on

// the caps always pan slowly into view

Step1_B::Step1_B(StepRunner& runner, Step1& state)
    : StepScene(runner, "Step1_B"), step(state), shake_(kShakeFrames, [this] { return caps_->anyItem(); }) {
    blank(didudu, nolie, clip("balloons"));
    child("balloons").ignoreTouch();
    child("maskMC").ignoreTouch();
    child("listGuide").ignoreTouch();
    child("listGuide").setVisible(false);

    tellMagic();
    // This also makes each dwarf's entry in loopCnt1_, so the map is complete before the first
    // drop.
    for (const Dwarf& dwarf : kDwarfs) tellDwarf(dwarf);
    // The caps do not exist yet, so one handler on the whole view passes each release to pickCap,
    // which asks the list whether a cap was meant.
    scope.on(PointerAction::Release, view(), [this](const PointerEvent& release) { pickCap(release); });
    tellPraise();
}

void Step1_B::decideFirstAction() { reveal(didudu, "appear"); }

void Step1_B::onEnter() {
    // Both calls below need the list: the shake finds its target through caps_, which is still
    // empty before appearCapPannel has run.
    if (!caps_) return;
    shake_.onEnter();
    caps_->showTheWay();
}

// Didudu opens the list, and hops into his own place on the page.

void Step1_B::tellMagic() {
    script("DiduduAppearStep2_539").at(2, cue("dwarfAppear")).at(10, stop, &Step1_B::clickOnDidudu);
    onTap("didudu", hand.at(HandFrame{2}), [this] {
        hand.hide();
        didudu.ignoreTouch();
        didudu.show("throwMagic");
    });
    script("Didudunormallhicopy_3_560")
        .at(5, cue("magic"))
        .at(16, &Step1_B::appearCapPannel)
        .at(19, stop, holderTo("normal"));
    // The seventh row of kDwarfs has this same clip as its face, so the Didudu on the page sends
    // the big one away at frame 4. Once diduduGone has removed the big one he has no parent, and
    // later passes of this frame leave him alone.
    script("Diduduface1_528").at(4, [this] {
        if (didudu.parent()) didudu.show("goOut");
    });
    script("Symbol30copy_563").at(5, stop, &Step1_B::diduduGone);
}

void Step1_B::clickOnDidudu() {
    didudu.show("normal");
    didudu.touchAsWhole();
    hand.show(HandFrame{2});
}

void Step1_B::appearCapPannel() {
    // The callback tells the list whether a copy is on the finger at that moment.
    caps_.emplace(scope, view(), kCapList, step.SHOW_AUTOPAN, [this] { return dragObject() != nullptr; });
    playEffects("pannelAppear");
    for (const Dwarf& dwarf : kDwarfs) clip(dwarf.slot).clip("char").playFrom(2);
}

void Step1_B::diduduGone() {
    didudu.setVisible(false);
    didudu.remove();
    // The caps can be picked before Didudu has gone. With a copy on the finger the shake stays off
    // here, and capDroppingDone arms it after the drop.
    if (!dragObject()) shake_.arm();
}

// A dwarf jumps for joy when his cap is picked, and laughs when he has it on.

void Step1_B::tellDwarf(const Dwarf& dwarf) {
    Clip& slot = clip(dwarf.slot);
    script(dwarf.face).at(4, stop);
    script(dwarf.hint.clip).at(dwarf.hint.end, stop, &Step1_B::hintDone);
    onDrop(dwarf.copy, dwarf.slot, always, [this, &slot] {
        // dropCntr_ is raised further down, in capDroppingDone, so 0 still means the first drop.
        // That dwarf starts his count at 1 on the way to kLaughPasses, the others at 0.
        loopCnt1_[&slot] = dropCntr_ == 0 ? 1 : 0;  // the first laugh is a little shorter
        slot.ignoreTouch();
        slot.show("capDroped");
        capDroppingDone();
    });
    script(dwarf.capDroped.clip).at(dwarf.capDroped.end, stop, &Step1_B::playDwarfExp, holderTo("exp"));
    // The index makes the entry with a count of 0. A std::map keeps its elements in place when
    // more are added, so a reference to this count stays good while the other dwarfs are
    // registered.
    script(dwarf.exp).at(9, afterPasses(loopCnt1_[&slot], kLaughPasses, holderTo("done")));
}

// Turns a tap on a cap in the list into a copy on the finger, and has the dwarf who wants it give
// a hint.
void Step1_B::pickCap(const PointerEvent& release) {
    // The result is null before the list exists, while a copy is already being dragged, and when
    // the list does not accept the release as a pick.
    Clip* cap = caps_ && !dragObject() ? caps_->take(release) : nullptr;
    if (!cap) return;
    // Recorded before show(2) moves the cap to another frame.
    const TakenFrom onItsCushion = takenFrom(*cap);  // on the finger it is as big as it lay in the list
    cap->show(2);
    playEffects("stopShake");
    shake_.stop();
    // A release on hat6 gives Dhat6, which is the copy in the first row of kDwarfs, so the hint
    // comes from book.oneMC.
    const std::string copy = "D" + release.name();
    pick(copy, onItsCushion);
    hand.show(copy);
    // The search result is used without a test for the end, so every cap in the list needs a row
    // in kDwarfs.
    clip(std::ranges::find(kDwarfs, copy, &Dwarf::copy)->slot).show("hint");
}

void Step1_B::hintDone() {
    for (const Dwarf& dwarf : kDwarfs) {
        Clip& slot = clip(dwarf.slot);
        // The script does not say whose hint has ended, so the slots are searched for it. A dwarf
        // who got his cap in the meantime shows another label and is left alone.
        if (!slot.shows("hint")) continue;
        slot.show(1);
        slot.clip("char").show("act");
    }
}

void Step1_B::capDroppingDone() {
    shake_.arm();
    hand.hide();
    playEffects("right");
    // The count goes up before the comparison, so the seventh drop makes 7 and starts the
    // celebration.
    if (++dropCntr_ == std::ssize(kDwarfs)) celebrate();
}

// Goes round three laughs: drops 1, 2 and 3 play dwarfLaugh1 to dwarfLaugh3, drop 4 plays
// dwarfLaugh1 again, and so does drop 7. The count is at least 1 here, because the drop was
// counted before its clip began.
void Step1_B::playDwarfExp() { playEffects("dwarfLaugh" + std::to_string((dropCntr_ - 1) % 3 + 1)); }

// Confetti falls, and Nolie comes to praise the child.

void Step1_B::tellPraise() {
    script("Symbol31_575").at(6, stop, holderTo("welldone"));
    script("QPThumbs1_577").at(10, say("superb")).at(22, stop, cue("laugh"), holderTo("laugh"), [this] {
        happyPause(nolie, &Step1_B::handBack);
    });
}

void Step1_B::celebrate() {
    // capDroppingDone armed the shake just before this call, but no cap is left to point out.
    shake_.stop();
    const auto confetti = stage().make<Confetti>(Confetti::Attributes{
        .width = kStage.width,
        .height = kStage.height,
        .colors = {Colour::hex(0x003399), Colour::hex(0xFFFF00), Colour::hex(0xFF0099), Colour::hex(0x00DE00),
                   Colour::hex(0x00DECE)},
        .maxPieces = 1000,
    });
    view().add(confetti);
    confetti->start(scope);
    clip("balloons").show("rising");
    caps_->slideOut();
    // The three delays all run from the last drop: the crowd at 2 seconds, the dancing at 3, Nolie
    // at 7.
    scope.after(2, [this] { playEffects("crowd"); });
    scope.after(3, [this] {  // the last laugh is over by then
        for (const Dwarf& dwarf : kDwarfs) clip(dwarf.slot).show("party");
    });
    scope.after(7, [this] { appearNolie(); });
}

void Step1_B::appearNolie() { reveal(nolie, "appear"); }

void Step1_B::handBack() {
    playEffects({"stopLaugh", "stopCrowd"});
    // Set before the switch, so that the bedroom scene finds it when it takes over.
    step.miniGameDone = true;
    switchTo(1);
}

}  // namespace nolie

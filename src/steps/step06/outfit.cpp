// Putting things on her. What she wore before goes back to its list, the step and the save record learn
// what she wears now, and she shows what she thinks of it, a look drawn by chance for each kind of thing.

#include "steps/step06/dressup_room.h"

namespace nolie {

namespace {

/// A look of hers, and what she says with it.
struct Look {
    // A label of nolie5.
    const char* label;
    // Must not be null, because showExpression reads its first character to see whether there is a
    // sound to play. showWaitingExp plays it without that test.
    const char* cue;
};

// The keys are the values of Kind cast to int, so renumbering that enum would hand looks to the
// wrong things. Props have no entry: putOn shows their look by the name of the copy and returns
// before the draw.
const std::map<int, std::vector<Look>> kLooks = {
    {0,
     {{"blush", "nolie_blush_laugh"},
      {"wow", ""},
      {"kiss", ""},
      {"dressPose", "laugh"},
      {"notLike", "nolie_confused"}}},
    {1, {{"wig1Exp", ""}, {"wig2Exp", ""}, {"wig3Exp", ""}, {"wig4Exp", "nolie_confused"}}},
    {2,
     {{"hairband1Exp", ""}, {"hairband2Exp", ""}, {"hairband3Exp", ""}, {"hairband4Exp", "nolie_confused"}}},
    {3,
     {{"shoes1Exp", ""},
      {"shoes2Exp", ""},
      {"shoes3Exp", ""},
      {"shoes4Exp", ""},
      {"shoes5Exp", "nolie_confused"}}},
};

// showWaitingExp draws from 0 to 2, written out as numbers. A fourth look here would not be drawn
// until that range grows, and with fewer than three the index could run past the end.
const std::vector<Look> kWaitingLooks = {
    {"waiting1", "nolieWait"}, {"waiting2", "nolieWait2"}, {"waiting3", "nolieWait2"}};

}  // namespace

// clang-format off
const std::vector<Step6_C::LookClip> Step6_C::kLookClips = {
    {"QP_Normalnol01copy2f_1_510",   Kind::dress,    20, 0, {{10, "kiss"}}},
    {"QP_Normalnol01copy_1_500",     Kind::dress,    30, 0, {{4, "wow"}}},
    {"QP_Normalnol01copy2gd_515",    Kind::dress,    11, 2},
    {"QP_Normalnol01copy2hh_499",    Kind::dress,    21, 0},
    {"QP_Normalnol01copy2yy_513",    Kind::dress,    13, 4},
    {"QP_Normalnol01copy2ghhhh_536", Kind::wig,      21, 0, {{6, "nolie_blush_laugh"}}},
    {"QP_Normalnol01copy2hjh_534",   Kind::wig,      23, 0, {{4, "wow"}}},
    {"QP_Normalnol01copy3_537",      Kind::wig,      27, 0, {{11, "kiss"}}},
    {"QP_Normalnol01copy4_538",      Kind::wig,      13, 2},
    {"QP_Normalnol01copy5_539",      Kind::hairband, 18, 0, {{3, "wow"}}},
    {"QP_Normalnol01copy6_540",      Kind::hairband, 20, 0, {{5, "nolie_blush_laugh"}}},
    {"QP_Normalnol01copy7_541",      Kind::hairband, 20, 0, {{11, "kiss"}}},
    {"QP_Normalnol01copy8_542",      Kind::hairband, 13, 2},
    {"QP_Normalnol01copy10_575",     Kind::shoes,    20, 0, {{8, "wow"}}},
    {"QP_Normalnol01copy11_576",     Kind::shoes,    20, 0, {{10, "kiss"}}},
    {"QP_Normalnol01copy12_577",     Kind::shoes,    32, 0, {{7, "nolie_single_tap"}, {23, "nolie_single_tap"}}},
    {"QP_Normalnol01copy15_579",     Kind::shoes,    13, 2},
    {"QP_Normalnol01copy2iui_578",   Kind::shoes,    21, 0, {{6, "nolie_single_tap"}}},
    {"QP_Normalnol01copy2hj_558",    Kind::props,    20, 0, {{7, "nolie_blush_laugh"}}},
    {"QP_Normalnol01copy2jj_548",    Kind::props,    15, 4},
    {"QP_Normalnol01copy2kk_552",    Kind::props,    19, 0, {{4, "nolie_confused"}}},
};
// clang-format on

void Step6_C::tellOutfit() {
    for (const Kind kind : {Kind::dress, Kind::wig, Kind::hairband, Kind::shoes, Kind::props}) {
        const KindOf& of = kindOf(kind);
        const char* target = kind == Kind::shoes ? "hitPlaceWearShoes" : "nolie5";
        for (int number = 1; number <= 5; ++number) {
            // The leading D marks the dragged copy, and putOn strips it again before recording.
            // The fifth of the props comes out as Dprops5, the name putOn tests for the harp.
            const std::string copy = "D" + std::string(of.entry) + std::to_string(number);
            // kind and copy are captured by value, since both loop variables are gone by the time
            // anything is dropped.
            onDrop(copy, target, always, [this, kind, copy] { putOn(kind, copy); });
        }
    }

    // Each look ends by itself, after so many frames or so many passes of its loop.
    for (const LookClip& look : kLookClips) {
        ClipScript clip = script(look.clip);
        for (const auto& [frame, name] : look.cues) clip.at(frame, cue(name));
        const Kind kind = look.kind;
        // Zero passes means the look plays once and stops at endsAt. Otherwise endsAt is met once
        // in each pass: with 11 and 2, the first arrival makes the count 1 and lets the clip run
        // on, and the second makes it 2 and ends the look.
        if (look.passes == 0) {
            clip.at(look.endsAt, stop, [this, kind] { expressionDone(kind); });
        } else {
            clip.at(look.endsAt, [this, kind, passes = look.passes](Clip& looking) {
                if (++loopCntH < passes) return;
                looking.stop();
                expressionDone(kind);
            });
        }
    }

    // Two of the props make her laugh three times over.
    for (const auto& [clip, laughAt, end] : {std::tuple{"QP_Normalnol01copy2fggg_543", 15, 26},
                                             std::tuple{"QP_Normalnol01copy2hghtu_546", 20, 30}}) {
        script(clip).at(laughAt, cue("laugh")).at(end, [this](Clip& laughing) {
            laughing.stop();
            // Counts 1 and 2 go back to ani1 and the third falls through. ani1 has to lie before
            // the laugh frame, or the laugh would not be heard again.
            if (++loopCntH < 3) return laughing.playFrom("ani1");
            loopCntH = 0;
            expressionDone(Kind::props);
        });
    }

    // The common end of the three waiting looks. Unlike expressionDone it leaves the Done button
    // alone, since nothing was put on.
    const auto waitingEnds = [this](Clip& waiting) {
        waiting.stop();
        startIdle();
        loopCntH = 0;
        nolie5.show("normal");
    };
    script("QP_Normalnol01copy16_516").at(13, [this, waitingEnds](Clip& waiting) {
        if (++loopCntH >= 2) waitingEnds(waiting);
    });
    script("QP_Normalnol01copy17_517").at(16, waitingEnds);
    script("QP_Normalnol01copy2fhf_518").at(24, waitingEnds);
}

// Props are only played with: they show their look and return, with nothing recorded or saved. For
// the other kinds the old thing goes back first, then the new one is recorded, its look is drawn
// and the record is updated.
void Step6_C::putOn(Kind kind, const std::string& copy) {
    const KindOf& of = kindOf(kind);
    stopIdle();
    if (kind == Kind::props) {
        nolie5.show(copy + "Exp");
        if (copy == "Dprops5") playEffects("prop5_harp");
        prevMC = darkMC;
        return;
    }
    if (Clip* before = prevMC.get()) {
        before->show(1);
        before->setVisible(true);
        // The list may be absent or already closing, and then the old item is only made visible
        // again.
        if (list && !list->closing()) list->giveBack(*before);
    }
    // of.worn is a pointer to member that picks the field of the step for this kind. Dropping the
    // D leaves the entry name and its number.
    step.*of.worn = copy.substr(1);
    nolie5.show("normal");
    if (kind == Kind::dress) stopExpSounds();
    // All the looks share this counter, and a new thing may be put on in the middle of a counted
    // look, so counting starts afresh.
    loopCntH = 0;
    showExpression(kind);
    // Remembered so that the next change can give it back. Set any earlier, it would replace the
    // old item before that was returned.
    prevMC = darkMC;
    runner().updateSharedObject();
}

// Draws an index from 0 to size - 1, so 0 to 4 for the five dress looks. at() throws for a kind
// without looks, so props must not come here.
void Step6_C::showExpression(Kind kind) {
    const std::vector<Look>& looks = kLooks.at(static_cast<int>(kind));
    const Look& look = looks[static_cast<std::size_t>(random().range(0, static_cast<int>(looks.size()) - 1))];
    nolie5.show(look.label);
    if (*look.cue) playEffects(look.cue);
}

void Step6_C::expressionDone(Kind kind) {
    loopCntH = 0;
    if (kind == Kind::dress || kind == Kind::props) playEffects("stopLaugh");
    if (kind == Kind::props) {
        playEffects("stop_prop5_harp");
        // Only the kind is passed in, not which of the props was used, so all five go back to
        // frame 1.
        for (int number = 1; number <= 5; ++number)
            propsPannel.clip("pannel.props" + std::to_string(number)).show(1);
    }
    // Answers the stopIdle() in putOn; without it the idle timing would stay off after the first
    // thing put on.
    startIdle();
    nolie5.show("normal");
    raiseDone(child(kindOf(kind).doneButton));
}

void Step6_C::showWaitingExp() {
    const Look& look = kWaitingLooks[static_cast<std::size_t>(random().range(0, 2))];
    nolie5.show(look.label);
    playEffects(look.cue);
}

namespace {
// Has to be greater than kLowest in raiseDone, or a lowered button would count as raised and stay
// down.
constexpr float kDoneWaitsAt = 540;  // below the stage
}  // namespace

void Step6_C::lowerDone(Node& button) { button.setY(kDoneWaitsAt); }

void Step6_C::raiseDone(Node& button) {
    constexpr float kLowest = 440;
    constexpr float kRaised = 439.65F;
    // y grows downwards. A button waiting at 540 passes and rises to 439.65; one already there is
    // within 440 and returns, so later looks do not repeat the movement or its sound.
    if (button.y() <= kLowest) return;
    scope.tween(button, 0.5F).y(kRaised).ease(Ease::QuadOut);
    playEffects("pannelAppear");
}

}  // namespace nolie

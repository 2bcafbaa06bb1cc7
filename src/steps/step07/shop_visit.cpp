// The lady goes back to her wheel. The king and the princess ride in, she welcomes them, the child helps
// them down, and the princess makes her first pot on the wheel.

#include "steps/step07/carried.h"
#include "steps/step07/pottery_shop.h"

namespace nolie {
namespace {

// The second place of hitPlaceKeepBoth: the target first takes the riders off the horse, then
// moves here to take them to the wheel.
constexpr Point kPlaceBesideWheel{680.35F, 384.15F};

}  // namespace

// Each carry has two halves. The tap removes or changes the standing figure and picks up a copy
// with a certain hand frame; the drop tests that same frame and reveals the figure at its new
// place. Change a frame number in one half and the drop no longer answers.
void Step7_A::tellVisit() {
    onTap("witch1", witchHint.asks("w_pottery"), [this] {
        resetHint(witchHint);
        blank(witch1);
        witch1.remove();
        pick("Dwitch", "hitWitch5", HandFrame{13}, carnival::kAsDrawn);
    });
    // The copy Dwitch is carried twice. Frame 13 with w_pottery takes her to the wheel, and frame
    // 5 with fr_wantKing takes her to the horse.
    onDrop("Dwitch", "hitWitch5", witchHint.wants("w_pottery") && hand.at(HandFrame{13}),
           &Step7_A::ladyAtWheel, DropTest::overlap);

    script("Symbol36_382")
        .at(2, cue("horse_walk1"))
        .at(62, cue("stop_horse_walk1"))
        .at(68, stop, &Step7_A::kingArrived);
    script("witch_lady_making_pots_loopcopygh_420")
        .at(19, afterPasses(loopCntW, 1, {stop, &Step7_A::witchLadyGotSurprised}));
    // Frame 4 appears when the request is ready, and the tap below needs it, so she cannot be
    // picked up before the hand has pointed at her.
    witchHint.whenReady("fr_wantKing", hand.shows(HandFrame{4}));
    onTap("witch5", witchHint.asks("fr_wantKing") && hand.at(HandFrame{4}), [this] {
        resetHint(witchHint);
        blank(witch5);
        witch5.remove();
        pick("Dwitch", "hitPlaceKeepWitch", HandFrame{5}, carnival::kAsDrawn);
    });
    onDrop(
        "Dwitch", "hitPlaceKeepWitch", witchHint.wants("fr_wantKing") && hand.at(HandFrame{5}),
        [this] {
            hand.hide();
            currentWitch = &witch2;
            reveal(witch2, "welcome_to_pottery_shop");
            horse.show("look_witch2");
        },
        DropTest::overlap);
    script("witchLady_welcome_to_pottery_shop_430")
        .at(3, say("wqYourMajesty"))
        .at(24, cue("kingHmm"), cue("nolieHmmm"))
        .at(31, stop, &Step7_A::WitchLadySaidWelocme);
    script("nolie_sitting_on_horse_surprise_381")
        .at(7, cue("nolie_exp1_haha"))
        .at(17, stop, &Step7_A::surpriseNodYesDone);

    // The king rides in the horse's saddle, so the hand points at the horse, up where he sits.
    namedAtRunTime("king");
    onTap("king", hand.at(HandFrame{2}), [this] {
        // They are taken down at the size that they sat in the saddle, whatever the finger landed on.
        const TakenFrom riders = takenFrom(horse);
        // The horse changes pose after takenFrom has read the riders; in the other order they
        // would be measured from a saddle that no longer shows them.
        horse.show("normal");
        pick("Dboth", "hitPlaceKeepBoth", HandFrame{3}, riders);
    });
    onDrop("Dboth", "hitPlaceKeepBoth", hand.at(HandFrame{3}), &Step7_A::bothDismounted, DropTest::overlap);
    script("Symbol44_341")
        .at(2, cue("horse_walk1"))
        .at(30, stop, cue("stop_horse_walk1"), &Step7_A::horseGone);
    // The king's answer starts from the princess's last frame, and the end of his own line leads
    // to kingAskForPottery, so the two do not speak at once.
    script("_34nolie_ltes_make_pots_272")
        .at(2, say("fatherLetsMake"))
        .at(66, stop, turns(currentKing, "sure"), holderTo("lookAtKing"));
    script("dadnormalD1_317").at(4, say("sureDarling")).at(53, stop, &Step7_A::kingAskForPottery);

    onAnyTap({"king1", "nolie1"}, kingHint.asks("fr_pottery"), [this] {
        // The lady stays where she is, watching, while the two are carried to the wheel.
        king1.remove();
        nolie1.remove();
        resetHint(kingHint);
        Node& place = child("hitPlaceKeepBoth");
        // The target keeps its name and gets a new place. The two drops on it are told apart by
        // the copy, Dboth or Dboth1, and by the hand frame, 3 or 6.
        place.setY(kPlaceBesideWheel.y);
        arm(place, kPlaceBesideWheel.x);
        hand.show(HandFrame{6});
        pick("Dboth1", carnival::kAsDrawn);
    });
    onDrop("Dboth1", "hitPlaceKeepBoth", kingHint.wants("fr_pottery") && hand.at(HandFrame{6}),
           &Step7_A::startPot, DropTest::overlap);
    script("_34nolie_pot_making_288").at(11, afterPasses(loopCntH, 3, {stop, &Step7_A::showTaskup}));
}

// Her pot making and the ride of the horse start together. The horse's entry ends in kingArrived,
// which breaks off her work.
void Step7_A::ladyAtWheel() {
    hand.hide();
    currentWitch = &witch5;
    shapeClay(witch5, ladyHands, "make_pots_loop");
    witch5.touchAsWhole();
    reveal(soil, "pot_move");
    soil.clip("pot").play();
    // Frame 1 is the wheel at rest, which showTaskup shows again at the end, so the turning starts
    // from frame 2.
    wheel.clip("wheel").playFrom(2);
    reveal(horse, "entry");
    witchHint.bubble().setPosition({470, 140});
    witchHint.bubble().setScale(1);
}

void Step7_A::kingArrived() {
    playEffects("stop_horse_walk1");
    horse.show("withBoth");
    witch5.show("surprise");
    // Her arms are a clip of their own in front of the clay. Changing her pose leaves them there,
    // so they are blanked separately.
    blank(ladyHands);
    playEffects("wq_surprise");
    soil.clip("pot").stop();
}

void Step7_A::witchLadyGotSurprised() {
    witch5.show("normal");
    witchHint.request("fr_wantKing");
}

void Step7_A::WitchLadySaidWelocme() {
    witch2.show("look_horse");
    horse.show("surprise_nod_yes");
}

void Step7_A::surpriseNodYesDone() {
    witch2.show("normal");
    horse.show("withBoth");
    hand.show(HandFrame{2});
    // The king is a child of the horse, so the horse's children must take touches before his tap
    // can be noticed.
    horse.setChildrenTouchable(true);
}

void Step7_A::bothDismounted() {
    hand.hide();
    currentKing = &king1;
    currentBaby = &nolie1;
    king1.setVisible(true);
    nolie1.setVisible(true);
    horse.show("goOut");
    nolie1.show("letsMake");
    king1.show("lookAtNolie");
    witch2.show("look_at_nolie3");
}

// The horse leaves in bothDismounted while the princess is already talking, so its removal here
// does not hold up the conversation.
void Step7_A::horseGone() {
    blank(horse);
    horse.remove();
}

void Step7_A::kingAskForPottery() {
    king1.show("normal");
    nolie1.show("normal");
    kingHint.request("fr_pottery", {170, 165});
    king1.touchAsWhole();
    nolie1.touchAsWhole();
}

void Step7_A::startPot() {
    hand.hide();
    currentKing = &king2;
    reveal(king2, "look_nolie3");
    // Her pot making ends after three passes by this counter; a count left over would cut it
    // short.
    loopCntH = 0;
    currentBaby = &nolie3;
    // She sits behind the wheel, facing it, with her hands on the clay.
    const auto& order = view().children();
    // She goes in at the wheel's own index, which puts the wheel after her in the child list and
    // so in front of her. The index is looked up now because earlier removals may have shifted it.
    view().add(share(nolie3),
               static_cast<std::size_t>(std::ranges::find(order, share(wheel)) - order.begin()));
    shapeClay(nolie3, princessHands, "make_pot");
    playEffects("nolie_blush_laugh");
    witch2.remove();
    currentWitch = &witch3;
    reveal(witch3, "look_at_nolie3");
    reveal(soil, "pot_move");
    soil.clip("pot").playFrom(2);
    wheel.clip("wheel").playFrom(2);
}

void Step7_A::showTaskup() {
    wheel.clip("wheel").show(1);
    soil.clip("pot").stop();
    nolie3.show("laugh1");
    blank(princessHands);
    king2.show("laugh");
    witch3.show("laugh");
    playEffects({"laugh", "laugh_king", "wq_laugh"});
    happyPause(nolie3, [this] {
        playEffects({"stopLaugh", "stopWitchLaugh"});
        // Both values go into the shared step state, which outlives this scene. Level 2 is the
        // second entry of subLevels, the pot making in Step7_B.
        step.taskup1Done = true;
        step.currentLevel = 2;
        showLevelUp();
    });
}

}  // namespace nolie

// The huntsman comes out at her and the birds and Bruno tumble him over. The child gives her the dove and
// stands him up again; he says he is sorry and tells her to run, and she runs, with the dove ahead.

#include "steps/step10/forest.h"

namespace nolie {
namespace {

/// The frame of his running off at which the dove follows her: his "Run away!" is nearly over.
constexpr int kDoveLiftsOff = 36;

}  // namespace

void Step10_C::tellAttack() {
    script("nol_liravelcopyfg_599").at(5, say("lvOww")).at(13, stop, [this] {
        if (currentBunny) currentBunny->show("blank");
        hunter1.show("attack");
        playEffects("lvScared");
        nolie1.show("scared");
    });
    script("huntsman1qcopyhj_727")
        .at(1, cue("birdFlap"))
        .at(7, say("huntsmanGrrr"))
        .at(12, cue("huntsmanFall"))
        .at(18, stop, &Step10_C::hunterFeltDown);
    script("huntsman1qattackbirdbunny_736").at(7, afterPasses(fightCnt, 2, &Step10_C::afterHunterFight));

    // The dove, into her arms.
    onTap("dove1", heroine.asks("fr_dove"), [this] {
        resetHint(heroine);
        blank(dove1, bunny2);
        dove1.remove();
        bunny2.remove();
        nolie1.show("normal");
        pick("Dbird");
        hand.show(HandFrame{2});
    });
    onDrop("Dbird", "nolie1", heroine.wants("fr_dove") && hand.at(HandFrame{2}), [this] {
        reveal(bunny1, "goout");
        resetHint(heroine);
        nolieAskForHunter();
    });
    script("Bc_Rabbit_Jumpcopy7_534").at(26, stop, &Step10_C::bunnyWentOut);

    // The huntsman, back onto his feet.
    offerArea(heroine, "fr_hunter", "hitPlaceFeltHunter", HandFrame{5}, [this] {
        const TakenFrom lying = takenFrom(hunter1);
        hunter1.show("blank");
        pick("Dhunter", "hitPlaceKeepHunter", HandFrame{3}, lying);
    });
    onDrop("Dhunter", "hitPlaceKeepHunter", hand.at(HandFrame{3}), [this] {
        hand.hide();
        // The bubble of "fr_hunter" must not stand ready for the next key.
        resetHint(heroine);
        nolie1.show("normal_dove");
        hunterStandsUp();
    });
}

void Step10_C::tellTalk() {
    onTap("nolie1", heroine.asks("fr_clickMe2"), answer(heroine, nolie1, "whatAreYouDoing"));
    script("nol_liravelcopyghfh_664").at(3, say("jefferyWhatUDoing")).at(37, stop, [this] {
        hunter1.show("sorry");
        nolie1.show("normal_dove");
    });
    script("huntsman1qcopyfghfh_739").at(1, say("huntsmanSorry")).at(52, stop, [this] {
        nolie1.show("shock2");
        hunter1.show("normal");
    });
    script("nol_liravelcopykl__619").at(4, say("lvShock")).at(10, stop, &Step10_C::clickMeAgain);

    onTap("nolie1", heroine.asks("fr_clickMe3"), answer(heroine, nolie1, "talkingAbout"));
    script("nol_liravelcopyghgf_669").at(3, say("talkingAbout")).at(42, stop, [this] {
        hunter1.show("iRequest");
        nolie1.show("lookAtHunter");
    });
    script("huntsman1qcopyfgdf_740").at(5, say("huntsmanRequest")).at(77, stop, &Step10_C::finalClick);

    onTap("nolie1", heroine.asks("fr_clickMe4"), {answer(heroine, nolie1, "confused"), say("lvThink")});
    // The picking left one pass counted, so she makes up her mind at the first.
    script("nol_liravelconfusedcopyFG_682").at(7, [this](Clip& thinking) {
        if (++loopCntH < 2) return;
        thinking.stop();
        loopCntH = 0;
        hunter1.show("runaway");
        nolie1.show("runAway");
    });
    // The dove lifts off after her as his words end: its wings, begun inside them, would wait for their
    // end and be cut off by the finale. So they are heard, and the wood is left to it.
    script("huntsman1qcopy2_741")
        .at(2, say("runRun"))
        .at(kDoveLiftsOff,
            [this] {
                dove2.playFrom(1);
                dove2.setVisible(true);
            })
        .at(40, stop);
    script("herFlight").at(40, stop);  // she is gone, and stays gone
    script("Symbol70_762").at(2, cue("birdFlap")).at(43, stop, &Step10_C::bothGone);
}

void Step10_C::hunterFeltDown() {
    hunter1.show("feltDown");
    nolie1.show("laugh");
    playEffects("lvShortLaugh");
}

void Step10_C::afterHunterFight() {
    hunter1.show("fallnormal");
    reveal(dove1, "normal");
    dove1.touchAsWhole();
    nolie1.show("normal");
    heroine.request("fr_dove", {572, 200});
    reveal(bunny2, "playing");
}

void Step10_C::nolieAskForHunter() {
    nolie1.show("normal_dove");
    heroine.request("fr_hunter", {308, 165});
}

void Step10_C::hunterStandsUp() {
    hunter1.show("normal");
    askAgain("fr_clickMe2", "normal_dove");
}

void Step10_C::clickMeAgain() { askAgain("fr_clickMe3", "lookAtHunter"); }

void Step10_C::finalClick() {
    hunter1.show("normal");
    askAgain("fr_clickMe4", "lookAtHunter");
}

void Step10_C::askAgain(std::string key, std::string_view label) {
    nolie1.show(label);
    heroine.request(std::move(key));
    nolie1.touchAsWhole();
}

void Step10_C::bunnyWentOut() {
    bunny1.remove();
    if (bunny2.parent()) bunny2.remove();
}

void Step10_C::bothGone() {
    nolie1.remove();
    dove2.remove();
    step.levelupDone = true;
    runner().loadNextModule();
}

}  // namespace nolie

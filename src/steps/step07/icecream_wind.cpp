// The lady takes an ice cream and plots to keep the king busy. The child takes the princess off the
// merry-go-round; the lady blows a chilly gust at her and the king, then invites them to her stand.

#include "steps/step07/icecream_stand.h"

namespace nolie {
namespace {

/// The gust is drawn for a stand on the other side, so it comes in mirrored, from far off to the right.
constexpr Point kGustOrigin{1892.05F, -328.7F};

}  // namespace

void Step7_D::tellWind() {
    onTap("witch4", witchHint.asks("w_witch1"), answer(witchHint, witch4, "take_iceCream"));
    script("mc_witchLady_take_iceCream_702")
        .at(7, [this] { clip("icecream31_nob").playFrom(2); })
        .at(12, cue("icecream"))
        .at(26, stop, holderTo("u_cnt_b_hurdle"));
    script("witch_u_cnt_b_hurdle_iceCream_in_handcopygj_440")
        .at(3, say("shouldKeepBusy"))
        .at(85, say("kingAttention"))
        .at(169, stop, &Step7_D::WitchSaidUCntBeHurdle);
    // The ride turns on until it brings her round to the front.
    script("marrygo_with_nolie_641").at(10, [this](Clip& turning) {
        if (clip("hand1").shows("pick_nolie")) turning.stop();
    });

    onTap("hitNolie", heroine.wants("h_Dnolie") && showing(clip("hand1"), "pick_nolie"),
          &Step7_D::takeHeroineOff);
    onDrop("Dnolie", "hitNolie2", heroine.wants("h_Dnolie"), &Step7_D::setHeroineDown);

    script("Symbol2copyhhgh_696")
        .at(12, cue("blow"),
            [this] {
                reveal(love1, 1);
                love1.playFrom(1);
            })
        .at(25, playFrom("loop"))
        .at(31, stop, turns(witch4, "normal_icecream"));
    script("_217_11_32_skid1copy_708")
        .at(2, cue("wind_blow"))
        .at(7,
            [this] {
                reveal(love2, 1);
                love2.playFrom(1);
            })
        .at(16, stop, &Step7_D::showAir);
    script("_213_02_01_poesmokecompA_709").at(3, cue("wind_blast")).at(7, stop);
    script("AirMC")
        .at(2, cue("wind"))
        .at(9, &Step7_D::bothShiver)
        .at(31, [this] { witch4.clip("witch").playFrom("ani1"); })
        .at(45, stop, cue("stopWind"), &Step7_D::airGone);

    onTap("witch4", witchHint.asks("w_witch"), [this] {
        resetHint(witchHint);
        playEffects("stopShivering");
        king3.show("lookAtWitch5");
        nolie5.show("lookAtWitch5");
        witch4.show("comeAlong");
        playEffects("yummiest");
    });
    // Both keep looking at her for as long as she speaks.
    for (const auto& [looking, again, end] :
         {std::tuple{"dadnormal41_Step4copykhk_308", 17, 21}, {"_34nolie_normal_look_witch5_266", 15, 20}}) {
        script(looking)
            .at(again,
                [this](Clip& clip) {
                    if (witch4.shows("comeAlong")) clip.playFrom("playA2");
                })
            .at(end, stop, holderTo("normal"));
    }
    script("Symbol2copygfg_697").at(62, stop, &Step7_D::bothAskForIcecream);
}

void Step7_D::WitchSaidUCntBeHurdle() {
    witch4.show("eat_loop");
    heroine.expect("h_Dnolie");
    arm(child("hitNolie"));
    hand.show("pick_nolie");
}

void Step7_D::takeHeroineOff() {
    marryGoRound.show("without_nolie1");
    marryGoRound.clip("nolie").show("end");
    disarm(child("hitNolie"));
    arm(child("hitNolie2"));
    pick("Dnolie");
    hand.show("drop_nolie2");
    heroine.serve();
}

void Step7_D::setHeroineDown() {
    hand.hide();
    currentBaby = &nolie5;
    reveal(nolie5, "clap");
    playEffects("clap");
    happyPause(nolie5, [this] { witch4.show("blow"); });
}

void Step7_D::showAir() {
    if (airMC) return;
    airMC = &add("AirMC", kGustOrigin);
    airMC->setScale(-1, 1);
    airMC->playFrom(2);
}

void Step7_D::bothShiver() {
    king3.show("shiver");
    nolie5.show("shiver");
    playEffects({"stopClap", "shivering"});
}

void Step7_D::airGone() {
    witch4.show("normal");
    witchHint.request("w_witch");
    if (airMC) airMC->remove();
    airMC = nullptr;
    love1.remove();
    love2.remove();
}

void Step7_D::bothAskForIcecream() {
    for (Clip* who : {&witch4, &king3, &nolie5}) who->show("normal");
    heroine.request("fr_icecream", {430, 235});
    nolie5.touchAsWhole();
    king3.touchAsWhole();
}

}  // namespace nolie

// The king, the queen and the prince are brought over to the princess. The prince and the king shake
// hands; the prince sees the princess and marvels; the king is proud of his daughter, the queen is angry,
// and the child takes her back to the door, where she goes in.

#include "steps/step09/garden.h"

namespace nolie {

void Step9_A::tellGuests() {
    script("mc_dad_wicthQueen_Prince_Come_out_2").at(5, stop, &Step9_A::allCameOut).at(6, stop);
    onTap("allComingOut", wants("p_Dprince1") && handShows("pick_all"), [this] {
        attachDragObject(allComingOut, "Dprince", false);
        resetHint();
        arm(child("hitAll"));
        hand.show("drop_all1");
    });
    onDrop("Dprince", "hitAll", wants("p_Dprince1"), &Step9_A::bringGroup);

    script("prince_41").at(7, afterPasses(loopCntP, 2, {stop, &Step9_A::shakeHandDone}));
    script("princecopyl___44")
        .at(
            2, [this] { loopCntP = 0; }, say("prince_i_hope_negotiation_will_heil_both_kingdoms"))
        .at(58, stop, &Step9_A::princeSaidNegotiationWillKingdoms);
    script("prince_standing_3_4_Step9A_look_liravel_49").at(13, [this](Clip& look) {
        if (prince1.label() != "look_right") return;
        look.stop();
        loopCntP = 0;
        prince1.show("say_wow");
    });
    script("princefcopyfgbhf_50").at(3, say("prince_wow")).at(13, stop, holderTo("she_is_beautiful"));
    script("princecopyuio_51")
        .at(3, say("prince_she_is_so_beautiful"))
        .at(39, stop, &Step9_A::princeSaidSheIsBeautiful);
    script("Liravel_sitting_birdgo_147").at(2, cue("dove_fly")).at(23, stop, holderTo("feed_food1"));

    whenReady("d_dad1", [this] { dad1.touchAsWhole(); });
    onTap("dad1", asks("d_dad1"), [this] {
        resetHint();
        dad1.show("thats_my_lovely_daughter");
        prince1.show("look_right1");
        queen1.show("look_left");
    });
    script("dad_standing_3_4_newDress_Step9A_thats_my_lovely_daughter_63")
        .at(2, say("dad_thats_my_lovely_daughter"))
        .at(71, stop, &Step9_A::dadSaidThatsMyLovelyDaughter);

    whenReady("wq_Dqueen1", [this] { queen1.touchAsWhole(); });
    onTap("queen1", asks("wq_Dqueen1"), &Step9_A::takeQueen);
    onDrop("Dqueen", "hitQueen2", wants("wq_Dqueen1"), [this] {
        busy = true;  // nothing more: the step goes on in her chamber
        resetHint();
        queenGoIn.playFrom(2);
        playEffects("char_appear");
    });
    script("mc_wicthQueen_go_out_67").at(6, stop, &Step9_A::queenWentIn);
}

void Step9_A::allCameOut() {
    for (const char* each : {"dad", "prince", "queen"}) allComingOut.clip(each).show("normal");
    allComingOut.touchAsWhole();
    hand.show("pick_all");
}

void Step9_A::bringGroup() {
    resetHint();
    currentDad = &dad1;
    currentPrince = &prince1;
    currentWQ = &queen1;
    setHintPosition("hintO", {515, 160});
    dad1.show("blank");  // the handshake draws him
    prince1.show("shake_hand");
    queen1.show("look_left");
    liravel1.show("look_all");
}

void Step9_A::shakeHandDone() {
    dad1.show("look_left");
    prince1.show("i_hope");
}

void Step9_A::princeSaidNegotiationWillKingdoms() {
    dad1.show("normal");
    queen1.show("normal");
    prince1.show("look_right");
    liravel1.show("look_all_laugh");
    playEffects("lvShortLaugh");
    happyPause(liravel1, [this] {
        playEffects("stopLaugh");
        liravel1.show("feed_food");
    });
}

// The birds fly off, the king laughs, and the queen is cross.
void Step9_A::princeSaidSheIsBeautiful() {
    liravel1.show("bird_fly");
    dad1.show("laugh1");
    playEffects("dad_laugh");
    prince1.show("normal");
    queen1.show("angry");
    happyPause(dad1, &Step9_A::askForKing);
}

void Step9_A::askForKing() {
    playEffects("stop_dad_laugh");
    for (Clip* each : {&dad1, &prince1, &queen1}) each->show("normal");
    request("d_dad1");
}

void Step9_A::dadSaidThatsMyLovelyDaughter() {
    for (Clip* each : {&dad1, &prince1, &queen1}) each->show("normal");
    setHintPosition("hintO", {420, 160});  // beside her crown, clear of her face
    request("wq_Dqueen1");
}

void Step9_A::takeQueen() {
    clip("Dqueen").show("normal_1");  // first, so that she hangs from her grip
    attachDragObject(queen1, "Dqueen");
    resetHint();
    currentWQ = nullptr;  // she is on the finger now
    arm(child("hitQueen2"));
    hand.show("drop_queen2");
}

void Step9_A::queenWentIn() {
    queenGoIn.show("blank");
    switchTo(2);
}

}  // namespace nolie

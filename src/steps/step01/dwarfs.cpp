// Didudu and Vudaz introduce themselves. Vudaz conjures a flower from his cap; Didudu gets nothing from
// his, and then a doll. Nolie wishes to see their world.

#include "steps/step01/bedroom.h"

namespace nolie {

// Registers the whole conversation in advance. The last frames of one speaker's clip start the
// next speaker, and where Nolie has to be tapped the chain stops at a bubble until the tap comes.
void Step1_A::tellGreetings() {
    const Beat dwarfsListen = [this] { dwarfsShow("lookAtNolie"); };

    onDrop("Dnolie2", "hitPlaceKeepNolie", hand.at(HandFrame{7}), [this] {
        resetHint(heroine);
        nolie2.mirror();
        putInPlay(nolie2, "whoAreYou");
        dwarfsShow("lookAtNolie");
    });
    script("Nolieireallywishcopy2_255")
        .at(4, say("whoAreYou"))
        .at(45, turns(didudu, "intro"), holderTo("lookAtBoth"));
    script("Didudunormallhi_319")
        .at(5, say("iAmDidudu"))
        .at(43, turns(vudaz, "intro"), holderTo("lookAtNolie"));
    script("Vudaznormalhicopy_291").at(5, say("iAmVudaz")).at(38, dwarfsListen, [this] {
        askNolieToSpeak("fr_nolie");
    });

    // nolie2 has several tap handlers. The key that heroine is asking at the time decides which of
    // them answers, so every request needs its own key.
    onTap("nolie2", heroine.asks("fr_nolie"), {answer(heroine, nolie2, "whatAreYouDoingHere"), dwarfsListen});
    script("Nolieireallywishcopy3_256")
        .at(4, say("whatAreYouDoingHere"))
        .at(60, turns(vudaz, "weComeFromLRWorld"), holderTo("lookAtBoth"));
    script("Vudaznormalhi_289").at(5, say("iAmVudaz2")).at(67, dwarfsListen, [this] {
        askNolieToSpeak("fr_clickToSay");
    });

    onTap("nolie2", heroine.asks("fr_clickToSay"), {answer(heroine, nolie2, "wow"), dwarfsListen});
    script("Noliehuuuh_254").at(4, say("huhh")).at(136, turns(vudaz, "yes"), holderTo("lookAtBoth"));
    // The talk ends here and the tricks begin.
    script("Vudazcomecopy_303").at(4, say("vudazYes")).at(23, stop, &Step1_A::randomActivity);
}

// Puts Nolie back in her resting pose before the bubble opens, since the clip that ran before may
// have left her in another. The key is taken by value and moved into the request.
void Step1_A::askNolieToSpeak(std::string key) {
    nolie2.show("normal_storyBook");
    heroine.request(std::move(key), {479.45F, 276.15F});
}

// Vudaz's trick always comes first.
void Step1_A::randomActivity() {
    allNormal("normal_storyBook");
    // No chance is involved. The first call comes at the end of the greetings, with the flag still
    // false, and goes to Vudaz; the second comes after Nolie's thanks for the flower, with the
    // flag set, and goes to Didudu.
    HintChannel& conjurer = flowerActivityDone ? diduduHint : vudazHint;
    conjurer.bubble().setPosition(flowerActivityDone ? kBubbleOverDidudu : kBubbleOverVudaz);
    conjurer.requestCalmly(flowerActivityDone ? "fr_diduduCap" : "fr_vudazCap");
}

// Changes a cap in two places: in the step's state, from which the looks in planOf are read, and
// on the puppet that is on stage now. cap must therefore be the field that belongs to this dwarf.
void Step1_A::setCap(Clip& dwarf, std::string& cap, std::string look) {
    cap = std::move(look);
    dwarf.show("normal");
    // The puppet is fetched after the change of pose and may be null; the new look is then kept in
    // the state alone.
    if (Puppet* puppet = dwarf.puppet()) puppet->wear("headwear", cap);
}

void Step1_A::tellVudazTrick() {
    offerArea(vudazHint, "fr_vudazCap", "hitVudazCap", HandFrame{8}, [this] {
        // He goes bareheaded while the copy of his cap is on the finger.
        setCap(vudaz, step.vudazCap, "blank");
        pick("DvudazCap");
    });
    // The cap goes back to Vudaz himself, and that drop sets off the magic.
    onDrop("DvudazCap", "vudaz", vudazHint.asks("fr_vudazCap"),
           {answer(vudazHint, vudaz, "showMagic"), turns(nolie2, "lookAtBoth")});
    script("Vudaznormalcap_292")
        .at(4, cue("vudazLaugh"))
        .at(9, cue("magic"))
        .at(24, cue("stopMagic"))
        .at(35, stop, &Step1_A::laughNolie);

    offerArea(vudazHint, "fr_giveFlowerToNolie", "hitFlower", HandFrame{20}, [this] {
        // Taking the flower also puts his cap back on.
        setCap(vudaz, step.vudazCap, "one");
        pick("Dflower");
        // The drop on Nolie is accepted with the hand at this frame, so the two numbers must
        // agree. The doll uses the same frame, and the names of the copies keep the two drops
        // apart.
        hand.show(HandFrame{18});
    });
    // The flag is set at the drop, long before frame 53 of Nolie's thanks calls randomActivity,
    // which would otherwise offer Vudaz's trick again.
    onDrop("Dflower", "nolie2", hand.at(HandFrame{18}),
           {answer(vudazHint, nolie2, "thanku"), [this] { flowerActivityDone = true; }});
    script("Noliethnku_262")
        .at(3, say("wowThanku"))
        .at(52, [this] { reveal(flowerMC, 1); })
        .at(53, stop, &Step1_A::randomActivity);
}

void Step1_A::laughNolie() {
    nolie2.show("laugh_storyBook");
    playEffects("laugh");
    vudaz.show("normal_flower");
    didudu.show("normal");
    // The next bubble waits until the laugh is over, and its sound is stopped first.
    happyPause(nolie2, [this] {
        playEffects("stopLaugh");
        nolie2.show("normal_storyBook");
        vudazHint.request("fr_giveFlowerToNolie");
    });
}

// Didudu's trick takes two rounds. Dropping his cap on him yields nothing and makes Nolie laugh; a
// tap on him then repeats the magic and brings the doll. Three keys lead through it: fr_diduduCap,
// fr_clickDidudu and fr_giveDollToNolie.
void Step1_A::tellDiduduTrick() {
    offerArea(diduduHint, "fr_diduduCap", "hitDiduduCap", HandFrame{9}, [this] {
        setCap(didudu, step.diduduCap, "blank");
        pick("DdiduduCap");
    });
    onDrop("DdiduduCap", "didudu", diduduHint.asks("fr_diduduCap"),
           {answer(diduduHint, didudu, "showMagic"), turns(nolie2, "lookAtBoth")});
    script("Diduducapmagic_320")
        .at(5, cue("diduduLaugh"))
        .at(23, cue("dwarfSurprised"))
        .at(27, stop, &Step1_A::laughNolie2);
    script("Diduducapmove_322").at(20, holderTo("normal_cap"));

    onTap("didudu", diduduHint.asks("fr_clickDidudu"),
          {answer(diduduHint, didudu, "showMagic2"), turns(nolie2, "lookAtBoth")});
    script("Diduducapmagic2_323")
        .at(5, cue("magic"), cue("diduduLaugh"))
        .at(17, cue("stopMagic"))
        .at(30, stop, &Step1_A::giveDollToNolie);

    offerArea(diduduHint, "fr_giveDollToNolie", "hitDoll", HandFrame{17}, [this] {
        // His cap has been off since the first round, and it comes back as the doll is taken.
        setCap(didudu, step.diduduCap, "one");
        pick("Ddoll");
        hand.show(HandFrame{18});
    });
    // No flag is needed here, because the doll leads on to the wish and not back to
    // randomActivity.
    onDrop("Ddoll", "nolie2", hand.at(HandFrame{18}),
           {answer(diduduHint, nolie2, "soCute"), turns(didudu, "normal")});
    script("NolieSurprised_cute_264")
        .at(5, say("wowCute"))
        .at(74, [this] { reveal(teddyMC, 1); })
        .at(75, [this] {
            dwarfsShow("normal");
            // tellWish waits for this key, so its spelling links the two parts.
            askNolieToSpeak("fr_tapOnNolie");
        });
}

void Step1_A::laughNolie2() {
    nolie2.show("laugh_stomatch");
    playEffects("laugh");
    vudaz.show("normal");
    didudu.show("gotNothing");
    happyPause(nolie2, [this] {
        nolie2.show("normal_storyBook");
        playEffects("stopLaugh");
        // Opens the second round: the tap handler for showMagic2 answers to this key.
        diduduHint.request("fr_clickDidudu");
    });
}

void Step1_A::giveDollToNolie() {
    didudu.show("normal_doll");
    diduduHint.request("fr_giveDollToNolie");
}

// The last talk of this part. The tap on Nolie starts it, and her two sentences, at frames 5 and
// 91, belong to one clip.
void Step1_A::tellWish() {
    onTap("nolie2", heroine.asks("fr_tapOnNolie"), answer(heroine, nolie2, "iReallyWish"));
    script("Nolieireallywish_257")
        .at(5, say("reallyWish"))
        .at(91, say("reallyWish2"))
        .at(146, turns(didudu, "yesWhyNot"), holderTo("lookAtBoth"));
    script("Diduduyoulikecopy_327")
        .at(5, say("yesWhyNot"))
        .at(30, stop, turns(nolie2, "hurray"), turns(vudaz, "lookAtNolie"));
    script("NolieHurray2_Stepn_267").at(4, say("hurray")).at(18, stop, &Step1_A::allLaugh);
}

void Step1_A::allLaugh() {
    dwarfsShow("laugh");
    nolie2.show("laugh_final");
    playEffects({"laugh", "diduduLaugh", "vudazLaugh"});
    happyPause(nolie2, [this] {
        playEffects("stopLaugh");
        // Recorded before the level-up is shown, so that whatever follows finds the task done.
        step.taskup2Done = true;
        showLevelUp();
    });
}

}  // namespace nolie

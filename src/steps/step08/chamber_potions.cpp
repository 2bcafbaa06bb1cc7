// The witch tries her colour potions in an order drawn at random: the child hands her the bottle and
// the spatula, she pours, stirs and drinks, and each colour changes her for a moment. Then the knock
// comes again, she asks for help, blows her cauldron away, and three potions rise for the child to choose.

#include <array>

#include "steps/step08/chamber.h"

namespace nolie {
namespace {

/// Each colour's key, its bottle on the cauldron and the copy that is carried.
struct ColourBottle {
    // The key under which the witch asks for this colour; it must also stand in randomHintArray,
    // from which the order is drawn.
    const char* key;
    // The name is used in several ways: "yellowBottle" is a child of the cauldron clip,
    // "DyellowBottle" the carried copy, and "yellowBottle_smoke" or "yellowBottle_effect" a label
    // of the witch.
    const char* bottle;
};
constexpr ColourBottle kColours[] = {{"w_Dyellow", "yellowBottle"},
                                     {"w_Dgreen", "greenBottle"},
                                     {"w_Dorange", "orangeBottle"},
                                     {"w_Dpink", "pinkBottle"}};

/// What each colour's clips are called, how many passes its change lasts, and what falls silent then.
struct Change {
    // The three clips play in the order smoke, effect, gone, each one leading to the next through
    // a label of witch2.
    const char* smoke;
    const char* effect;
    const char* gone;
    int passes;
    std::array<const char*, 2> silenced;  // the cues that end its sounds; the second may be none
};
constexpr Change kChanges[] = {
    {"witch_standing_3_4_Step8C_yellow_potion_smoke_421",
     "witch_standing_3_4_Step8C_yellow_potion_efefctcopggy_423",
     "witch_standing_3_4_Step8C_yellow_potion_efefct_425",
     2,
     {"stop_witch_short_laugh1", nullptr}},
    {"witch_standing_3_4_Step8C_green_potion_smoke_428",
     "witch_standing_3_4_Step8C_green_potion_effectcoffpy_430",
     "witch_standing_3_4_Step8C_green_potion_effect_432",
     1,
     {"stop_witch_short_laugh2", nullptr}},
    {"witch_standing_3_4_Step8C_orange_potion_smoke_433",
     "witch_standing_3_4_Step8C_orange_potion_effectcopygh_436",
     "witch_standing_3_4_Step8C_orange_potion_effect_438",
     2,
     {"stop_witch_short_laugh1", nullptr}},
    {"witch_standing_3_4_Step8C_pink_potion_smoke_439",
     "witch_standing_3_4_Step8C_pink_potion_effectcghopy_441",
     "witch_standing_3_4_Step8C_pink_potion_effect_445",
     2,
     {"stop_witch_short_laugh2", "stop_witch_face_pink"}},
};

}  // namespace

// Registers the round that is played for each colour, and the scene that follows the last one. In
// a round the bottle is dropped on the witch, she pours, the spatula is dropped on her, she stirs
// and drinks, and smoke, effect and fading follow. The end of the fading calls randomHint(), which
// asks for another colour or, when none is left, starts the knock that leads to her plea for help.
// step.cBottle carries the colour through the round, and loopCntW counts the passes of her looping
// clips.
void Step8_C::tellPotions() {
    for (const ColourBottle& colour : kColours) {
        const std::string copy = std::string("D") + colour.bottle;
        // The area answers on the bottle that is asked for, where it stands by the cauldron.
        whenReady(colour.key, [this, colour] {
            // One hit area serves all four bottles, so it is moved to the bottle's present place
            // before it is armed.
            hitColorBottle.setPosition(
                clip(std::string("appear_from_plank.") + colour.bottle).bounds().centre());
            arm(hitColorBottle);
        });
        onTap("hitColorBottle", asks(colour.key), [this, colour, copy] {
            // Disarmed at once, so that a second tap cannot take the bottle up again while it is
            // being carried.
            disarm(hitColorBottle);
            takeUp(clip(std::string("appear_from_plank.") + colour.bottle), copy);
        });
        onDrop(copy, "witch2", wants(colour.key), [this, copy] { giveBottle(copy); });
    }
    // Her own drawing of the cauldron shows the bottles as the real one, which it stands in for, has them.
    for (const char* working : {"witch_standing_3_4_Step8C_pour_potion_in_cauldron_382",
                                "witch_standing_3_4_Step8C_stir_potion_in_cauldron_410",
                                "witch_standing_3_4_Step8C_drink_potion_from_cauldroncopygj_417",
                                "witch_standing_3_4_Step8C_drink_potion_from_cauldroncopy_drink_418",
                                "witch_standing_3_4_Step8C_blow_smoke_449"})
        script(working).at(1, &Step8_C::bottlesAsTheyStand);
    // The pouring, stirring and drinking are poses of the witch that include a cauldron, so the
    // real one is hidden while they play and shown again when the pouring and the drinking end.
    script("witch_standing_3_4_Step8C_pour_potion_in_cauldron_382")
        .at(5, cue("drop_dropping"))
        .at(16, stop, &Step8_C::potionPouredInCauldron);

    whenReady("w_Dspatula", [this] {
        arm(hitSpatula);
        hand.show("pick_spatula");
    });
    onTap("hitSpatula", asks("w_Dspatula"), [this] {
        disarm(hitSpatula);
        hand.hide();
        takeUp(clip("appear_from_plank.spatula"), "Dspatula");
    });
    onDrop("Dspatula", "witch2", wants("w_Dspatula"), [this] {
        resetHint();
        witch2.show("stir_potion_in_cauldron");
        // The cauldron stays hidden through the stirring and both drinking clips, until
        // potionDrunk() brings it back.
        appearFromPlank.setVisible(false);
    });
    // These clips hand over to one another by label: the stirring ends in "drink_potion", that in
    // "drink_potion_spatula", and the last calls potionDrunk().
    script("witch_standing_3_4_Step8C_stir_potion_in_cauldron_410")
        .at(5, cue("stirring"))
        .at(27, stop, cue("stopStirring"), holderTo("drink_potion"));
    script("witch_standing_3_4_Step8C_drink_potion_from_cauldroncopygj_417")
        .at(19, stop, holderTo("drink_potion_spatula"));
    script("witch_standing_3_4_Step8C_drink_potion_from_cauldroncopy_drink_418")
        .at(9, cue("drink_potion"))
        .at(20, stop, &Step8_C::potionDrunk);

    // Each colour changes her, then the change fades, and the next colour comes.
    const char* smokeCues[] = {"witch_horn_green", "witch_horn_green", "wing_flap", nullptr};
    // These arrays run in the order of kChanges: yellow, green, orange, pink. Pink has no extra
    // cue in its smoke, so its 0 here is never used as a frame.
    const int smokeCueFrames[] = {6, 6, 9, 0};
    const int smokeEnds[] = {22, 21, 18, 20};
    const int effectCountFrames[] = {15, 30, 14, 15};
    for (std::size_t index = 0; index < std::size(kChanges); ++index) {
        const Change& change = kChanges[index];
        auto smoke = script(change.smoke);
        smoke.at(2, cue("color_bottle_smoke"));
        if (smokeCues[index]) smoke.at(smokeCueFrames[index], cue(smokeCues[index]));
        // The label is put together when the beat runs, not when it is registered, so it follows
        // the colour the child has just given.
        smoke.at(smokeEnds[index], stop, [this] { witch2.show(step.cBottle + "_effect"); });
        script(change.effect)
            .at(effectCountFrames[index],
                afterPasses(loopCntW, change.passes, {stop, [this, &change] {
                                                          for (const char* quiet : change.silenced)
                                                              if (quiet) playEffects(quiet);
                                                          appearFromPlank.clip("water").show(step.cBottle +
                                                                                             "1");
                                                          witch2.show(step.cBottle + "_effect_gone");
                                                      }}));
    }
    // Her words belong to pass 0, before the first count, so they are not repeated when the clip
    // loops. Green lasts a single pass, and its laugh needs no such test.
    script(kChanges[0].effect).at(2, onPass(loopCntW, 0, say("witch_nose_yellow")));
    script(kChanges[1].effect).at(9, cue("witch_short_laugh2"));
    script(kChanges[2].effect).at(2, onPass(loopCntW, 0, say("witch_wings_orange")));
    script(kChanges[3].effect).at(2, onPass(loopCntW, 0, say("witch_face_pink")));
    // The counter has to be 0 again before the next colour, or its words for pass 0 would not be
    // said. The looks at the door after the last colour use the same counter.
    script(kChanges[1].gone).at(26, cue("witch_horn_green")).at(32, stop, [this] {
        loopCntW = 0;
        randomHint();
    });
    script(kChanges[0].gone).at(13, cue("witch_horn_green")).at(19, stop, [this] {
        loopCntW = 0;
        randomHint();
    });
    script(kChanges[2].gone).at(15, cue("stop_wing_flap")).at(21, stop, [this] {
        loopCntW = 0;
        randomHint();
    });
    script(kChanges[3].gone).at(17, stop, [this] {
        loopCntW = 0;
        randomHint();
    });

    script("witch_standing_3_4_Step8C_help_in_making_potion_446")
        .at(3, say("witch_help_making_potion"))
        .at(73, stop, &Step8_C::witchSaidHelpInMakingPotion);
    // Her plea is answered by a tap on the witch herself, with nothing to carry.
    onTap("witch2", asks("w_witch2"), [this] {
        resetHint();
        witch2.show("blow_smoke");
        appearFromPlank.setVisible(false);
        expect("select_potion");  // asked once the potions have risen
    });
    // At frame 15 the plank opens and the real cauldron starts to leave while still hidden; at
    // frame 25 witchBlowWindDone() makes it visible, as her pose with a cauldron is over.
    script("witch_standing_3_4_Step8C_blow_smoke_449")
        .at(5, cue("blow"))
        .at(8, cue("cauldron_appear"))
        .at(15,
            [this] {
                woodenPlank.show("open");
                playEffects("open_door");
                appearFromPlank.show("disappear_cauldron");
            })
        .at(25, stop, &Step8_C::witchBlowWindDone);
    script("Symbol28_1copy_467")
        .at(7, cue("stop_fire1"), cue("stopBoilingSound1"))
        .at(23, stop, holderTo("appear_options"));
    script("Symbol28copyggg_1_468")
        .at(2, cue("magic1"))
        .at(3, cue("options_appear"))
        .at(17,
            [this] {
                woodenPlank.show("close");
                playEffects("close_door");
            })
        .at(36, stop, &Step8_C::cauldronOptionsAppeared);

    // setScreen() turned touch off for the cauldron clip, so it has to be turned on again here
    // before the potions inside it can be tapped.
    whenReady("select_potion", [this] {
        appearFromPlank.setTouchable(true);
        appearFromPlank.setChildrenTouchable(true);
        for (const char* potion : {"potion1", "potion2", "potion3"})
            child(std::string("appear_from_plank.") + potion).touchAsWhole();
    });
    for (const std::string potion : {"potion1", "potion2", "potion3"})
        onTap(potion, asks("select_potion"), [this, potion] { choosePotion(potion); });
}

void Step8_C::bottlesAsTheyStand() {
    for (const ColourBottle& colour : kColours) {
        // A pose that does not hold a bottle of this name gives null and is passed over.
        auto* drawn = dynamic_cast<Clip*>(witch2.find(colour.bottle));
        if (drawn) drawn->show(clip(std::string("appear_from_plank.") + colour.bottle).label());
    }
}

void Step8_C::randomHint() {
    step.cBottle = "no_potion";
    witch2.show("normal");
    // The draw comes back empty once the colours are used up. "w_witch2" must then be expected
    // before the knock, because the witch's look at the door picks her speech by the wanted key.
    if (const auto key = randomHintArray.draw()) {
        request(*key);
    } else {
        expect("w_witch2");  // asked once the knock has been heard
        startDoorKnock();
    }
}

void Step8_C::giveBottle(const std::string& copy) {
    resetHint();
    // Dropping the leading D turns "DgreenBottle" into "greenBottle", the name from which the
    // later labels are made.
    step.cBottle = copy.substr(1);
    witch2.show("pour_potion_in_cauldron");
    appearFromPlank.setVisible(false);
    expect("w_Dspatula");  // asked once she has poured
}

void Step8_C::potionPouredInCauldron() {
    appearFromPlank.setVisible(true);
    appearFromPlank.clip(step.cBottle).show("lid");
    witch2.show("normal");
    // The spatula, expected since the bottle was given, is asked for only now that the cauldron is
    // back and the spatula can be seen.
    request("w_Dspatula");
}

void Step8_C::potionDrunk() {
    appearFromPlank.setVisible(true);
    appearFromPlank.clip(step.cBottle).show("lid");
    // The water takes the colour's own label here, and changes to the same label with a 1 added,
    // such as "pinkBottle1", when the effect ends.
    appearFromPlank.clip("water").show(step.cBottle);
    appearFromPlank.clip("water1").show("endF");
    appearFromPlank.clip("spatula").show("no_potion");
    witch2.show(step.cBottle + "_smoke");
}

void Step8_C::witchSaidHelpInMakingPotion() {
    witch2.show("tense");
    request("w_witch2");
}

void Step8_C::witchBlowWindDone() {
    witch2.show("look_cauldron");
    playEffects("cauldron_appear");
    appearFromPlank.setVisible(true);
}

void Step8_C::cauldronOptionsAppeared() {
    appearFromPlank.show("potion_options");
    witch2.show("normal");
    request("select_potion");
}

void Step8_C::choosePotion(const std::string& potion) {
    // The choice is stored before the ending, because Step8_D copies it when it is built and makes
    // its keys from it: "potion3" leads to "w_random3".
    step.selectedPotion = potion;
    theEnd();
}

}  // namespace nolie

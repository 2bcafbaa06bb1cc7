// The second visit: the witch drinks the potion that was brewed and is the queen again; the heroine
// comes in with a rose, asks for the caged birds and takes them away; the mirror answers the queen.

#include "steps/step08/chamber.h"

namespace nolie {

// Registers the second visit, in which each figure is a set of clips at fixed places: carrying the
// heroine means lifting one clip and putting the next in play where she is dropped. The talk runs
// as a relay, where the end of one speech poses both figures and the new pose of the other starts
// the reply. When a relay is over a request opens the next tap, and the tap's handler often names
// the following action with expect, long before it is requested. currentNolie, currentWQ and
// currentWitch must be switched along with the clips.
void Step8_C::tellReturn() {
    onTap("witch3", asks("w_witch3"), [this] {
        resetHint();
        // The pose name is built from the potion held in the step's shared state, so
        // selectedPotion must complete the name of a pose that witch3 has.
        witch3.show("drink_" + step.selectedPotion);
        expect("wq_queen3");  // asked once she is the queen again
    });
    // These two drinks share their timing, while the third has its own script with the gulp at 9
    // and the stop at 29. All three lead to old_witch_to_normal, so a change to the ending belongs
    // in both handlers.
    for (const char* drinking : {"witch_standing_3_4_Step8C_drink_potioncopy_1_482",
                                 "witch_standing_3_4_Step8C_drink_potioncopy_3_484"}) {
        script(drinking).at(11, cue("drink_liquid")).at(28, stop, [this] {
            witch3.show("old_witch_to_normal");
            playEffects("magic4");
        });
    }
    script("witch_standing_3_4_Step8C_drink_potioncopybv_485")
        .at(9, cue("drink_liquid"))
        .at(29, stop, [this] {
            witch3.show("old_witch_to_normal");
            playEffects("magic4");
        });
    script("witchQueen_standing_3_4_Step8C_old_witch_to_normal_queen_486")
        .at(21, stop, &Step8_C::witchTransformedToQueen);

    onTap("queen2", asks("wq_queen3"), [this] {
        resetHint();
        queen2.show("finally_i_am_fairest_queen");
        expect("wq_door");  // asked once the knock has been heard
    });
    script("witchQueen_standing_3_4_Step8C_finally_i_am_fairest_queen_528")
        .at(5, say("wq_finally_i_am_fairest_queen"))
        .at(130, stop, &Step8_C::queenSaidFinallyIAmFairestQueen);

    whenReady("wq_door", [this] {
        hand.show("open_door");
        door.touchAsWhole();
    });
    onTap("door", asks("wq_door"), &Step8_C::openDoor);
    script("Symbol2copy11_318").at(8, stop, [this] {
        // The door's frames follow its state: 2 while it opens, 3 once it stands open and she
        // comes in, and 4 when nolieWentOut shuts it.
        door.show(3);
        currentNolie = &nolie1;
        nolie1.show("come_in");
        playEffects("char_appear");
    });
    script("nolie_standing_3_4_Step8C_rose_come_in_315").at(4, stop, &Step8_C::nolieCameIn);

    whenReady("h_witch1", [this] { hand.show("pick_nolie1"); });
    onTap("nolie1", asks("h_witch1"), [this] {
        takeUp(nolie1, "Dnolie", false).show("rose");
        resetHint();
        // She is on the pointer and stands nowhere, so there is no current heroine until
        // nolieBroughtIn names nolie2.
        currentNolie = nullptr;
        arm(hitNolie2);
        hand.show("drop_nolie2");
    });
    onDrop("Dnolie", "hitNolie2", wants("h_witch1"), &Step8_C::nolieBroughtIn);

    whenReady("h_Drose", [this] { hand.show("pick_rose"); });
    onTap("nolie2", asks("h_Drose"), [this] {
        takeUp(nolie2, "Drose", false);
        putInPlay(nolie2, "normal");  // she stays, and only the rose is carried
        hand.show("give_queen2");
    });
    // The rose is dropped on queen2 herself, who is already in play, so no hit area is armed as it
    // is when the heroine is carried.
    onDrop("Drose", "queen2", asks("h_Drose"), &Step8_C::roseGiven);
    script("nolie_standing_3_4_Step8C_welcome_mother_559")
        .at(7, say("h_welcome_mother"))
        .at(61, stop, [this] {
            nolie2.show("look_queen1");
            queen2.show("thanx");
        });
    script("witchQueen_standing_3_4_Step8C_rose_thank_you_535")
        .at(3, say("wq_thank_you"))
        .at(91, stop, [this] {
            nolie2.show("look_cage");
            queen2.show("normal_rose");
        });
    script("nolie_standing_3_4_Step8C_normal_look_cage_562")
        .at(13, afterPasses(loopCntH, 2, {stop, [this] {
                                              nolie2.show("awww");
                                              queen2.show("look_nolie2_rose");
                                          }}));
    script("nolie_standing_3_4_Step8C_say_aww_563").at(3, cue("h_say_aww")).at(17, stop, [this] {
        nolie2.show("normal");
        request("h_Dnolie1");
    });

    onTap("nolie2", asks("h_Dnolie1"), [this] {
        takeUp(nolie2, "Dnolie", false).show("normal1");
        resetHint();
        currentNolie = nullptr;
        arm(hitNolie3);
        hand.show("drop_nolie3");
    });
    onDrop("Dnolie", "hitNolie3", wants("h_Dnolie1"), &Step8_C::nolieBesideCage);
    script("Symbol37copyi_277")
        .at(4, cue("bird_tweet"))
        .at(19, afterPasses(loopCntH, 1, {stop, &Step8_C::nolieMovedCage}));
    script("nolie_standing_3_4_Step8C_mother_why_have_you_trapped_these_birdies_566")
        .at(3, say("h_why_have_you_trapped_these_birdies"))
        .at(60, stop, [this] {
            nolie3.show("look_queen");
            queen2.show("oh_i_love_them");
        });
    script("witchQueen_standing_3_4_Step8C_rose_i_love_them_so_kept_them_537")
        .at(3, say("wq_i_love_them_so_kept_them"))
        .at(102, stop, [this] {
            nolie3.show("doubtful_exp");
            queen2.show("look_nolie3_rose");
        });
    script("nolie_standing_3_4_Step8C_doubtful_expcopyhh_568").at(2, cue("doubt")).at(14, stop, [this] {
        nolie3.show("normal");
        queen2.show("normal_rose");
        request("h_Dcage");
    });

    onTap("bird_cage", asks("h_Dcage"), [this] { takeUp(birdCage, "Dbird_cage"); });
    onDrop("Dbird_cage", "nolie3", asks("h_Dcage"), &Step8_C::cageGiven);
    script("nolie_standing_3_4_Step8C_can_i_keep_these_birds_570")
        .at(3, say("h_can_i_keep_these_birds"))
        .at(83, stop, [this] {
            nolie3.show("look_queen_cage");
            queen2.show("say_yes");
        });
    script("witchQueen_standing_3_4_Step8C_rose_say_yes_540").at(3, say("wq_yes")).at(42, stop, [this] {
        nolie3.show("normal_cage");
        queen2.show("normal_rose");
        request("h_door");
    });

    whenReady("h_door", [this] { hand.show("pick_nolie3"); });
    onTap("nolie3", asks("h_door"), [this] {
        takeUp(nolie3, "Dnolie", false).show("cage");
        resetHint();
        currentNolie = nullptr;
        arm(hitNolie1);
        hand.show("drop_nolie1");
    });
    // nolie1 serves twice, coming in and going out at the door, which is why it is not removed
    // when she is first lifted from there.
    onDrop("Dnolie", "hitNolie1", wants("h_door"), &Step8_C::nolieCarriedOut);
    script("nolie_standing_3_4_Step8C_cage_go_out_305").at(7, stop, &Step8_C::nolieWentOut);

    onTap("queen2", asks("wq_queen4"), [this] {
        resetHint();
        queen2.show("blow_smoke");
        expect("wq_queen5");  // asked once the mirror shows
    });
    script("witchQueen_standing_3_4_Step8C_rose_blow_smoke_541")
        .at(10, cue("mirror_appear"))
        .at(22, stop, [this] {
            putInPlay(mirror, "normal");
            queen2.show("normal_rose");
            // The mirror is put in play before the question is opened, so she cannot ask before it
            // is there.
            request("wq_queen5");
        });
    onTap("queen2", asks("wq_queen5"), [this] {
        resetHint();
        queen2.show("who_is_the_fairest_of_all");
        // Wanted at once, though the mirror's tap also needs the hand, which appears only after
        // the queen has asked and the man has appeared.
        request("click_mirror");
    });
    script("witchQueen_standing_3_4_Step8C_rose_who_is_the_fairest_of_all_543")
        .at(3, say("wq_who_is_the_fairest_of_all"))
        .at(117, stop, &Step8_C::queenAskedWhoIsTheFairest);
    script("mc_mirror_man_appear_Step8C_545").at(36, cue("dove_appear_in_cage")).at(43, stop, [this] {
        // man_appear is shown twice, before the mirror speaks and again after. The first time
        // click_mirror is still wanted and the hand comes up; the second time the request is
        // empty, so the hand stays away.
        if (wants("click_mirror").holds()) hand.show("click_mirror");
    });
    onTap("mirror", wants("click_mirror") && hand.at("click_mirror"), [this] {
        resetHint();
        // Clearing the request is what keeps the hand from returning when man_appear is shown
        // again at the end.
        request("");
        mirror.show("my_queen_you_are_fairest");
    });
    script("Symbol17copyhjj_554")
        .at(5, say("mirror_you_are_fairest"))
        .at(58, stop, &Step8_C::mirrorSaidYouAreFairest);
}

// Swaps the figures: witch3 is removed and currentWitch cleared before queen2 becomes current and
// laughs. The next tap is requested only when the laugh has ended.
void Step8_C::witchTransformedToQueen() {
    blank(witch3);
    witch3.remove();
    currentWitch = nullptr;
    setHintPosition("hintO", {325, 215}, -1, 1);
    currentWQ = &queen2;
    putInPlay(queen2, "laugh1");
    playEffects("wq_laugh_after_transform");
    happyPause(queen2, {cue("stop_wq_laugh_after_transform"), [this] {
                            queen2.show("normal");
                            request("wq_queen3");
                        }});
}

void Step8_C::queenSaidFinallyIAmFairestQueen() {
    queen2.show("laugh2");
    playEffects("wq_laugh");
    happyPause(queen2,
               {cue("stopWitchLaugh"),
                [this] {
                    queen2.show("normal");
                    // The knock starts after her laugh, not with it; wq_door was already expected
                    // when she was tapped.
                    startDoorKnock();
                }},
               Frames{40});
}

void Step8_C::openDoor() {
    resetHint();
    // The knocking ends here for good, as no later beat of this visit starts it again.
    blank(knock);
    knock.remove();
    playEffects({"stopKnock", "open_door"});
    door.show(2);
    door.ignoreTouch();
    queen2.show("normal");
    expect("h_witch1");  // asked once she has come in
}

void Step8_C::nolieCameIn() {
    nolie1.show("normal_rose");
    request("h_witch1");
}

void Step8_C::nolieBroughtIn() {
    resetHint();
    currentNolie = &nolie2;
    putInPlay(nolie2, "normal_rose");
    setHintPosition("hintH", {635, 295}, -1, 1);
    request("h_Drose");
}

void Step8_C::roseGiven() {
    resetHint();
    nolie2.show("welcome_mother");
    queen2.show("look_nolie2_rose");
    expect("h_Dnolie1");  // asked once she has looked at the birds
}

void Step8_C::nolieBesideCage() {
    resetHint();
    // nolie3 is current from here but is put in play only by nolieMovedCage, once the cage has
    // finished moving.
    currentNolie = &nolie3;
    birdCage.show("move_cage");
    queen2.show("look_nolie3_rose");
    setHintPosition("hintH", {83, 268}, -1, 1);  // over her, clear of the cage and the buttons
    expect("h_Dcage");                           // asked once she has spoken with the queen
}

void Step8_C::nolieMovedCage() {
    putInPlay(nolie3, "mother_why_have_you_trapped_these_birdies");
    birdCage.show("bird2");
    // The cage must take touches before h_Dcage is requested, since tapping it is how it is
    // lifted.
    birdCage.touchAsWhole();
}

void Step8_C::cageGiven() {
    resetHint();
    // The cage clip is emptied because she holds it from now on, in poses such as normal_cage.
    blank(birdCage);
    nolie3.show("can_i_keep_these_birds");
    queen2.show("look_nolie3_rose");
    expect("h_door");  // asked once the queen has said yes
}

void Step8_C::nolieCarriedOut() {
    resetHint();
    currentNolie = &nolie1;
    putInPlay(nolie1, "go_out");
    playEffects("char_appear");
    expect("wq_queen4");  // asked once she has gone
}

void Step8_C::nolieWentOut() {
    currentNolie = nullptr;
    blank(nolie1);
    // This was the last use of nolie1, so it can be removed along with her leaving.
    nolie1.remove();
    door.show(4);
    playEffects("close_door");
    queen2.show("normal_rose");
    setHintPosition("hintO", {325, 215}, -1, 1);
    request("wq_queen4");
}

void Step8_C::queenAskedWhoIsTheFairest() {
    queen2.show("look_nolie3_rose");
    playEffects("mirror_entry_laugh");
    mirror.show("man_appear");
}

void Step8_C::mirrorSaidYouAreFairest() {
    queen2.show("laugh_rose");
    playEffects("wq_laugh");
    // The step ends inside the pause, after the laugh, while the mirror's last pose below is set
    // without waiting for it.
    happyPause(queen2, {cue("stopWitchLaugh"), [this] { theEnd(); }}, Frames{40});
    mirror.show("man_appear");
    mirror.clip("mirror1").show("appeared");
}

}  // namespace nolie

// Nolie is lifted out of bed and tidies up after the storm. On the shelf she finds a shining story book,
// and as she rubs it clean two dwarfs come out.

#include "steps/step01/bedroom.h"

namespace nolie {
namespace {

// Takes Nolie from her bed to the floor and then to the table, where she cleans the story book and
// the dwarfs appear. Each place has its own clip, and putInPlay moves currentBaby along so that
// the bubbles come from the one in view. Requests form a single chain: a tap or drop is answered
// only while its key is being asked, and its beat, or the end of the clip it starts, asks the next
// one.
constexpr Point kBubbleAtShelf{558.35F, 190.75F};

}  // namespace

void Step1_A::tellTidying() {
    onTap("nolie1", heroine.asks("fr_floor"), [this] {
        hShadow.remove();
        lift(heroine, nolie1);
        pick("Dnolie", "hitPlaceKeepNolie", HandFrame{4});
    });
    onDrop("Dnolie", "hitPlaceKeepNolie", hand.at(HandFrame{4}), [this] {
        resetHint(heroine);
        putInPlay(nolie2, "lookAround");
    });
    script("Nolienlookaround_213").at(6, cue("grrr")).at(30, holderTo("myBooks"));
    // Frame 136 stops the clip, so it waits there while her line still sounds, and the vase is
    // asked for only after it.
    script("Noliesayohmybooks_214").at(4, say("ohNoBooks")).at(136, stop, &Step1_A::tapOnVase);

    onTap("vase", heroine.asks("fr_tapOnVase"), [this] {
        vase.ignoreTouch();
        vase.show(1);
        resetHint(heroine);
        nolie2.show("normal");
        heroine.request("fr_book");
    });
    // The keys fix the order: bookMC, numberBook, novelBook, and then "fr_shelf". A press on a
    // book whose turn has not come matches no row here.
    gatherBook(bookMC, "fr_book", "normal_book1", "fr_book2");
    gatherBook(numberBook, "fr_book2", "normal_book2", "fr_book3");
    gatherBook(novelBook, "fr_book3", "normal_allBook", "fr_shelf");

    heroine.whenReady("fr_shelf", hand.shows(HandFrame{5}));
    // The hand frame is part of the condition, so a press on her before the bubble is ready and
    // the hand shows does nothing.
    onTap("nolie2", heroine.asks("fr_shelf") && hand.at(HandFrame{5}), [this] {
        lift(heroine, nolie2);
        pick("Dnolie1", "hitPlaceTable", HandFrame{6});
    });
    onDrop("Dnolie1", "hitPlaceTable", hand.at(HandFrame{6}), &Step1_A::putNolieOnTable);

    onTap("hitPlaceAllBook", heroine.asks("fr_placeOtherBooks"), [this] {
        disarm(child("hitPlaceAllBook"));
        nolie3.show("normal");  // her hands are empty: the story book is still on the shelf
        heroine.reassure();
        pick("DotherBooks", "hitPlaceKeepOtherBooks", HandFrame{19});
    });
    onDrop("DotherBooks", "hitPlaceKeepOtherBooks", hand.at(HandFrame{19}), [this] {
        resetHint(heroine);
        // Both books were blanked as they were gathered; frame 1 brings them back.
        numberBook.show(1);
        novelBook.show(1);
        nolie3.show("placeBook");
    });
    script("Noliebookdrop_215")
        .at(8, cue("shine"),
            [this] {
                book.show(1);
                book2.clip("shineAnim").playFrom(2);
            })
        .at(15, holderTo("surprised"));
}

void Step1_A::tapOnVase() {
    nolie2.show("normal");
    heroine.request("fr_tapOnVase", {477.45F, 287.15F});
}

// For bookMC the copy is "DbookMC". The key is still being asked while the book is carried, so the
// tap and the drop share it, and only the drop serves it. The rows outlive this call, so they keep
// their own copies of the strings, while the clip may be held by reference because it lasts as
// long as the scene.
void Step1_A::gatherBook(Clip& fallen, const std::string& key, std::string heldAs, std::string nextKey) {
    const std::string copy = "D" + fallen.name();
    onTap(fallen.name(), heroine.asks(key), [this, &fallen, copy] {
        // Blanking the book before the pick does not spoil the copy's size, which comes from how
        // the pressed thing looked before any beat changed it.
        fallen.show("blank");
        pick(copy);
        hand.show(HandFrame{
            18});  // under a lifted finger the book stays put, so only the hand tells that it goes to her
    });
    onDrop(copy, "nolie2", heroine.asks(key), [this, heldAs, nextKey] {
        resetHint(heroine);
        nolie2.show(heldAs);
        heroine.request(nextKey);
    });
}

// Once nolie3 is in play, the shelf request comes from her. The hit area armed here is switched
// off by the tap that takes the books, so they are taken once.
void Step1_A::putNolieOnTable() {
    resetHint(heroine);
    step.currentHair = "one";
    putInPlay(nolie3, "normal_allBook");
    heroine.request("fr_placeOtherBooks", kBubbleAtShelf);
    arm(child("hitPlaceAllBook"));
}

void Step1_A::tellStoryBook() {
    script("NolieSurprised_Step2_270").at(7, cue("shocked")).at(23, holderTo("lookAtBook"));
    // Until loopCntH has counted its two passes, frame 11 sends the clip back to "ani1"; then it
    // runs on to frame 15. The bedtime reading uses the same counter, but a scene tells only one
    // visit, so the counts cannot mix.
    script("Noliebookdlook_229")
        .at(11, afterPasses(loopCntH, 2, {}, playFrom("ani1")))
        .at(15, stop, &Step1_A::nolieAskForStoryBook);

    heroine.whenReady("fr_storyBook", hand.shows(HandFrame{16}));
    onTap("book2", heroine.asks("fr_storyBook") && hand.at(HandFrame{16}), [this] {
        // Leaving frame 16 also closes this row, whose condition needs it.
        hand.show(HandFrame{12});
        book2.setVisible(false);
        pick("Dbook2");
    });
    onDrop("Dbook2", "nolie3", heroine.asks("fr_storyBook"), answer(heroine, nolie3, "blow"));
    script("Nolienbook_230").at(4, cue("blow")).at(15, holderTo("readBook"));
    script("Nolienreadingbook_233").at(10, say("bookTitle")).at(79, stop, &Step1_A::nolieAskToClickHer);

    onTap("nolie3", heroine.asks("fr_clickNolie3"), answer(heroine, nolie3, "cleanBook"));
    script("Nolienbookhandrub_250")
        .at(4, cue("bookClean"))
        .at(16, &Step1_A::appearDwarfs)
        .at(19, cue("stopBookClean"))
        .at(22, holderTo("surprised2"));
    // Started at frame 2 by appearDwarfs, this clip reaches frame 5 three frames later, and both
    // dwarfs are revealed together.
    script("effectappear_329")
        .at(5,
            [this] {
                reveal(didudu, "appear");
                reveal(vudaz, "appear");
            })
        .at(11, turns(effect, "blank"));
    script("DiduduAppear_316").at(15, holderTo("normal"));
    // The sounds for both dwarfs hang on this clip alone, so they are heard once.
    script("VudazAppera_286").at(2, cue("dwarfAppear"), cue("dwarfCombine")).at(18, holderTo("normal"));
    script("Nolienbooksurprised_253").at(4, cue("fear")).at(20, stop, &Step1_A::nolieWannaGoDown);

    onTap("nolie3", heroine.asks("fr_floor2"), [this] {
        lift(heroine, nolie3);
        child("hitPlaceKeepNolie").setX(525.25F);
        pick("Dnolie2", "hitPlaceKeepNolie", HandFrame{7});
    });
}

void Step1_A::nolieAskForStoryBook() {
    nolie3.show("normal");
    heroine.request("fr_storyBook", kBubbleAtShelf);
}

void Step1_A::nolieAskToClickHer() {
    nolie3.show("normal_storyBook");
    heroine.request("fr_clickNolie3");
}

// The effect only keeps time, unseen; the dwarfs' own clips show the magic.
void Step1_A::appearDwarfs() { effect.playFrom(2); }

void Step1_A::nolieWannaGoDown() {
    nolie3.show("normal_storyBook");
    // This key differs from the "fr_floor" asked in bed, so each lift from a place has its own
    // row.
    heroine.request("fr_floor2");
}

}  // namespace nolie

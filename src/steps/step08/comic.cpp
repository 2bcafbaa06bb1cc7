// One tap on the witch, and the comic plays itself to its end.

#include "steps/step08/comic.h"

namespace nolie {

// Ties a tap on the witch to startComic and gives the comic clip one script, which fires the
// sounds by frame and switches to scene 2 at frame 101.
Step8_A::Step8_A(StepRunner& runner, Step8& /*state*/)
    : SharedKeyScene(runner, "Step8_A",
                     {.heroine = {},
                      .currentHeroine = nullptr,
                      .heroineMoods = {},
                      .others = {},
                      .adults = {},
                      .withoutBubble = {"click_witch"}},
                     {.firstBeat = Frames{10}}) {
    onTap("witch", wants("click_witch") && hand.at("click_witch"), &Step8_A::startComic);
    script("mc_comic_Step8A_15")
        .at(1, stop)
        .at(16, cue("nolie_shock"), cue("mom_shock"), cue("dad_shock"))
        .at(29, cue("magic2"))
        .at(35, cue("dove_appear"))
        .at(40, cue("witch_laugh"))
        .at(71, cue("stop_dove_fly"), cue("stop_dove_appear"), cue("stop_sky"), cue("swish"))
        .at(101, stop, [this] { switchTo(2); });
    playEffects("sky");
}

void Step8_A::decideFirstAction() {
    request("click_witch");
    hand.show("click_witch");
}

void Step8_A::startComic() {
    busy = true;
    hand.hide();
    // The script stops the comic at frame 1, where it waits for the tap, so play resumes from 2
    // and runs on to the stop at 101.
    comic.playFrom(2);
}

}  // namespace nolie

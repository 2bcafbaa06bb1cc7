/*
 * Steps through the launch by frame scripts: frame 127 of the intro swaps in the preloader layout,
 * frame 12 of its animation starts the bars, and frame 50 of the bar display arms the start
 * button. The constructor sets all three scripts before it shows the first clip.
 */
#include "host/preloader.h"

#include "host/button_feedback.h"

namespace nolie {

Preloader::Preloader(Host& host, std::function<void()> playGame)
    : Overlay(host.stage()), host_(host), playGame_(std::move(playGame)) {
    scope().at("ui/Mc_Logo_Intro_Animation_46", 127, [this](Clip&) { removeIntroOrvane(); });
    scope().at("ui/Preloader_animationpre_34", 12, [](Clip& animation) {
        animation.stop();
        animation.clip("bar1").play();
        animation.clip("bar").play();
    });
    scope().at("ui/Tilbet_preloader_BarDisplay_sg_gfxprecopy_37", 50,
               [this](Clip& bar) { armStartButton(bar); });

    show("ui/Mc_Logo_Intro_Animation_46", "orvaneIntro");
    host_.sound().playSound(SOUND_PRELOADER);
}

void Preloader::removeIntroOrvane() {
    host_.sound().stopSound(SOUND_PRELOADER);
    show("ui/Preloader", "preloader");
    // Called after `show` has taken the intro off the stage, so that its textures are no longer
    // needed.
    host_.stage().releaseTexturesAfterFrame();
    view().clip("mc2").playFrom(2);

    for (const char* name : {"Symbol105_33", "babynolietext_pr_30"}) {
        Node& link = view().child(name);
        link.touchAsWhole();
        link.setHandCursor(true);
        // Both pictures open the same site, looked up at the click.
        scope().on(PointerAction::Click, link,
                   [this](const PointerEvent&) { host_.links().open(host_.links().sites().WQN); });
    }
}

void Preloader::armStartButton(Clip& barDisplay) {
    barDisplay.stop();
    // The hand must not catch clicks meant for the button. Until this runs, `start2` has no
    // action.
    barDisplay.child("hand").ignoreTouch();
    menuButton(scope(), view(), barDisplay.child("start2"), playGame_);
}

}  // namespace nolie

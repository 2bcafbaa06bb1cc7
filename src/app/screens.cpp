#include "app/screens.h"

#include "menus/finale/climax.h"
#include "menus/selection.h"
#include "menus/welcome.h"

namespace nolie {

// Each story step offers `stepNNModule()`.
#define STEP(number, folder) ScreenModule folder##Module();
#include "story_steps.inc"
#undef STEP

namespace {

/// A module that remembers nothing between visits.
template <class Screen>
ScreenModule moduleOf() {
    return [](Host& host) { return std::make_unique<Screen>(host); };
}

}  // namespace

ScreenTable makeScreens() {
    ScreenTable screens{
        {"Welcome", moduleOf<Welcome>()},
        {"LevelSelection", moduleOf<Selection>()},
        {"Climax", moduleOf<Climax>()},
    };
#define STEP(number, folder) screens.emplace("Step" #number, folder##Module());
#include "story_steps.inc"
#undef STEP
    return screens;
}

}  // namespace nolie

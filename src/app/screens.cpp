#include "app/screens.h"

#include "menus/finale/climax.h"
#include "menus/selection.h"
#include "menus/welcome.h"
#include "steps/step01/step1.h"
#include "steps/step02/step2.h"

namespace nolie {
namespace {

/// A module that remembers nothing between visits.
template <class Screen>
ScreenModule moduleOf() {
    return [](Host& host) { return std::make_unique<Screen>(host); };
}

}  // namespace

ScreenTable makeScreens() {
    return {
        {"Welcome", moduleOf<Welcome>()}, {"LevelSelection", moduleOf<Selection>()},
        {"Step1", step01Module()},        {"Step2", step02Module()},
        {"Climax", moduleOf<Climax>()},
    };
}

}  // namespace nolie

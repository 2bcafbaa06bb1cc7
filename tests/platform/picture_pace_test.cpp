// How often the window draws: at every refresh, but no more than about thirty times a second where the
// processor does the drawing.

#include <gtest/gtest.h>

#include "platform/desktop/window.h"

namespace nolie {
namespace {

TEST(PicturePace, ASoftwareRendererDrawsAboutThirtyPicturesASecondAndAGraphicsCardOneForEveryRefresh) {
    struct Case {
        bool software;
        int refreshesPerSecond;
        int refreshesPerPicture;
    };
    for (const Case& c :
         {Case{false, 60, 1}, Case{false, 144, 1}, Case{true, 24, 1}, Case{true, 30, 1}, Case{true, 50, 1},
          Case{true, 60, 2}, Case{true, 75, 2}, Case{true, 120, 4}, Case{true, 144, 4}}) {
        EXPECT_EQ(refreshesPerPicture(c.software, c.refreshesPerSecond), c.refreshesPerPicture)
            << (c.software ? "software at " : "graphics card at ") << c.refreshesPerSecond << " Hz";
    }
}

}  // namespace
}  // namespace nolie

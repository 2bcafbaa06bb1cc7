// How often the window draws: at every refresh, but no more than about thirty times a second where the
// processor does the drawing, and no more often than the story's frames while it has to draw every picture
// whole.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/desktop/picture_pace.h"
#include "platform/desktop/window.h"

namespace nolie {
namespace {

using std::chrono::microseconds;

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

/// A screen of 60 Hz showing a story of twenty frames a second: every third refresh runs a frame.
struct Screen {
    static constexpr microseconds kFrame{50'000};
    static constexpr microseconds kRefresh = kFrame / 3;

    /// The refreshes, counted from 1, at which pictures come in the first `refreshes`, each drawn whole
    /// where `whole` says so of the refresh.
    std::vector<int> pictures(bool software, int refreshes, const std::function<bool(int)>& whole) const {
        PicturePace pace(software);
        const microseconds interval = refreshesPerPicture(software, 60) * kRefresh;
        microseconds now{}, wait = interval, since{};
        std::vector<int> shown;
        for (int refresh = 1; refresh <= refreshes; ++refresh) {
            // The last refresh of a frame makes up what the thirds leave over, as the bench does.
            const microseconds step = refresh % 3 == 0 ? kFrame - 2 * kRefresh : kRefresh;
            now += step;
            since += step;
            if (since < wait) continue;
            since = {};
            shown.push_back(refresh);
            pace.shown(whole(refresh));
            const microseconds untilFrame = (now / kFrame + 1) * kFrame - now;
            wait = pace.wait(interval, untilFrame);
        }
        return shown;
    }
};

TEST(PicturePace, AfterAPictureDrawnWholeASoftwareRendererWaitsForTheStorysNextFrame) {
    const Screen screen;
    // In parts, a picture at every other refresh, wherever the frames fall.
    EXPECT_EQ(screen.pictures(true, 12, [](int) { return false; }), (std::vector{2, 4, 6, 8, 10, 12}));
    // Whole, a picture at each refresh that runs a frame, whether the whole one fell on a frame or not.
    EXPECT_EQ(screen.pictures(true, 12, [](int) { return true; }), (std::vector{2, 3, 6, 9, 12}));
    // A film from refresh 6 to 12, then parts again: thirty a second comes back at once.
    EXPECT_EQ(screen.pictures(true, 20, [](int refresh) { return refresh >= 6 && refresh <= 12; }),
              (std::vector{2, 4, 6, 9, 12, 15, 17, 19}));
}

TEST(PicturePace, AGraphicsCardDrawsAtEveryRefreshWhateverItDraws) {
    const Screen screen;
    const std::vector everyRefresh{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(screen.pictures(false, 6, [](int) { return true; }), everyRefresh);
    EXPECT_EQ(screen.pictures(false, 6, [](int) { return false; }), everyRefresh);
}

}  // namespace
}  // namespace nolie

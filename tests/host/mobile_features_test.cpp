#include <gmock/gmock.h>

#include "support/game_rig.h"

namespace nolie {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

/// A device that offers every mobile service.
struct Phone : NotingDevice, Notifications, OrientationRequests, Analytics {
    // The other machine below differs in this word, and the turning guard depends on it.
    Phone() { architecture = "ARM"; }

    Notifications* notifications() override { return this; }
    void cancel(int id) override { pending.erase(id); }
    // A multimap keeps a second notification under the same number, so a launch that did not
    // cancel the old one first would show up as two entries.
    void schedule(const RepeatingNotification& wanted) override { pending.emplace(wanted.id, wanted); }

    OrientationRequests* orientationRequests() override { return this; }
    Orientation current() const override { return held; }
    bool stageIsWide() const override { return wide; }
    // The guard is kept and not called, so that a test can ask it about any pair of orientations.
    void onRequest(std::function<bool(Orientation)> guard) override { allow = std::move(guard); }

    Analytics* analytics() override { return this; }
    void reportScreenView(const std::string& id, const std::string& view) override {
        views.emplace_back(id, view);
    }

    std::multimap<int, RepeatingNotification> pending;
    Orientation held = Orientation::Default;
    bool wide = true;
    std::function<bool(Orientation)> allow;
    std::vector<std::pair<std::string, std::string>> views;
};

TEST(OnAPhone, EachLaunchReplacesTheDailyInvitation) {
    Phone phone;
    std::set<std::string> texts;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const GameRig rig(makeScreens(), {.device = &phone, .seed = seed});
        // Exactly one invitation, numbered 1, may be waiting after each launch, however many came
        // before.
        ASSERT_THAT(phone.pending, ElementsAre(Pair(1, testing::_)));
        const RepeatingNotification& invitation = phone.pending.begin()->second;
        EXPECT_EQ(invitation.firstAfter, 24h);
        EXPECT_EQ(invitation.period, 24h);
        texts.insert(invitation.text);
    }
    // The text depends on the seed, and twenty seeds must bring up all three.
    EXPECT_EQ(texts.size(), 3U);
}

TEST(OnAPhone, OnlyTheLaunchIsReported) {
    Phone phone;
    GameRig rig(makeScreens(), {.device = &phone});
    rig.host.enter("Welcome");
    rig.game.deactivate();
    rig.game.activate();
    // One entry means that neither entering a screen nor coming back from the background has added
    // a view.
    EXPECT_THAT(phone.views, ElementsAre(Pair(buildSettings().analyticsPropertyId, "QPFennowa2")));
}

// The guard refuses only when the device is held on its side, the stage is wide and the wanted
// position is upright or upside down. Turning from one side to the other is allowed, as is any
// turn in the rows where one of the first two does not hold.
TEST(OnAPhone, ThePictureDoesNotTurnUprightWhileItIsHeldOnItsSide) {
    using enum Orientation;
    const struct {
        Orientation held;
        bool wide;
        Orientation wanted;
        bool allowed;
    } cases[]{{RotatedLeft, true, Default, false},
              {RotatedRight, true, UpsideDown, false},
              {RotatedLeft, true, RotatedRight, true},
              {RotatedLeft, false, Default, true},
              {Default, true, UpsideDown, true}};
    Phone phone;
    const GameRig rig(makeScreens(), {.device = &phone});
    // Making the rig is enough to register the guard; calling an empty function below would throw.
    ASSERT_TRUE(phone.allow);
    for (const auto& row : cases) {
        phone.held = row.held;
        phone.wide = row.wide;
        // The distance from the start of the table is the row's number.
        EXPECT_EQ(phone.allow(row.wanted), row.allowed) << "case " << &row - cases;
    }

    Phone laptop;
    laptop.architecture = "x86";
    GameRig unguarded(makeScreens(), {.device = &laptop});
    unguarded.game.activate();
    // An empty function counts as false: on this architecture no guard may be registered, not even
    // after an activation.
    EXPECT_FALSE(laptop.allow);
}

}  // namespace
}  // namespace nolie

/*
 * Each function asks the device for a service by pointer and does nothing if it gets null. They
 * share no state.
 */
#include "host/mobile_features.h"

#include <array>

namespace nolie {
namespace {

constexpr int REPEATING_NOTIFICATION_ID = 1;
constexpr std::chrono::seconds kDay{86400};
constexpr std::array kInvitations{
    "Explore an amazing world of Liravel.",
    "Come along to meet Liravel and seven dwarfs.",
    "Let's explore the world of Liravel full of surprises.",
};

bool isLandscape(Orientation side) {
    return side == Orientation::RotatedLeft || side == Orientation::RotatedRight;
}

}  // namespace

void reportLaunch(Device& device, const std::string& analyticsPropertyId) {
    if (Analytics* analytics = device.analytics())
        analytics->reportScreenView(analyticsPropertyId, "QPFennowa2");
}

void guardLandscape(Device& device) {
    OrientationRequests* requests = device.orientationRequests();
    if (!requests || device.processorArchitecture() != "ARM") return;
    // Answers false only if an upright side is wanted while the stage is wide and the device is on
    // its side. Stage and side are read at each request, not once at launch.
    requests->onRequest([requests](Orientation wanted) {
        return isLandscape(wanted) || !requests->stageIsWide() || !isLandscape(requests->current());
    });
}

void scheduleRepeatingNotification(Device& device, Random& random) {
    Notifications* notifications = device.notifications();
    if (!notifications) return;
    // The fixed id ties launches together: the old invitation goes before a new one, with a
    // freshly picked text, takes its id.
    notifications->cancel(REPEATING_NOTIFICATION_ID);
    notifications->schedule(
        {REPEATING_NOTIFICATION_ID, "Baby Nolie Liravel", random.pick(kInvitations), kDay, kDay});
}

}  // namespace nolie

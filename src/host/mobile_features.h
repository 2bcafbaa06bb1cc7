#pragma once

#include <string>

#include "platform/device.h"
#include "stage/random.h"

// What the game asks of a phone or tablet at launch. Each does nothing where the device lacks the service.
namespace nolie {

void reportLaunch(Device& device, const std::string& analyticsPropertyId);

/// Keeps the picture from turning upright while the device is held on its side.
void guardLandscape(Device& device);

/// Replaces the daily invitation to come back, so that the next comes a day from now.
void scheduleRepeatingNotification(Device& device, Random& random);

}  // namespace nolie

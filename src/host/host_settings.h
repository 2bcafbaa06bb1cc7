#pragma once

#include <string>

#include "host/host.h"
#include "links/sites.h"

namespace nolie {

/// What differs from one publisher's build to another's.
struct HostSettings {
    OsType osType = OsType::android;
    std::string analyticsPropertyId;
    Sites sites;
};

}  // namespace nolie

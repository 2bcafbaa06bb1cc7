#pragma once

#include "host/host_settings.h"

namespace nolie {

/// The name of the window and of the player's data folder.
inline constexpr const char* kGameTitle = "Baby Nolie Liravel";

/// Everything that a publisher sets: see docs/publishing.md. The `.example` hosts lead nowhere.
inline HostSettings buildSettings() {
    return {
        .osType = OsType::android,
        .analyticsPropertyId = "UA-00000000-0",
        .sites =
            {
                .KVD = "http://www.kvd.example",
                .WQN = "http://www.wqn.example",
                .company = "https://www.orvane.example",
                .QP = "https://www.babynolie.example",
                .GP = "https://gp-store.example",
                .APPS = "https://apps-store.example",
                .AZS = "http://azs-store.example",
                .account = "Orvane",
                .accountNumber = "100000000",
                .applicationIdPrefix = "example.orvane.babynolie",
                .KVDFBLogo = "https://social.example/kvd",
                .WQNFBLogo = "https://social.example/wqn",
            },
    };
}

}  // namespace nolie

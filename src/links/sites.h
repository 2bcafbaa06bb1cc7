#pragma once

#include <string>

namespace nolie {

/// Where the publisher's pages are. A site is a scheme and a host, without a closing slash.
struct Sites {
    /// The two web portals, and the maker's company.
    std::string KVD;
    std::string WQN;
    std::string company;
    /// The home of the games about Baby Nolie, which the credits link to.
    std::string QP;

    /// The three stores.
    std::string GP;
    std::string APPS;
    std::string AZS;
    /// The maker's account name, as the stores' addresses spell it, and its number in the "APPS" store.
    std::string account;
    std::string accountNumber;
    /// What the application ids of the maker's games begin with: three parts joined by dots.
    std::string applicationIdPrefix;

    /// Whole addresses of the portals' pages on Facebook.
    std::string KVDFBLogo;
    std::string WQNFBLogo;
};

}  // namespace nolie

#pragma once

#include <string>
#include <string_view>

#include "links/game_url.h"
#include "links/sites.h"
#include "platform/device.h"

namespace nolie {

/// Opens the publisher's pages in the system's browser. Which page a link leads to depends on the portal
/// code: the stores "GP", "APPS" and "AZS", or the web portals "KVD" and "WQN".
///
/// Nothing is ever shown to the player. The operations that return a bool give false when the page was
/// refused or the key is unknown, and the caller should then give up; the others end quietly.
class URLHandler {
public:
    /// The device must outlive it.
    URLHandler(Device& device, Sites sites);

    /// Any other code is recorded too, but keeps the pages chosen before.
    void setPortal(std::string_view portalName);
    const std::string& portal() const { return portal_; }

    /// That product's page under the current code; without one, the more-games page.
    bool getGameLink(std::string_view gamename);
    void openAPKMoreGames() { open(playmoregamesURL_); }
    /// The maker's company.
    void openSiteURL() { open(siteURL_); }
    void openMainSiteURL() { open(mainsiteURL_); }
    void openAddMoreGames() { open(addgamesURL_); }
    void openFBURL() { open(FBURL_); }
    /// That category's page under the current code; without one, the main site.
    bool openPlayMoreGames(std::string_view categoryName);
    /// That product's "GP" page; if refused, the maker's page there.
    bool openGooglePlayBtn(std::string_view gamename);
    /// That product's "APPS" page; without one, the maker's page there.
    bool openApplePlayBtn(std::string_view gamename);
    /// Opens `url` less its first character and its last two.
    void openPictureAuthorURL(std::string_view url);

    /// For the links that lead to one address under every code: `open(sites().WQN)`.
    const Sites& sites() const { return sites_; }
    bool open(const std::string& address) { return !address.empty() && device_.openUrl(address); }

private:
    std::string KVDMore() const { return sites_.KVD + "/games/baby-nolie-games.html"; }
    std::string GPMore() const { return sites_.GP + "/store/apps/developer?id=" + sites_.account; }
    std::string APPSMore() const;
    std::string AZSMore() const { return sites_.AZS + "/s?i=mobile-apps&k=" + sites_.account; }
    std::string categoryPage(std::string_view category) const;

    Device& device_;
    Sites sites_;
    GameURL gameURLS_;
    LinkTable categoryArray_;

    /// Each is empty until a code has chosen it.
    std::string portal_;
    std::string playmoregamesURL_;
    std::string addgamesURL_;
    std::string siteURL_;
    std::string mainsiteURL_;
    std::string FBURL_;
};

}  // namespace nolie

/*
 * Turns a product or category key and the current portal code into an address, and hands it to the
 * device. The constructor builds both link tables, while setPortal picks the general addresses
 * that serve as fallbacks. Before the first setPortal those addresses are empty, and open turns an
 * empty address down without asking the device.
 */
#include "links/url_handler.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace nolie {
namespace {

/// Nothing for an unknown key; the empty text where the row has no page under that code.
std::optional<std::string> lookUp(const LinkTable& table, std::string_view key, std::string_view code) {
    // The two kinds of failure stay apart so that callers can give up on an unknown key but fall
    // back to a general page for an empty cell.
    const auto row = table.find(key);
    if (row == table.end()) return std::nullopt;
    const auto cell = row->second.find(code);
    return cell == row->second.end() ? "" : cell->second;
}

}  // namespace

// The catalogue is built from the member, not from the moved parameter, so sites_ must stay
// declared before gameURLS_.
URLHandler::URLHandler(Device& device, Sites sites)
    : device_(device), sites_(std::move(sites)), gameURLS_(sites_) {
    for (const char* category :
         {"doctor", "pet", "baby-care", "grooming", "learning", "preschool", "kids", "party", "adventure"}) {
        // No store cell is set here, so under a store code a category leads to the main site.
        categoryArray_[category] = {{"KVD", ""}, {"WQN", categoryPage(category)}};
    }
    categoryArray_["baby-nolie"] = {{"KVD", KVDMore()}, {"WQN", ""}};
}

void URLHandler::setPortal(std::string_view portalName) {
    portal_ = portalName;
    siteURL_ = sites_.company;
    if (portalName == "KVD") {
        playmoregamesURL_ = KVDMore();
        addgamesURL_ = sites_.KVD + "/download-baby-games/";
        mainsiteURL_ = sites_.KVD;
        FBURL_ = sites_.KVDFBLogo;
    } else if (portalName == "WQN") {
        playmoregamesURL_ = categoryPage("baby-nolie");
        addgamesURL_ = sites_.WQN + "/download-baby-nolie-games/";
        mainsiteURL_ = sites_.WQN;
        FBURL_ = sites_.WQNFBLogo;
    } else if (portalName == "GP" || portalName == "APPS" || portalName == "AZS") {
        // A store code leaves the add-games and Facebook addresses as the last web portal set
        // them.
        playmoregamesURL_ = portalName == "GP" ? GPMore() : portalName == "APPS" ? APPSMore() : AZSMore();
        mainsiteURL_ = sites_.WQN;
    } else if (mainsiteURL_.empty()) {
        mainsiteURL_ = sites_.KVD;
    }
}

bool URLHandler::getGameLink(std::string_view gamename) {
    const auto page = lookUp(gameURLS_.gamesurls, gamename, portal_);
    return page && open(page->empty() ? playmoregamesURL_ : *page);
}

bool URLHandler::openPlayMoreGames(std::string_view categoryName) {
    const auto page = lookUp(categoryArray_, categoryName, portal_);
    if (!page) return false;
    if (!page->empty()) return open(*page);
    openMainSiteURL();
    return true;
}

bool URLHandler::openGooglePlayBtn(std::string_view gamename) {
    const auto page = lookUp(gameURLS_.gamesurls, gamename, "GP");
    // open gives false for an empty address as well, so a missing page and a refused one both lead
    // to the maker's page.
    return page && (open(*page) || open(GPMore()));
}

bool URLHandler::openApplePlayBtn(std::string_view gamename) {
    const auto page = lookUp(gameURLS_.gamesurls, gamename, "APPS");
    return page && open(page->empty() ? APPSMore() : *page);
}

void URLHandler::openPictureAuthorURL(std::string_view url) {
    const std::size_t afterFirst = std::min<std::size_t>(1, url.size());
    // Capping the 2 keeps the unsigned subtraction from wrapping on short text. For "abcdef" the
    // bounds are 1 and 4, which opens "bcd".
    const std::size_t beforeLastTwo = url.size() - std::min<std::size_t>(2, url.size());
    // With one or two characters the end falls before the start, and minmax puts them in order. It
    // returns references, so its arguments must be named variables, not temporaries.
    const auto [from, to] = std::minmax(afterFirst, beforeLastTwo);
    open(std::string(url.substr(from, to - from)));
}

std::string URLHandler::APPSMore() const {
    return fmt::format("{}/us/developer/{}/id{}", sites_.APPS, sites_.account, sites_.accountNumber);
}

std::string URLHandler::categoryPage(std::string_view category) const {
    return fmt::format("{}/{}-games", sites_.WQN, category);
}

}  // namespace nolie

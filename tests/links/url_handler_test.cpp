/*
 * Gives URLHandler portal codes and a device that notes each page it is asked to open, then
 * compares the whole record with pages built from the same settings.
 */
#include <gtest/gtest.h>

#include "app/settings.h"
#include "links/url_handler.h"
#include "support/fakes.h"

namespace nolie {
namespace {

using Pages = std::vector<std::string>;

TEST(Links, ThePortalChoosesThePages) {
    const Sites s = buildSettings().sites;
    const std::string more = s.GP + "/store/apps/developer?id=" + s.account;
    const std::pair<Pages, Pages> cases[]{
        {{"GP"}, {s.GP + "/store/apps/details?id=" + s.applicationIdPrefix + ".liravel", s.WQN}},
        {{"AZS"}, {s.AZS + "/s?i=mobile-apps&k=" + s.account, s.WQN}},
        {{"WQN"}, {s.WQN + "/games/baby-nolie-liravel.html", s.WQN + "/pet-games", s.WQNFBLogo}},
        {{"KVD", "GP", "gp"}, {more, s.WQN, s.KVDFBLogo}},
        {{"gp"}, {s.KVD}},
    };
    for (const auto& [codes, pages] : cases) {
        NotingDevice device;
        URLHandler links(device, s);
        // The codes go one after another to the same handler, and earlier ones still count: KVD,
        // GP, gp leads to other pages than GP or gp alone.
        for (const auto& code : codes) links.setPortal(code);
        EXPECT_FALSE(links.getGameLink("qpliravel"));
        links.getGameLink(kThisGame);
        links.openPlayMoreGames("pet");
        links.openFBURL();
        EXPECT_EQ(device.opened, pages);
    }
}

TEST(Links, ARefusedStorePageFallsBackOnce) {
    NotingDevice device;
    device.refuses = true;
    // Both the store page and its replacement are refused, so the answer is false after exactly
    // two tries.
    EXPECT_FALSE(URLHandler(device, buildSettings().sites).openGooglePlayBtn(kThisGame));
    ASSERT_EQ(device.opened.size(), 2U);
    EXPECT_NE(device.opened[1].find("/developer?"), std::string::npos);
}

}  // namespace
}  // namespace nolie

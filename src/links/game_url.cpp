/*
 * Builds the catalogue once, when a GameURL is constructed, by turning a constant product table
 * into full addresses. Each product becomes a row of cells, put together from the site roots, its
 * page name and its store ids, and filed under its key. The finished table holds plain text, so a
 * later change to the Sites does not reach it.
 */
#include "links/game_url.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace nolie {
namespace {

// Governs the two web portals' cells alone. The store cells follow from the ids, so a product on
// both portals may have store pages too.
enum class Offered { OnBothPortals, OnFirstPortal, InStoresOnly };

/// A store's column is empty where the product has no id there.
struct Product {
    std::string_view key;
    std::string_view pageName;
    Offered offered;
    std::string_view idGP;
    std::string_view idAPPS;
    std::string_view idAZS;
};

constexpr std::array kProducts{
    Product{kThisGame, "baby-nolie-liravel", Offered::OnBothPortals, "liravel", "", ""},
    Product{"QPPicnicDay", "baby-nolie-picnic-day", Offered::OnBothPortals, "picnicday", "100000001",
            "B000000001"},
    Product{"QPPuddleWalk", "baby-nolie-puddle-walk", Offered::OnBothPortals, "puddlewalk", "100000002",
            "B000000002"},
    Product{"QPKiteHill", "baby-nolie-kite-hill", Offered::OnFirstPortal, "", "", ""},
    Product{"QPGardenGames", "baby-nolie-garden-games", Offered::InStoresOnly, "garden", "100000003",
            "B000000003"},
    Product{"QPBedtimeGames", "baby-nolie-bedtime-games", Offered::InStoresOnly, "bedtime", "", "B000000004"},
};

// With the prefix "a.b.c", the id "garden" makes the "GP" address end in "id=a.b.c.garden".
LinkRow rowOf(const Product& product, const Sites& sites) {
    LinkRow row{{"GP", ""}, {"APPS", ""}, {"AZS", ""}};
    if (product.offered != Offered::InStoresOnly) {
        row["KVD"] = fmt::format("{}/{}.html", sites.KVD, product.pageName);
        // A product on the first portal only keeps this empty cell, which readers must take to
        // mean no page.
        row["WQN"] = "";
    }
    if (product.offered == Offered::OnBothPortals) {
        row["WQN"] = fmt::format("{}/games/{}.html", sites.WQN, product.pageName);
    }
    if (!product.idGP.empty()) {
        row["GP"] =
            fmt::format("{}/store/apps/details?id={}.{}", sites.GP, sites.applicationIdPrefix, product.idGP);
    }
    if (!product.idAPPS.empty()) {
        row["APPS"] = fmt::format("{}/us/app/{}/id{}?mt=8", sites.APPS, product.pageName, product.idAPPS);
    }
    if (!product.idAZS.empty()) {
        row["AZS"] =
            fmt::format("{}/{}-{}/dp/{}/", sites.AZS, sites.account, product.pageName, product.idAZS);
    }
    return row;
}

}  // namespace

GameURL::GameURL(const Sites& sites) {
    // emplace keeps the first row if a key is repeated, so keys in the table must differ.
    for (const Product& product : kProducts) gamesurls.emplace(product.key, rowOf(product, sites));
}

}  // namespace nolie

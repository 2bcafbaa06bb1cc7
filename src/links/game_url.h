#pragma once

#include <functional>
#include <map>
#include <string>

#include "links/sites.h"

namespace nolie {

/// Pages by portal code. An empty cell, like a missing one, means that there is no page.
using LinkRow = std::map<std::string, std::string, std::less<>>;
using LinkTable = std::map<std::string, LinkRow, std::less<>>;

/// This game's key in the catalogue.
inline constexpr const char* kThisGame = "QPLiravel";

/// The product catalogue: the page of each of the maker's games under each portal code.
struct GameURL {
    explicit GameURL(const Sites& sites);

    LinkTable gamesurls;
};

}  // namespace nolie

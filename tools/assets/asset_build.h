#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nolie {

/// Turns the SVG, `.clips` and `.motions` files under `sources` into a symbol table and atlas pages in
/// `built`. Only SVG files whose pictures have changed are rasterised; returns those. Throws BuildError.
std::vector<std::string> buildAssets(const std::filesystem::path& sources,
                                     const std::filesystem::path& built);

}  // namespace nolie

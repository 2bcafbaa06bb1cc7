#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nolie {

using Words = std::vector<std::string>;

/// The pieces between any of the separators, empty ones left out.
Words split(std::string_view text, std::string_view separators = " \t\r\n");
/// What lies before and after the first separator; without one, the whole text and nothing.
std::pair<std::string, std::string> cut(std::string_view text, char separator);

/// These throw BuildError, naming `where`.
float toNumber(std::string_view text, const std::string& where);
int toFrame(std::string_view text, const std::string& where);
std::vector<float> toNumbers(std::string_view text, const std::string& where, std::size_t least,
                             std::size_t most);
/// "3-9", or "3" for "3-3".
std::pair<float, float> toRange(std::string_view text, const std::string& where);

/// "arm*" as "armL" and "armR"; any other name as itself.
Words bothSides(const std::string& name);

}  // namespace nolie

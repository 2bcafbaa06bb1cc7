#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace nolie {

/// Something in the sources is wrong. The text names the file and the thing.
class BuildError : public std::runtime_error {
public:
    template <class... Arguments>
    BuildError(const std::string& where, fmt::format_string<Arguments...> what, Arguments&&... arguments)
        : std::runtime_error(where + ": " + fmt::format(what, std::forward<Arguments>(arguments)...)) {}
};

}  // namespace nolie

#pragma once

#include <cstdio>
#include <string_view>

namespace nolie {

/// Writes one line to the standard error stream.
inline void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace nolie

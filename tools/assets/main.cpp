/*
 * Builds the assets from one path into another and exits with 0 on success, 1 when the build
 * throws, 2 on wrong arguments.
 */
#include <fmt/core.h>

#include "assets/asset_build.h"
#include "platform/log.h"

int main(int count, char** arguments) {
    if (count != 3) {
        nolie::logLine("usage: build_assets SOURCES BUILT");
        return 2;
    }
    try {
        for (const std::string& file : nolie::buildAssets(arguments[1], arguments[2]))
            fmt::print("drew {}\n", file);
    } catch (const std::exception& error) {
        nolie::logLine(error.what());
        return 1;
    }
    return 0;
}

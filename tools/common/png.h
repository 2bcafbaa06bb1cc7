#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace nolie {

/// A line of text, its left end and baseline given in stage points.
struct Caption {
    Point at;
    std::string text;
};

/// Writes a picture of the stage, making the folder if need be. Throws if it cannot.
void writePng(const std::filesystem::path& file, Image image, const std::vector<Caption>& captions = {});

}  // namespace nolie

#pragma once

#include <filesystem>

#include "autoplay/playthrough.h"
#include "platform/desktop/gl_canvas.h"

namespace nolie {

/// Writes numbered pictures of a playthrough: at every hint, and in the middle of every beat.
class Photographer {
public:
    Photographer(Playthrough& playthrough, GlCanvas& canvas, std::filesystem::path folder);

    void afterFrame();

private:
    void shoot(const std::string& what);

    Playthrough& playthrough_;
    GlCanvas& canvas_;
    std::filesystem::path folder_;
    std::string place_;
    std::set<const Symbol*> shotBeats_;
    int count_ = 0;
    long lastShot_ = 0;
};

}  // namespace nolie

#pragma once

#include "host/screen_movie.h"
#include "menus/map_sky.h"
#include "menus/map_strip.h"

namespace nolie {

/// The level map: a strip of the ten story steps over a sky. A tap on a step loads it.
class Selection : public ScreenMovie {
public:
    explicit Selection(Host& host);

    void Main() override;
    void clearGraphics() override;

private:
    void onUp(const PointerEvent& release);
    void loadNextModule(std::string_view screen);

    Host& host_;
    Scope scope_;
    std::shared_ptr<Clip> screen_;
    std::optional<MapSky> sky_;
    std::optional<MapStrip> strip_;
    std::optional<Point> pressedAt_;
};

}  // namespace nolie

#pragma once

#include "host/overlay.h"

namespace nolie {

/// Stands between two screens. It is only a picture.
class LoadingScreen : public Overlay {
public:
    explicit LoadingScreen(Stage& stage) : Overlay(stage) { show("ui/LoadingScreen", "loading"); }
};

}  // namespace nolie

#pragma once

#include "host/overlay.h"

namespace nolie {

/// Covers a scene, which runs on beneath it. Its buttons act on the press.
class PauseScreen : public Overlay {
public:
    /// Play calls `resume`; Home and Map call `leaveFor` with their screen's name.
    PauseScreen(Stage& stage, std::function<void()> resume, std::function<void(std::string_view)> leaveFor);
};

}  // namespace nolie

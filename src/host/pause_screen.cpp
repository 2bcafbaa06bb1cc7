/*
 * Turns a press into a callback by the name of the button; the handler keeps copies of both
 * callbacks, since it outlives the constructor's parameters.
 */
#include "host/pause_screen.h"

namespace nolie {

PauseScreen::PauseScreen(Stage& stage, std::function<void()> resume,
                         std::function<void(std::string_view)> leaveFor)
    : Overlay(stage) {
    show("ui/PauseScreen", "pauseScreen");
    scope().on(PointerAction::Press, view(), [resume, leaveFor](const PointerEvent& event) {
        if (event.name() == "btnPlay") resume();
        if (event.name() == "btnHome") leaveFor("Welcome");
        if (event.name() == "btnMap") leaveFor("LevelSelection");
    });
}

}  // namespace nolie

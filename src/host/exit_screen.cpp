/*
 * Builds the quit question: a backdrop fades in while the panel drops from above, and the two
 * buttons pass their answer to the caller's callback.
 */
#include "host/exit_screen.h"

#include "host/button_feedback.h"

namespace nolie {

ExitScreen::ExitScreen(Host& host, const std::function<void(bool quit)>& answer) : Overlay(host.stage()) {
    show("ui/ExitScreen", "exitScreen");

    Node& blackPatch = view().child("blackPatch");
    blackPatch.setAlpha(0);
    scope().tween(blackPatch, 0.2F).alpha(0.9F).ease(Ease::BackOut);

    Node& exitpopup = view().child("exitpopup");
    exitpopup.setPosition({400, -240});
    scope().tween(exitpopup, 0.6F).y(265).ease(Ease::BackOut).then([this] { canClick_ = true; });

    // The sound belongs to the press and plays at once, whereas a click made during the panel's
    // 0.6 s drop is ignored.
    for (const bool quit : {true, false}) {
        Node& button = exitpopup.child(quit ? "btnYes" : "btnNo");
        scope().on(PointerAction::Press, button, [&host](const PointerEvent&) { host.playEffects("click"); });
        menuButton(scope(), view(), button, [this, answer, quit] {
            if (canClick_) answer(quit);
        });
    }
}

}  // namespace nolie

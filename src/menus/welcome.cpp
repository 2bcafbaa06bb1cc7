/*
 * Runs the title's views, each built by show after the previous one has been taken down. A button
 * that leads to another view leaves "click" in the host's universalStr, and show plays it once the
 * new view is up. The settings panel sits on the cover and reaches the other views through
 * callbacks given to it at construction.
 */
#include "menus/welcome.h"

#include "host/button_feedback.h"

namespace nolie {

// leadTo merely captures `this` and a method, so it can be called here before settings_ exists.
Welcome::Welcome(Host& host)
    : ScreenMovie(host.stage()),
      host_(host),
      scope_(host.stage()),
      settings_(host, {.instructions = leadTo(&Welcome::createInstructions),
                       .credits = leadTo(&Welcome::createCredits)}) {}

void Welcome::clearGraphics() {
    host_.clearGraphics();
    takeDown();
}

void Welcome::createWelcome() {
    show(ScreenState::welcome, "title/WelcomeScreen");
    button("btnPlay", [this] { loadNextModule(); });
    button("btnMoreGames", [this] { host_.links().openAPKMoreGames(); });
    button("btnRateUs", [this] {
        // The code must change first, since getGameLink looks the page up under the current one.
        // It stays "GP" afterwards.
        host_.links().setPortal("GP");
        host_.links().getGameLink(kThisGame);
    });

    // The press that sends the panel out must not bring it back with its click, however long it is held.
    scope_.on(PointerAction::Press, *shown_, [this](const PointerEvent& press) {
        settingsShownAtPress_ = settings_.shown();
        if (!settings_.isControl(press.target)) settings_.slideOut();
    });
    button("btnSettings", [this] {
        // With the panel out, the press records true and sends it away, and the click that follows
        // does nothing here even if the slide has already finished.
        if (!settingsShownAtPress_) settings_.slideIn(*shown_);
        host_.playEffects("click");
    });
}

void Welcome::createInstructions() {
    show(ScreenState::instructions, "title/Instructions");
    button("btnClose", leadTo(&Welcome::createWelcome));
}

void Welcome::createCredits() {
    show(ScreenState::credits, "title/Credits");
    button("btnClose", leadTo(&Welcome::createWelcome));
    scope_.on(PointerAction::Click, *shown_, [&links = host_.links()](const PointerEvent& click) {
        if (click.name() == "ourURL") links.openSiteURL();
        if (click.name() == "btnWQNUrl") links.open(links.sites().WQN);
        if (click.name() == "btnKVDUrl") links.open(links.sites().KVD);
        if (click.name() == "btnQPUrl") links.open(links.sites().QP);
    });
}

void Welcome::loadNextModule() {
    host_.universalStr1 = "click";
    clearGraphics();
    host_.loadRequiredGame("LevelSelection");
}

void Welcome::show(ScreenState state, std::string_view layout) {
    host_.clearGraphics1();
    // This must come before the build, as it ends the scope in which the new view's handlers are
    // about to be registered.
    takeDown();
    shown_ = scope_.build(layout);
    view().add(shown_);
    GameStateG = state;
    if (host_.universalStr == "click") host_.playEffects(std::exchange(host_.universalStr, ""));
}

void Welcome::takeDown() {
    // The panel goes first because it is a child of the view removed below. On the first visit
    // there is neither, and nothing happens.
    settings_.drop();
    scope_.end();
    if (shown_) std::exchange(shown_, nullptr)->remove();
}

// Call it after show, which sets the view that the button is looked up in.
void Welcome::button(std::string_view name, std::function<void()> clicked) {
    menuButton(scope_, *shown_, shown_->child(name), std::move(clicked));
}

std::function<void()> Welcome::leadTo(void (Welcome::*create)()) {
    return [this, create] {
        // The mark must be set before the view is created, because show reads it. A cover opened
        // through Main sets none.
        host_.universalStr = "click";
        (this->*create)();
    };
}

}  // namespace nolie

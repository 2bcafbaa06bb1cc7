#pragma once

#include "host/game_data.h"
#include "stage/number_field.h"
#include "stage/stage.h"

namespace nolie {

/// The coin and diamond counts, the menu button and the logo button. All are hidden at first, and stay on
/// the stage for the whole run.
class Hud {
public:
    enum class Menu { home, map };

    /// The actions are called by clicks on the menu button and on the logo.
    Hud(Stage& stage, std::function<void()> menuClicked, std::function<void()> logoClicked);

    /// Shows the counts and the menu button, on top of everything and without the press look.
    void show();
    void setVisible(bool visible) { hud_->setVisible(visible); }
    void setLogoVisible(bool visible) { qpLogo_->setVisible(visible); }
    /// Puts the HUD on top, and the logo above it.
    void raise();
    void raiseLogo() { qpLogo_->raise(); }

    void setCounts(const GameData& data);
    void setMenu(Menu menu) { btnMenu_.show(menu == Menu::home ? "home" : "map"); }
    /// The screen that the menu button leads to.
    std::string_view menuScreen() const { return btnMenu_.shows("home") ? "Welcome" : "LevelSelection"; }

private:
    NumberField& addCount(const std::string& name);

    Scope scope_;
    std::shared_ptr<Clip> hud_;
    std::shared_ptr<Node> qpLogo_;
    Clip& btnMenu_;
    NumberField& coinsTxt_;
    NumberField& diamondsTxt_;
    bool pressed_ = false;
};

}  // namespace nolie

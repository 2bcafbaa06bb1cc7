#pragma once

#include "host/host.h"
#include "host/screen_movie.h"
#include "menus/settings_panel.h"

namespace nolie {

/// The title screen. It shows one view at a time: the cover, the instructions or the credits.
class Welcome : public ScreenMovie {
public:
    explicit Welcome(Host& host);

    void Main() override { createWelcome(); }
    void clearGraphics() override;
    void createWelcome() override;

private:
    void createInstructions();
    void createCredits();
    void loadNextModule();

    /// Replaces the view, and then plays the click that asked for it, if any did.
    void show(ScreenState state, std::string_view layout);
    void takeDown();
    void button(std::string_view name, std::function<void()> clicked);
    /// What a button does to lead to another view.
    std::function<void()> leadTo(void (Welcome::*create)());

    Host& host_;
    Scope scope_;
    std::shared_ptr<Clip> shown_;
    SettingsPanel settings_;
    bool settingsShownAtPress_ = false;
};

}  // namespace nolie

#pragma once

#include "host/host.h"

namespace nolie {

/// The panel at the cover's left edge, with the two sound switches and the ways to the title's other views.
/// It is shown from the start of its slide in to the end of its slide out.
class SettingsPanel {
public:
    struct Buttons {
        std::function<void()> instructions;
        std::function<void()> credits;
    };

    SettingsPanel(Host& host, Buttons buttons)
        : host_(host), buttons_(std::move(buttons)), scope_(host.stage()) {}

    bool shown() const { return panel_ != nullptr; }
    /// Whether that is one of its switches and buttons, as against its background or anything else.
    bool isControl(const Node& node) const;

    /// Each does nothing if the panel is already shown, or already gone.
    void slideIn(Node& cover);
    void slideOut();
    void drop();

private:
    /// `set` is told whether the player has switched it off.
    void addSwitch(Node& cover, std::string_view name, bool off, std::function<void(bool)> set);

    Host& host_;
    Buttons buttons_;
    Scope scope_;
    std::shared_ptr<Clip> panel_;
};

}  // namespace nolie

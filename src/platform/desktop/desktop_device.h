#pragma once

#include <filesystem>

#include "platform/desktop/window.h"
#include "platform/device.h"

namespace nolie {

/// A desktop has a dialog, a browser and a screen saver; no notifications, turning or analytics.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(Window& window) : window_(window) {}

    void ask(const Question& question, std::function<void(bool yes)> answer) override;
    void quit() override;
    void keepAwake() override;
    bool openUrl(const std::string& address) override;
    std::string processorArchitecture() const override;

private:
    Window& window_;
};

/// Starts the system's opener of web pages on the address, and does not wait for it. False, with one line
/// in the log, if the address is no web address or there is no opener to start.
bool openWebPage(const std::string& address);

/// The folder that holds the running program.
std::filesystem::path programFolder();
/// The user's own folder for this game, made if need be; empty if there can be none.
std::filesystem::path userDataFolder(const std::string& application);

}  // namespace nolie

/*
 * Carries out what the game asks of a desktop through SDL, and finds the folders of the program
 * and of its user's data. `ask` waits for the choice and hands it to the callback before it
 * returns, whereas `quit` only queues an event for the event loop. The folder functions need no
 * device and report failure as an empty path, which a caller must check before adding a name to
 * it.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/log.h"

namespace nolie {
namespace {

// The string is SDL's to free, so it is copied into the path before `owned` lets go of it; null
// becomes an empty path.
std::filesystem::path takePath(char* fromSdl) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(fromSdl, SDL_free);
    return owned ? owned.get() : "";
}

/// Where the user's data lives. A relative XDG_DATA_HOME is to be ignored, as the XDG base directory rules
/// say: it would depend on the folder that the game was started from.
std::filesystem::path dataHome() {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    if (chosen && std::filesystem::path(chosen).is_absolute()) return chosen;
    const char* home = std::getenv("HOME");
    // The password database is asked only if HOME is unset; a HOME that is set but relative gives
    // no folder.
    const passwd* user = home ? nullptr : getpwuid(getuid());
    const std::filesystem::path homeFolder = home ? home : user ? user->pw_dir : "";
    if (!homeFolder.is_absolute()) return {};
    return homeFolder / ".local/share";
}

}  // namespace

void DesktopDevice::ask(const Question& question, std::function<void(bool yes)> answer) {
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, question.yes.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, question.no.c_str()},
    }};
    // A desktop's title bar is too short to carry a question alone.
    const std::string& text = question.message.empty() ? question.title : question.message;
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 window_.handle(),
                                 question.title.c_str(),
                                 text.c_str(),
                                 2,
                                 buttons.data(),
                                 nullptr};
    int chosen = 0;
    // Anything but 1 counts as no, so a dialog that fails or is closed without a choice still gets
    // an answer.
    if (SDL_ShowMessageBox(&box, &chosen) != 0)
        logLine(std::string("cannot show a dialog: ") + SDL_GetError());
    answer(chosen == 1);
}

void DesktopDevice::quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void DesktopDevice::keepAwake() { SDL_DisableScreenSaver(); }

bool DesktopDevice::openUrl(const std::string& address) { return openWebPage(address); }

std::string DesktopDevice::processorArchitecture() const {
#if defined(__arm__) || defined(__aarch64__)
    return "ARM";
#else
    return "x86";
#endif
}

std::filesystem::path programFolder() { return takePath(SDL_GetBasePath()); }

std::filesystem::path userDataFolder(const std::string& application) {
    const std::filesystem::path home = dataHome();
    if (home.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(home, error);
    // The game's own folder is the user's alone.
    const std::filesystem::path folder = home / application;
    // The mode is given at creation, so a new folder is never open to others; an existing one
    // keeps its mode. A plain file of that name also gives EEXIST, which the last check turns into
    // an empty path.
    if (!error && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    return std::filesystem::is_directory(folder, error) ? folder : std::filesystem::path{};
}

}  // namespace nolie

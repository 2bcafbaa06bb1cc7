#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include <array>

#include "platform/log.h"

namespace nolie {
namespace {

std::filesystem::path takePath(char* fromSdl) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(fromSdl, SDL_free);
    return owned ? owned.get() : "";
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
    return takePath(SDL_GetPrefPath("", application.c_str()));
}

}  // namespace nolie

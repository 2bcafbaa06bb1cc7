#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <thread>

#include "platform/desktop/desktop_device.h"
#include "platform/log.h"

extern char** environ;

namespace nolie {
namespace {

/// Every desktop of Linux offers this one, or none at all.
constexpr const char* kOpener = "xdg-open";

/// The opener may stay until the browser closes, so it is waited for aside, lest it linger as a zombie.
void reapLater(pid_t opener, std::string address) {
    std::thread([opener, address = std::move(address)] {
        int status = 0;
        if (waitpid(opener, &status, 0) == opener && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            logLine(fmt::format("{} could not open {}", kOpener, address));
    }).detach();
}

}  // namespace

bool openWebPage(const std::string& address) {
    if (!isWebAddress(address)) {
        logLine(fmt::format("cannot open \"{}\", which is no web address", address));
        return false;
    }
    std::string program = kOpener;
    std::string argument = address;
    std::array<char*, 3> words{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    // Unlike a fork that execs afterwards, this tells when the program cannot be found or started.
    if (const int error = posix_spawnp(&opener, kOpener, nullptr, nullptr, words.data(), environ)) {
        logLine(fmt::format("cannot open {}: {}: {}", address, kOpener, std::strerror(error)));
        return false;
    }
    reapLater(opener, address);
    return true;
}

}  // namespace nolie

#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace nolie {

/// Waits for a process that the test started to end, and ends it if it has not after `most`; its status, as
/// waitpid gives it.
inline int statusAtEnd(pid_t child, std::chrono::seconds most) {
    int status = 0;
    for (const auto due = std::chrono::steady_clock::now() + most; std::chrono::steady_clock::now() < due;) {
        if (waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return status;
}

}  // namespace nolie

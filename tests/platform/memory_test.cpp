// What the C library holds for the game and does not use, over many visits to the screens as they are drawn.

#include <gtest/gtest.h>
#include <malloc.h>
#include <spawn.h>

#include <sstream>

#include "autoplay/playthrough.h"
#include "platform/audio/loopback_mixer.h"
#include "platform/desktop/window.h"
#include "platform/memory_store.h"
#include "support/child_process.h"
#include "support/playing.h"

extern char** environ;

namespace nolie {
namespace {

/// Runs the test that is running now once more, by itself, in a new process of this program; whether it
/// passed there.
bool passesByItself() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    const int status = statusAtEnd(child, std::chrono::minutes(10));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(Memory, ReplaysOfEachStepLeaveLittleUnusedInTheHeaps) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps memory in its own way";
#endif
    // What the tests before it left unused in this process would count too.
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 1) {
        EXPECT_TRUE(passesByItself());
        return;
    }
    // Pictures and sounds take tens of megabytes; holes of their size, left behind, would soon be more.
    constexpr std::size_t kMegabyte = 1 << 20, kMostUnused = 64 * kMegabyte;
    Window window("replays", Window::Kind::Headless);
    Library library(NOLIE_ASSETS, &window.canvas());
    LoopbackMixer mixer(NOLIE_ASSETS "/audio");
    MemoryStore store;
    for (const char* step : {"Step1", "Step2"}) {
        for (std::uint32_t replay = 1; replay <= 5; ++replay) {
            std::ostringstream events;
            Playthrough playthrough(library, mixer, store, {.seed = replay}, events);
            playthrough.begin(step);
            ASSERT_TRUE(
                playToTheEnd(playthrough, kMostFramesOfAStep,
                             [&mixer] { mixer.render(LoopbackMixer::sampleRate / Stage::kFramesPerSecond); }))
                << step << ", replay " << replay;
            const std::size_t unused = mallinfo2().fordblks;
            EXPECT_LT(unused, kMostUnused)
                << step << ", replay " << replay << ": " << unused / kMegabyte << " MB";
        }
    }
}

}  // namespace
}  // namespace nolie

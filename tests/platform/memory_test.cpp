// What the C library holds for the game and does not use, over many visits to the screens as they are drawn.

#include <gtest/gtest.h>
#include <malloc.h>

#include <sstream>

#include "autoplay/playthrough.h"
#include "platform/audio/loopback_mixer.h"
#include "platform/desktop/window.h"
#include "platform/memory_store.h"

namespace nolie {
namespace {

TEST(Memory, ReplaysOfEachStepLeaveLittleUnusedInTheHeaps) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps memory in its own way";
#endif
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
            while (!playthrough.finished()) {
                playthrough.playFrame();
                mixer.render(LoopbackMixer::sampleRate / Stage::kFramesPerSecond);
            }
            const std::size_t unused = mallinfo2().fordblks;
            EXPECT_LT(unused, kMostUnused)
                << step << ", replay " << replay << ": " << unused / kMegabyte << " MB";
        }
    }
}

}  // namespace
}  // namespace nolie

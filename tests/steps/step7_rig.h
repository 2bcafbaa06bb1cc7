#pragma once

#include <gmock/gmock.h>

#include "autoplay/playthrough.h"
#include "platform/audio/silent_mixer.h"
#include "platform/memory_store.h"
#include "steps/scene_rig.h"
#include "steps/step07/step7.h"

namespace nolie {

/// The name of what is drawn over that point of the node, later than it, anywhere on the stage: its later
/// siblings and those of each of its holders. Empty if nothing is; unnamed scenery is "scenery".
inline std::string drawnOver(const Node& node, Point at) {
    for (const Node* within = &node; within->parent(); within = within->parent()) {
        const auto& order = within->parent()->children();
        for (auto later = std::ranges::find(order, share(*within)) + 1; later != order.end(); ++later) {
            if ((*later)->visible() && (*later)->drawsAt(at))
                return (*later)->name().empty() ? "scenery" : (*later)->name();
        }
    }
    return "";
}

/// A scene of step 7 by itself, at the sub-level that it is entered at, with its real plan and art.
struct Step7Scene {
    explicit Step7Scene(int subLevel, int frames = 2) {
        step.currentLevel = subLevel;
        rig.start(step, planOfStep7(step));
        rig.stage().runFrames(frames);
    }
    Node& scene() { return rig.scene(); }

    Step7 step;
    SceneRig rig;
};

/// Step 7 from its card, played by the automatic player until the test takes over.
struct Step7Playthrough {
    Step7Playthrough() { playthrough.begin("Step7"); }
    /// Plays on until that scene shows what `ready` waits for; null if the step ended first.
    Node* playUntil(std::string_view place, const std::function<bool(Node& scene)>& ready) {
        while (!playthrough.finished()) {
            Node* scene = playthrough.scene();
            if (scene && playthrough.place() == place && ready(*scene)) return scene;
            playthrough.playFrame();
        }
        return nullptr;
    }
    Stage& stage() { return playthrough.game().stage(); }
    void tap(Point at) {
        stage().pointer().press(at, 0);
        stage().pointer().release(at, 0);
    }

    Library library{NOLIE_ASSETS, nullptr};
    SilentMixer silence;
    MemoryStore store;
    std::ostringstream events;
    Playthrough playthrough{library, silence, store, {.seed = 3}, events};
};

}  // namespace nolie

#pragma once

#include <gmock/gmock.h>

#include "menus/selection.h"
#include "menus/welcome.h"
#include "support/game_rig.h"

namespace nolie {

/// A `GameRig` that can be restarted, with the title and the map, and an empty screen for every step but the
/// tenth.
class MenuRig : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(stage().faults(), testing::IsEmpty()); }

    /// Starts the program anew, with the record that the last run left.
    void launch(std::string_view screen) {
        ScreenTable screens{{"Welcome", screenOf<Welcome>}, {"LevelSelection", screenOf<Selection>}};
        for (int step = 1; step < kStepCount; ++step)
            screens["Step" + std::to_string(step)] = screenOf<EmptyStep>;
        rig_.emplace(std::move(screens), OwnParts{.store = &store_, .seed = 1});
        host().enter(screen);
        cues().clear();
    }

    Game& game() { return rig_->game; }
    GameHost& host() { return rig_->host; }
    Stage& stage() { return rig_->stage; }
    /// By instance name, at any depth of the running screen.
    Node* find(std::string_view name) { return findBelow(host().loadedObject()->view(), name); }
    Node& child(std::string_view name) {
        if (Node* found = find(name)) return *found;
        throw std::out_of_range("nothing is named " + std::string(name));
    }
    Point middleOf(std::string_view name) { return child(name).bounds().centre(); }

    void tap(Point at, int heldFrames = 0) {
        game().press(at, 0);
        stage().runFrames(heldFrames);
        game().release(at, 0);
    }
    /// Taps, and lets whatever slides come to rest.
    void tap(std::string_view name) {
        tap(middleOf(name));
        stage().runFrames(10);
    }

    std::vector<std::string>& cues() { return rig_->observer.cues; }
    const std::vector<std::string>& pages() { return rig_->device.opened; }
    const NotingMixer& mixer() { return rig_->mixer; }

private:
    struct EmptyStep : ScreenMovie {
        explicit EmptyStep(Host& host) : ScreenMovie(host.stage()) {}
        void Main() override {}
        void clearGraphics() override {}
    };

    static Node* findBelow(Node& node, std::string_view name) {
        if (node.name() == name) return &node;
        for (const auto& inner : node.children()) {
            if (Node* found = findBelow(*inner, name)) return found;
        }
        return nullptr;
    }

    template <class Screen>
    static std::unique_ptr<ScreenMovie> screenOf(Host& host) {
        return std::make_unique<Screen>(host);
    }

    MemoryStore store_;
    std::optional<GameRig> rig_;
};

}  // namespace nolie

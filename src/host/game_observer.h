#pragma once

#include <string_view>

namespace nolie {

/// Hears the milestones of a game, for traces, tools and tests.
class GameObserver {
public:
    virtual ~GameObserver() = default;

    virtual void screenRequested(std::string_view /*name*/) {}
    virtual void sceneAnnounced(std::string_view /*name*/) {}
    /// Every cue, those that stop a sound too.
    virtual void cue(std::string_view /*name*/) {}
    virtual void rewardShown(bool /*levelup*/) {}
};

}  // namespace nolie

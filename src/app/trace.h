#pragma once

#include <ostream>

#include "host/game_observer.h"
#include "stage/stage.h"

namespace nolie {

/// Prints a game's milestones as they happen, a flushed line each: `12 screen Welcome`, `40 scene Step1_A`,
/// `45 cue laugh`, `900 reward taskup`. Cues that only stop a sound are left out.
class Trace : public GameObserver {
public:
    explicit Trace(std::ostream& out) : out_(out) {}

    /// The stage whose frames number the lines. Until there is one, they are numbered 0.
    void follow(const Stage& stage) { stage_ = &stage; }

    void screenRequested(std::string_view name) override { print("screen", name); }
    void sceneAnnounced(std::string_view name) override { print("scene", name); }
    void cue(std::string_view name) override;
    void rewardShown(bool levelup) override { print("reward", levelup ? "levelup" : "taskup"); }

protected:
    void print(std::string_view kind, std::string_view name);

private:
    std::ostream& out_;
    const Stage* stage_ = nullptr;
};

}  // namespace nolie

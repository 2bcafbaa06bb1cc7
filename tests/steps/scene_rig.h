#pragma once

#include <stdexcept>

#include "platform/audio/silent_mixer.h"
#include "steps/runner/step_scene.h"

namespace nolie {

/// A host for one scene by itself: it has the real art, and notes the cues; it plays them to a silent
/// mixer, so that the story knows how long words sound, as in the game.
class SceneRig : public Host {
public:
    explicit SceneRig(Canvas* canvas = nullptr) : library_(NOLIE_ASSETS, canvas) {
        hostScope_.onFrame([this] { sound_.onFrame(); });
    }

    /// Starts the sub-level that the state names.
    void start(StepState& state, StepPlan plan) {
        runner_.emplace(*this, state, std::move(plan));
        stage_.root().add(share(runner_->view()));
        runner_->startLevel();
    }
    /// Enters the step as the host does: its set-up, then its card or, if it starts without, its scene.
    void enter(StepState& state, StepPlan plan) {
        runner_.emplace(*this, state, std::move(plan));
        stage_.root().add(share(runner_->view()));
        runner_->Main();
    }
    Node& scene() const { return *runner_->view().children().back(); }
    StepRunner& runner() { return *runner_; }

    void tap(Point at) { stroke(at, at, 0); }
    /// Taps the middle of that child of the scene.
    void tap(std::string_view path) { tap(scene().child(path).bounds().centre()); }
    /// Each move takes a frame.
    void stroke(Point from, Point to, int moves) {
        stage_.pointer().press(from, 0);
        for (int move = 1; move <= moves; ++move) {
            stage_.runFrames();
            stage_.pointer().move(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)),
                                  0);
        }
        stage_.pointer().release(to, 0);
    }

    std::vector<std::string> cues;
    std::vector<std::string> screensRequested;
    bool paused = false;
    /// The music that the runner and the scenes asked for, and the rule's volume now.
    std::vector<MusicLevel> musicLevels;

    Stage& stage() override { return stage_; }
    GameData& gameData() override { return gameData_; }
    GameSound& sound() override { return sound_; }
    void playEffects(std::string_view cue) override {
        cues.emplace_back(cue);
        sound_.playEffects(cue);
    }

private:
    URLHandler& links() override { throw std::logic_error("scenes have no links"); }
    HostState GameState() const override { return paused ? HostState::pause : HostState::play; }
    OsType osType() const override { return OsType::android; }
    void loadRequiredGame(std::string_view screen) override { screensRequested.emplace_back(screen); }
    bool hasScreen(std::string_view) const override { return true; }
    void decideMusic() override { musicLevels.push_back(currentLevel_Game); }
    void clearGraphics() override {}
    void clearGraphics1() override {}
    void showHud() override {}
    void updateHud() override {}
    void updateSharedObject() override {}
    void showLevelup() override {}
    void announceScene(std::string_view) override {}

    SilentMixer silence_;
    GameSound sound_{silence_};
    Library library_;
    Random random_{1};
    Stage stage_{library_, random_};
    Scope hostScope_{stage_};
    GameData gameData_;
    std::optional<StepRunner> runner_;
};

}  // namespace nolie

#pragma once

#include <map>

#include "host/host.h"
#include "host/screen_movie.h"

namespace nolie {

class StepRunner;
class StepScene;

/// What every step remembers between its scenes. A step adds its own fields; they last for the run.
struct StepState {
    int currentLevel = 1;      ///< the sub-level that starts next
    bool levelupDone = false;  ///< the coming reward ends the step
    bool taskup1Done = false;
    bool taskup2Done = false;
};

struct SubLevel {
    std::string scene;
    int musicLevel = 1;
    std::function<std::unique_ptr<StepScene>(StepRunner&)> build;
    /// Sent just before the scene is built.
    std::vector<std::string> cues = {};
};

/// All that tells one step's runner from another's.
struct StepPlan {
    int number = 1;
    std::vector<SubLevel> subLevels;
    /// Puts the step's state back to its beginning.
    std::function<void()> resetScore;
    /// What `$name` stands for in the step's poses.
    std::map<std::string, std::function<std::string()>> looks = {};
    int cardMusicLevel = 1;
    /// Whether the button that starts a scene is heard.
    bool clicksOnStart = false;
};

/// Runs a story step: its start card, one scene at a time, and the hand-overs to the reward screen.
class StepRunner : public ScreenMovie {
public:
    StepRunner(Host& host, StepState& state, StepPlan plan);
    ~StepRunner() override;

    void Main() override;
    void clearGraphics() override;
    void resetAll() override { state_.currentLevel = 1; }
    void resetScore() override { plan_.resetScore(); }
    /// Removes the card or the running scene and starts the scene of `currentLevel`.
    void startLevel() override;
    /// Removes the scene and asks for the task-up or level-up screen.
    void createLevelup();

    void playEffects(std::string_view cue) { host_.playEffects(cue); }
    Stage& stage() const { return host_.stage(); }
    StepState& state() const { return state_; }
    const StepPlan& plan() const { return plan_; }
    /// The full name of a symbol in the step's folder.
    std::string symbol(std::string_view name) const;

private:
    void createTutorial();
    void clearGraphics1();
    void removeViews();

    Host& host_;
    StepState& state_;
    StepPlan plan_;
    Scope scope_;
    std::shared_ptr<Clip> tutorial_;
    std::shared_ptr<StepScene> scene_;
};

/// For a row of `subLevels`: builds a `Scene(runner, state)`.
template <class Scene, class State>
auto sceneOf(State& state) {
    return [&state](StepRunner& runner) { return std::make_unique<Scene>(runner, state); };
}

/// The module of a step: it owns the step's state, and makes a runner for each visit.
template <class State>
ScreenModule stepModule(StepPlan (*planFor)(State&)) {
    return [planFor, state = std::make_shared<State>()](Host& host) {
        return std::make_unique<StepRunner>(host, *state, planFor(*state));
    };
}

}  // namespace nolie

#pragma once

#include <map>

#include "host/host.h"
#include "host/screen_movie.h"
#include "steps/runner/story.h"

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

/// The music that a scene starts with: a level, one that the step's state decides, or whatever plays.
class MusicOfScene {
public:
    MusicOfScene(MusicLevel level) : choose_([level] { return std::optional(level); }) {}
    template <std::invocable Choice>
    requires std::same_as<std::invoke_result_t<Choice>, MusicLevel> MusicOfScene(Choice choice)
        : choose_([choice] { return std::optional(choice()); }) {}
    /// The music of the scene before goes on, and the host is not asked.
    static MusicOfScene keep() { return MusicOfScene(); }

    std::optional<MusicLevel> now() const { return choose_(); }

private:
    MusicOfScene() : choose_([] { return std::optional<MusicLevel>(); }) {}
    std::function<std::optional<MusicLevel>()> choose_;
};

struct SubLevel {
    std::string scene;
    MusicOfScene music;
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
    MusicLevel cardMusicLevel{1};
    /// Whether the button that starts a scene is heard.
    bool clicksOnStart = false;

    /// Takes what the step shows from the save record, when the step is entered and before its card.
    std::function<void(GameData&)> initSharedObject = nullptr;
    /// Puts the step's choices into the save record; see `StepRunner::updateSharedObject`.
    std::function<void(GameData&)> updateSharedObject = nullptr;
    /// Sent before each reward screen, while the scene is still up.
    std::vector<std::string> cuesBeforeReward = {};
    /// The step that leads into the finale: each scene start clears the host's `climaxDone`, and a replay
    /// from the finale's reward screen (the host's `level10Replay`) starts its first scene without the card.
    bool leadsToFinale = false;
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
    /// Copies the step's choices into the save record, which the host writes with its next save.
    void updateSharedObject();
    /// Tears the step down and hands over to the finale.
    void loadNextModule();

    void playEffects(std::string_view cue) { host_.playEffects(cue); }
    Stage& stage() const { return host_.stage(); }
    Story& story() { return story_; }
    StepState& state() const { return state_; }
    const StepPlan& plan() const { return plan_; }
    /// The full name of a symbol in the step's folder.
    std::string symbol(std::string_view name) const;

private:
    void createTutorial();
    void clearGraphics1();
    void removeViews();

    Host& host_;
    Story story_;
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

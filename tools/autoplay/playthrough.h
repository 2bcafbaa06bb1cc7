#pragma once

#include <chrono>
#include <set>

#include "app/game.h"
#include "app/trace.h"
#include "autoplay/quiet_device.h"
#include "autoplay/toddler.h"
#include "autoplay/walkthroughs.h"

namespace nolie {

/// The game could not be played through. The text names the scene and what was waited for.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game as a child would: by pointer events, choosing from what is showing now.
class Playthrough : private Trace {
public:
    struct Habits {
        std::uint32_t seed = 1;
        bool mash = false;    ///< a toddler joins in
        bool wander = false;  ///< leaves the step now and then, and comes back by the map
    };

    Playthrough(Library& library, Mixer& mixer, Store& store, Habits habits, std::ostream& events);

    /// Enters "Step1" to "Step10" or "Climax", to play it until its level-up screen is left.
    void begin(const std::string& screen);
    /// Stays with the launch, to go through the title and the map into every step there is.
    void beginAll();

    bool finished() const { return toPlay_.empty(); }
    /// The player's turn: at most one thing done with the finger. Throws Stuck.
    void takeTurn();
    /// How long the turns have spent choosing what to do, the game's answers to the finger aside. A child
    /// at the screen costs the game nothing of that, so the bench leaves it out of the story's work.
    std::chrono::steady_clock::duration thinking() const { return thinking_; }
    /// A turn and a story frame.
    void playFrame();

    Game& game() { return game_; }
    /// The running scene's name, or else the screen's.
    std::string place();
    /// The running scene; null between scenes.
    Node* scene();
    /// Hears of each new thing that the game asks for, just before the player answers it.
    std::function<void(const std::string& asked)> onAsked;

private:
    struct Request {
        std::string name;  ///< empty while the game asks for nothing
        Deed deed;
    };

    void screenRequested(std::string_view name) override;
    void sceneAnnounced(std::string_view name) override;
    void rewardShown(bool levelup) override;

    Request request();
    Request requestOfScene(Node& scene);
    Request button(const std::string& name);
    void chooseOnMap(Player& player) const;
    void watchForTrouble();
    /// A thing just put on the finger is carried as big as it stood, and in sight.
    void watchTheCarry();
    void chooseAndAct();
    /// The game answers what the finger does.
    void stepFinger();
    void letToddlerIn();
    [[noreturn]] void giveUp(const std::string& why);

    Habits habits_;
    QuietDevice device_;
    Random random_;
    Game game_;
    Finger finger_{game_};
    Player player_{game_.stage(), finger_, random_};
    Toddler toddler_{game_, finger_, random_};
    Walkthroughs walkthroughs_ = allWalkthroughs();

    std::chrono::steady_clock::duration thinking_{}, answering_{};
    std::vector<std::string> toPlay_;
    std::string screen_ = "preloader";
    std::string scene_;
    bool levelupShown_ = false;
    long long coinsDue_;
    long long diamondsDue_;
    int wanderingsLeft_ = 6;
    bool strict_ = false;
    Node* carried_ = nullptr;  ///< only compared, never followed

    std::string asked_;
    bool announced_ = false;
    int hesitation_ = 0;
    int framesAsked_ = 0;
    long framesInScene_ = 0;
};

}  // namespace nolie

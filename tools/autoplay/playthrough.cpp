/*
 * Plays the game frame by frame and throws Stuck as soon as something goes wrong. In a turn the
 * finger either does its next queued step or, when idle, a Request is worked out from the state of
 * the game and its deed queues a new gesture. The stage then runs, and the faults, the totals and
 * any new carry are checked. Meanwhile the callbacks for screens, scenes and rewards keep screen_,
 * scene_ and the totals due up to date, and the requests and checks rely on these.
 */
#include "autoplay/playthrough.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

namespace nolie {
namespace {

/// Longer than the finale, which is the longest that the game goes on by itself.
constexpr int kStallFrames = 900;
// Catches a scene whose requests keep changing, since each change starts the stall count anew.
constexpr long kEndlessSceneFrames = 40'000;

bool isStory(std::string_view screen) { return screen.starts_with("Step") || screen == "Climax"; }

// Needs a story screen: "Step7" gives 7, but other names leave no number after four letters, and
// stoi throws.
int stepOf(std::string_view screen) {
    return screen == "Climax" ? kStepCount : std::stoi(std::string(screen.substr(4)));
}

int diamondsFor(std::string_view screen) {
    const int step = stepOf(screen);
    // Step 4 still gives 10, step 5 gives 50 and step 9 gives 250.
    return step <= 4 ? 10 : step <= 8 ? 50 : 250;
}

}  // namespace

// The totals due start from what the game already has, so game_ must be set up before them. The
// player draws from a changed seed, apart from the one that the game is given.
Playthrough::Playthrough(Library& library, Mixer& mixer, Store& store, Habits habits, std::ostream& events)
    : Trace(events),
      habits_(habits),
      random_(habits.seed ^ 0x5EED0FF5U),
      game_({library, mixer, device_, store, habits.seed, this}),
      coinsDue_(game_.host().gameData().Total_Coins),
      diamondsDue_(game_.host().gameData().Total_Diamonds) {
    follow(game_.stage());
    game_.activate();
}

// Goes straight to the screen, while beginAll only lists the steps and leaves the way there to the
// buttons and the map.
void Playthrough::begin(const std::string& screen) {
    if (!game_.host().hasScreen(screen)) giveUp("there is no screen " + screen);
    toPlay_ = {screen};
    game_.host().enter(screen);
}

void Playthrough::beginAll() {
    for (int step = 1; step <= kStepCount; ++step) {
        const std::string screen = fmt::format("Step{}", step);
        if (game_.host().hasScreen(screen)) toPlay_.push_back(screen);
    }
}

void Playthrough::screenRequested(std::string_view name) {
    Trace::screenRequested(name);
    // The mark is cleared whichever screen comes next, but a step counts as played only when the
    // map follows its levelup.
    if (std::exchange(levelupShown_, false) && name == "LevelSelection") {
        // screen_ must still hold the screen being left, so this comes before it is replaced.
        std::erase(toPlay_, screen_);
        // When all steps are played the list holds "Step10" and not "Climax", so finishing the
        // finale has to strike it out.
        if (screen_ == "Climax") std::erase(toPlay_, "Step10");
    }
    screen_ = name;
    scene_.clear();
    framesInScene_ = 0;
    // In every step a carried thing that grows, shrinks or is cut by an edge is a fault, and so is a hit area
    // that does not say which drawing it stands for.
    strict_ = name.starts_with("Step");
    player_.demandDrawings(strict_);
}

void Playthrough::sceneAnnounced(std::string_view name) {
    Trace::sceneAnnounced(name);
    scene_ = name;
    framesInScene_ = 0;
}

void Playthrough::rewardShown(bool levelup) {
    Trace::rewardShown(levelup);
    levelupShown_ = levelup;
    scene_.clear();
    // The totals stop at their maximum, and do not wrap.
    constexpr long long kMost = std::numeric_limits<std::int32_t>::max();
    // The sum is made in a wider type and then capped: 2147483640 and 20 more give 2147483647.
    coinsDue_ = std::min(coinsDue_ + 20, kMost);
    diamondsDue_ = std::min(diamondsDue_ + diamondsFor(screen_), kMost);
}

std::string Playthrough::place() {
    if (game_.host().GameState() == HostState::levelup)
        return screen_ + (levelupShown_ ? "-levelup" : "-taskup");
    return scene_.empty() ? screen_ : scene_;
}

// Null while no screen is loaded, no scene has been announced, or the screen has no node of that
// name.
Node* Playthrough::scene() {
    const ScreenMovie* screen = game_.host().loadedObject();
    return screen && !scene_.empty() ? screen->view().find(scene_) : nullptr;
}

void Playthrough::playFrame() {
    takeTurn();
    game_.stage().runFrames();
    watchForTrouble();
    watchTheCarry();
}

void Playthrough::watchTheCarry() {
    Node* carried = game_.stage().pointer().dragged();
    // The exchange also records that nothing is carried, so each new carry is checked once, on the
    // frame it begins.
    if (carried == std::exchange(carried_, carried) || !carried) return;
    const std::string trouble = troubleWithCarry(*carried, player_.taken());
    // The look belongs to this carry alone; kept, it would be compared with a later copy from
    // elsewhere.
    player_.forgetTaken();
    if (trouble.empty()) return;
    if (strict_) giveUp(trouble);
    print("unlike", trouble);
}

void Playthrough::takeTurn() {
    const auto begun = std::chrono::steady_clock::now();
    const auto answeredBefore = answering_;
    chooseAndAct();
    // Time spent in stepFinger, where the game answers the touch, is taken off: a turn of 5 ms
    // with 3 ms of answering adds 2 ms to thinking_.
    thinking_ += std::chrono::steady_clock::now() - begun - (answering_ - answeredBefore);
}

void Playthrough::stepFinger() {
    const auto begun = std::chrono::steady_clock::now();
    finger_.step();
    answering_ += std::chrono::steady_clock::now() - begun;
}

void Playthrough::chooseAndAct() {
    ++framesInScene_;
    // The toddler gets in only between gestures, so a press of the player's is not split from its
    // release. The finger is tested again afterwards, as it may now have work.
    if (!finger_.busy()) letToddlerIn();
    if (finger_.busy()) return stepFinger();

    const Request now = request();
    // A new name means a new request, so patience, hesitation and complaint start afresh.
    // Repeating a deed that changes nothing does not reset them.
    if (now.name != asked_) {
        asked_ = now.name;
        announced_ = false;
        hesitation_ = random_.range(8, 24);
        framesAsked_ = 0;
        player_.complaint.clear();
    }
    // Only frames with an idle finger get this far, so long gestures do not use up the patience.
    if (++framesAsked_ > kStallFrames) {
        const std::string waited =
            asked_.empty() ? "the story to ask for something" : "an answer to " + asked_;
        giveUp("waited in vain for " + waited + (player_.complaint.empty() ? "" : ": " + player_.complaint));
    }
    // A hesitation of 8 acts on the eighth idle frame. Without a deed it is not counted down.
    if (!now.deed || --hesitation_ > 0) return;

    // Told once per request and before the deed, so a listener sees the stage still untouched.
    if (!std::exchange(announced_, true) && onAsked && !asked_.empty()) onAsked(asked_);
    now.deed(player_);
    // The first step is done on this same frame; if the deed queued nothing, this does nothing and
    // the deed is tried again shortly.
    stepFinger();
    hesitation_ = random_.range(1, 6);
}

void Playthrough::letToddlerIn() {
    if (!isStory(screen_) || !game_.host().loadedObject()) return;
    if (habits_.mash && random_.range(1, 12) == 1) {
        // What is carried next may come from the toddler's touch, so the player's own note no
        // longer applies.
        player_.forgetTaken();
        return toddler_.meddle();
    }
    if (habits_.wander && screen_ != "Climax" && wanderingsLeft_ > 0 && random_.range(1, 1200) == 1) {
        --wanderingsLeft_;
        player_.forgetTaken();
        toddler_.wanderOff();
    }
}

Playthrough::Request Playthrough::request() {
    const GameHost& host = game_.host();
    // Buttons are looked up from the root; requestOfScene narrows the view to the scene.
    player_.lookAt(game_.stage().root());
    // The host's own states come before the loaded screen, so a pause or a reward is dealt with
    // first even with a scene behind it.
    if (host.GameState() == HostState::preloader) return button("start2");
    if (host.GameState() == HostState::pause) return button("btnPlay");
    if (host.GameState() == HostState::levelup) return button("btnNextL");
    if (!host.loadedObject()) return {};

    switch (host.loadedObject()->GameStateG) {
        case ScreenState::welcome: return button("btnPlay");
        case ScreenState::selection: return {"a step", [this](Player& player) { chooseOnMap(player); }};
        case ScreenState::tutorial: return button("btnStart");
        default: return scene() ? requestOfScene(*scene()) : Request{};
    }
}

Playthrough::Request Playthrough::button(const std::string& name) {
    // The deed runs in the same turn as this search, so the button it dereferences is still there.
    return findShowing(game_.stage().root(), name)
               ? Request{name, [name](Player& player) { player.tap(*findShowing(player.scene(), name)); }}
               : Request{};
}

Playthrough::Request Playthrough::requestOfScene(Node& scene) {
    player_.lookAt(scene);
    // The hand goes first, then what is carried, then a ready hint, then `otherwise`. The carried
    // name is part of the request, so taking something starts a new one.
    if (const Node* hand = pointingHand(scene)) {
        const Node* carried = game_.stage().pointer().dragged();
        return {fmt::format("{}-{}", carried ? carried->name() : "hand", hand->pointsAt()),
                [hand](Player& player) { player.follow(*hand); }};
    }
    const Walkthrough& walkthrough = walkthroughs_[scene_];
    const auto lookUp = [](const auto& deeds, const std::string& name) {
        const auto found = deeds.find(name);
        // An unknown name still gets a deed, which only complains, so the message at the stall
        // limit says what was missing.
        if (found != deeds.end()) return Request{name, found->second};
        return Request{name, [](Player& player) { player.complaint = "the walkthrough does not know it"; }};
    };
    if (const Node* carried = game_.stage().pointer().dragged())
        return lookUp(walkthrough.carrying, carried->name());
    if (const auto keys = readyHints(scene); !keys.empty()) return lookUp(walkthrough.hints, keys.front());
    return {"", walkthrough.otherwise};
}

void Playthrough::chooseOnMap(Player& player) const {
    // Comes before front(), which needs a list that is not empty.
    if (finished()) return;
    const Node* icon = findShowing(player.scene(), toPlay_.front() + "Hit");
    if (!icon) return;
    const float x = icon->bounds().centre().x;
    // An icon within 60 points of either side is first dragged inwards: at x = 30 the stroke goes
    // 250 to the right.
    if (x > 60 && x < kStage.width - 60) {
        player.tap(icon->name());
        return;
    }
    // Resting before the lift keeps the strip from flying past.
    const Point middle = kStage.centre();
    player.finger().stroke(middle, middle + Point{x < middle.x ? 250.0F : -250.0F, 0}, 8, 20);
    player.finger().wait(20);
}

void Playthrough::watchForTrouble() {
    if (const auto& faults = game_.stage().faults(); !faults.empty()) giveUp(*faults.begin());
    if (framesInScene_ > kEndlessSceneFrames) giveUp("it goes round and round, now asking for " + asked_);

    const GameData& record = game_.host().gameData();
    // The totals due rise as soon as the reward is shown, so the record is compared only once the
    // levelup state is over.
    const bool settled = game_.host().GameState() != HostState::levelup;
    // Too much is as wrong as too little, so a reward paid twice is caught too.
    if (settled && (record.Total_Coins != coinsDue_ || record.Total_Diamonds != diamondsDue_)) {
        giveUp(fmt::format("there are {} coins and {} diamonds, not {} and {}", record.Total_Coins,
                           record.Total_Diamonds, coinsDue_, diamondsDue_));
    }
}

void Playthrough::giveUp(const std::string& why) { throw Stuck(place() + ": " + why); }

}  // namespace nolie

#pragma once

#include <deque>
#include <set>
#include <type_traits>

#include "steps/runner/cast.h"
#include "steps/runner/glow_blink.h"
#include "steps/runner/hand.h"
#include "steps/runner/hint_channel.h"
#include "steps/runner/props.h"
#include "steps/runner/step_runner.h"

namespace nolie {

/// The counts in which scenes differ.
struct ScenePace {
    Frames firstBeat{5};
    Frames patience{40};
    Frames happyPause{30};
};

/// How a thing looked where it was taken, so that its copy is carried at that size.
struct TakenFrom {
    /// The drawings in it (a character, a tool on its tray), each with its scale on the stage.
    std::vector<std::pair<const Symbol*, float>> drawings;
    Rect box;
};

/// How a drop finds its target: the finger within the target's box, or the carried thing's box meeting it.
enum class DropTest { finger, overlap };

/// What every scene of the story is built on. A scene names its children as members, and its
/// constructor lays out the entry state and fills in the tables: what its clips do at which frames,
/// and which taps, drops and rubs it answers when. The rest of it is its beats.
///
/// The layout's children whose names begin with "hit" (hit areas) start hidden and untouchable, and so do
/// the drag copies that its drop rows name. The pointing hand is `hand1`.
///
/// Mistakes in the tables are faults, which the tests and the automatic player report: a hand frame that
/// points at something other than what its row answers, a cue that no table knows, and a beat that runs
/// once the scene has ended.
class StepScene {
public:
    StepScene(const StepScene&) = delete;
    StepScene& operator=(const StepScene&) = delete;
    virtual ~StepScene() = default;

    Clip& view() const { return *view_; }
    /// Starts the frame loop and listens to the pointer.
    void init();
    /// Ends everything that the scene has running, rhymes included.
    void removeListeners();
    void playEffects(std::string_view cue);
    /// It has been removed; a beat of it that runs now is a fault.
    bool ended() const { return removed_; }

protected:
    /// `layout` is a symbol in the step's folder.
    StepScene(StepRunner& runner, std::string_view layout, ScenePace pace = {});

    /// The first beat, a few frames after the start.
    virtual void decideFirstAction() {}
    /// The scene's own work on each frame.
    virtual void onEnter() {}
    /// While it says so, every press is ignored.
    virtual bool holdsPresses() const { return false; }
    /// A press with the copy carried matched no drop; in this form the copy stays on the finger.
    virtual void missedDrop(Node& /*copy*/) {}

    // Children. The layout's own stay valid as long as the scene, even once they are removed.

    Node& child(std::string_view path) const { return view_->child(path); }
    Clip& clip(std::string_view path) const { return view_->clip(path); }
    /// Another symbol of the step's folder, added on top, with the scene's scripts. It too stays valid.
    Clip& add(std::string_view symbol, Point at = {});
    /// Channels take their turns in the order in which they were made.
    HintChannel& channel(std::string_view bubble, const Current& current, Moods moods);
    HintChannel& channel(const Asker& asker, const Current& current) {
        return channel(asker.bubble, current, asker.moods);
    }
    // A channel keeps the scene's own `Current` for as long as it asks: a `Clip*` or a clip given here
    // would become a `Current` that is gone by the next frame.
    HintChannel& channel(std::string_view bubble, Current&& current, Moods moods) = delete;
    HintChannel& channel(const Asker& asker, Current&& current) = delete;
    /// A blink that the frame loop steps after the waiting reactions; start it when there is a choice.
    GlowBlink& glowBlink(GlowLook look);
    /// The host as the story sees it.
    Story& story() const { return runner_.story(); }
    StepRunner& runner() const { return runner_; }

    // Tables

    /// Words come first: a frame at which somebody speaks, laughs or sobs, or at which the clip stops to
    /// let the story go on, waits while a line still sounds. The clip holds there, so that the face and its
    /// sound come together once the words are over, and nobody is heard over a line.
    class ClipScript {
    public:
        template <class... Beats>
        ClipScript& at(int frame, Beats... beats) {
            constexpr bool endsClip = (std::is_same_v<Beats, std::decay_t<decltype(stop)>> || ...);
            return add(frame, Beat{Beat(std::move(beats))...}, endsClip);
        }

    private:
        friend class StepScene;
        ClipScript(StepScene& scene, std::string symbol) : scene_(scene), symbol_(std::move(symbol)) {}
        ClipScript& add(int frame, Beat beat, bool endsClip);

        StepScene& scene_;
        std::string symbol_;
    };

    /// What every instance of that clip does at which of its frames.
    ClipScript script(std::string_view symbol);
    /// A press on the child of that name while nothing is carried. The first row that holds is served.
    void onTap(std::string name, Condition condition, Beat beat);
    void onAnyTap(const std::vector<std::string>& names, const Condition& condition, const Beat& beat);
    /// A press on the child of that name while something is carried, when no drop has matched: the
    /// buttons of a panel that stay live while a brush or a tool is on the finger.
    void onTapWhileCarrying(std::string name, Condition condition, Beat beat);
    /// A press on the target while that copy is carried. The copy is put away and, if the target is a hit
    /// area, it is disarmed; then the beat follows. A miss leaves the copy on the finger.
    void onDrop(std::string copy, std::string_view target, Condition condition, Beat beat,
                DropTest test = DropTest::finger);

    /// One thing carried from where it is to where it goes, in the words of the story: a tap on `from`
    /// puts `copy` on the finger, arms `to` and points the hand at it with `handFrame`; a press there
    /// puts it down. `picked` comes first, as the thing is taken from its place (it may serve the request,
    /// which hides the hand), and `dropped` follows the drop.
    struct Carry {
        std::string from;
        Condition when;
        std::string copy;
        std::string to;
        HandFrame handFrame;
        Beat picked = {};
        Beat dropped = {};
        DropTest test = DropTest::finger;
    };
    void carry(Carry row);

    /// When the bubble for that key is ready, the hit area is armed and the hand points at it. A tap on
    /// it disarms it and hides the hand, and `taken` follows; the bubble stays up.
    void offerArea(HintChannel& asker, const std::string& key, const std::string& area, HandFrame handFrame,
                   Beat taken);
    /// So many moves of the pointer within the hit area, which is then disarmed.
    void onRub(std::string_view area, Condition condition, int moves, Beat beat);
    /// A stroke that goes over the first mark and then the second, with the finger down.
    void onSwipe(std::string_view from, std::string_view to, Condition condition, Beat beat);
    /// The finger held down and moving within the area for so many frames, as one stirs a pot.
    void onStir(std::string_view area, Condition condition, Frames frames, Beat beat);

    enum class Presses { ignored, counted };
    /// How many of the pointer's moves a gesture hears: at most one a frame, so that a rub takes as long on
    /// any device, or every one, so that a finger's painting follows the finger.
    enum class Moves { onePerFrame, every };
    /// A move of the pointer. With `Presses::counted` a press counts as a move too, for a finger that never
    /// slides.
    void onMove(std::function<void(const PointerEvent&)> gesture, Presses presses = Presses::ignored,
                Moves moves = Moves::onePerFrame);

    // Beats

    static TakenFrom takenFrom(Node& source);

    /// Puts the drag copy of that name on the finger, at the size of the thing taken (by default, what the
    /// press that picks it landed on, the drawings that a hit area stands for, or, for a pick that no press
    /// makes, the thing that the copy is named after: `frisbee1` for `Dfrisbee1`), held where a hand would
    /// hold it (a person under the arms, a thing by its middle), and above everything in the scene.
    Node& pick(std::string_view copy, std::optional<TakenFrom> taken = std::nullopt);
    /// The same, and arms the hit area and points the hand at it.
    Node& pick(std::string_view copy, std::string_view target, HandFrame handFrame,
               std::optional<TakenFrom> taken = std::nullopt);
    void removeDragObject();
    Node* dragObject() const { return dragObject_; }

    /// Makes a hit area take presses, where it stood before it was disarmed, or at another x.
    void arm(Node& area, std::optional<float> x = std::nullopt);
    /// Switches a hit area off, and moves it away so that no drop can match it either.
    void disarm(Node& area);

    /// Serves the channel's request and hides the hand.
    void resetHint(HintChannel& asker);
    /// The commonest beat, for tables: the request is served, and somebody goes to that label.
    Beat answer(HintChannel& asker, Clip& actor, std::string label);
    /// Serves the request and takes a character from their place, to be carried.
    void lift(HintChannel& asker, Clip& carried);
    /// The story goes on with `then` after the happy pause, on the first pass from then on that the
    /// laughing one shows the label with which the pause began. Should they go meanwhile, it goes on at
    /// the end of the count.
    void happyPause(Clip& laughing, Beat then);
    /// The same, after `atLeast` frames instead of the scene's pause.
    void happyPause(Clip& laughing, Beat then, Frames atLeast);
    void playEffects(std::initializer_list<std::string_view> cues);
    /// Nursery rhymes begin, or end; the music is lowered while they play. The scene's end ends them.
    void rhymesBegin();
    void rhymesEnd();
    /// Hands over to the task-up screen or, if the step's `levelupDone` is set, the level-up screen.
    void showLevelUp();
    /// The beat follows after that time, if the scene is still there.
    void after(Seconds wait, Beat beat);
    /// A name that the scene will give at run time, as `seat` names a rider, so that rows may answer it
    /// before it is given.
    void namedAtRunTime(std::string name) { stage().giveName(std::move(name)); }
    /// Hands over straight to the scene of that sub-level.
    void switchTo(int subLevel);

    Stage& stage() const { return scope.stage(); }
    Random& random() const { return stage().random(); }

    /// For the scene's tweens, timers and further listeners, which end with it.
    Scope scope;

private:
    struct Tap {
        std::string name;
        Condition condition;
        Beat beat;
    };
    struct Drop {
        std::string copy;
        Node& target;
        Condition condition;
        Beat beat;
        DropTest test;
    };
    struct HappyPause {
        Current laughing;
        std::string label;
        Beat then;
        int framesLeft;
    };
    /// A frame of a clip's script that waits for the words to end.
    struct HeldForWords {
        Current clip;
        int frame;
        bool wasPlaying;
        Beat beat;
    };

    std::shared_ptr<Clip> buildLayout(std::string_view layout);
    void runFrame();
    void countHappyPause();
    void holdForWords(Clip& clip, Beat beat);
    /// Once the words are over, the held frames go on in the order in which they came, until one speaks.
    void releaseHeldForWords();
    void onDown(const PointerEvent& press);
    bool serveDrop(const PointerEvent& press);
    void serveTap(const std::vector<Tap>& rows, const PointerEvent& press);
    /// A hand frame in the condition has to point at `name`.
    void checkHand(const Condition& condition, std::string_view name);
    /// A name that no symbol has is a misspelling, unless it is one that is given at run time.
    void checkName(const std::string& name);
    void hideCopy(std::string_view copy);
    /// The carried thing goes above everything that the scene has added since, the pointing hand above it.
    void raiseCarried();
    /// How the thing that a copy is named after looks, for a pick that no press makes.
    std::optional<TakenFrom> lookOfSource(std::string_view copy) const;

    StepRunner& runner_;
    ScenePace pace_;
    std::shared_ptr<Clip> view_;
    std::vector<std::shared_ptr<Node>> kept_;
    std::deque<HintChannel> channels_;
    std::deque<GlowBlink> blinks_;
    std::vector<Tap> taps_;
    std::vector<Tap> tapsWhileCarrying_;
    std::vector<Drop> drops_;
    std::map<const Node*, float> homes_;
    std::optional<HappyPause> happyPause_;
    std::deque<HeldForWords> heldForWords_;
    Node* dragObject_ = nullptr;
    /// How the thing that the press being served landed on looked before any beat changed it.
    std::optional<TakenFrom> pressed_;
    std::optional<std::set<std::string, std::less<>>> namesInScene_;
    int orderWait_ = 0;
    bool endGame_ = false;
    bool removed_ = false;
    bool rhymesPlaying_ = false;

protected:
    Hand hand;
};

}  // namespace nolie

#pragma once

// The words in which a scene's tables are written:
//
//     script("Nolieohno_92").at(5, say("ahhGoodHeavens")).at(34, stop, &Step1_A::closeWindow);
//     onTap("blanket", heroine.asks("fr_blanket"), &Step1_A::pullBlanket);

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "stage/clip.h"
#include "steps/runner/current.h"
#include "steps/runner/units.h"

namespace nolie {

class StepScene;

/// Something that happens in the story: a method of the scene, a lambda, or several of those in order.
/// A lambda may take the clip whose frame script it is, or the one that was tapped or dropped.
class Beat {
public:
    Beat() = default;
    template <class Scene>
    Beat(void (Scene::*method)())
        : run_([method](StepScene& scene, Clip&) { (static_cast<Scene&>(scene).*method)(); }) {}
    template <std::invocable Function>
    Beat(Function function) : run_([function](StepScene&, Clip&) { function(); }) {}
    template <std::invocable<Clip&> Function>
    Beat(Function function) : run_([function](StepScene&, Clip& clip) { function(clip); }) {}
    Beat(std::initializer_list<Beat> beats);

    static Beat of(std::function<void(StepScene&, Clip&)> run) { return Beat(std::move(run), 0); }
    /// The same, for a beat in which somebody speaks, laughs or sobs.
    static Beat voiced(std::function<void(StepScene&, Clip&)> run);

    /// Once its scene has been removed, a beat does nothing, and that is a fault.
    void operator()(StepScene& scene, Clip& clip) const;

    /// Whether somebody is heard in it, so that in a clip's frame script it waits for the words before.
    bool isVoiced() const { return voiced_; }

private:
    Beat(std::function<void(StepScene&, Clip&)> run, int) : run_(std::move(run)) {}

    std::function<void(StepScene&, Clip&)> run_;
    bool voiced_ = false;
};

/// Something that is asked each time that it matters. It remembers which frames of the pointing hand it
/// waits for, so that a row can check that the hand points at what the row answers.
class Condition {
public:
    template <std::predicate Test>
    Condition(Test test) : test_(std::move(test)) {}
    static Condition ofHand(std::function<bool()> test, HandFrame frame) {
        Condition made(std::move(test));
        made.handFrames_.push_back(frame);
        return made;
    }

    bool holds() const { return test_(); }
    const std::vector<HandFrame>& handFrames() const { return handFrames_; }

    friend Condition operator&&(Condition a, Condition b) {
        return joined([a, b] { return a.holds() && b.holds(); }, a, b);
    }
    friend Condition operator||(Condition a, Condition b) {
        return joined([a, b] { return a.holds() || b.holds(); }, a, b);
    }
    friend Condition operator!(Condition a) {
        return [a] { return !a.holds(); };
    }

private:
    static Condition joined(std::function<bool()> test, const Condition& a, const Condition& b) {
        Condition made(std::move(test));
        made.handFrames_ = a.handFrames_;
        made.handFrames_.insert(made.handFrames_.end(), b.handFrames_.begin(), b.handFrames_.end());
        return made;
    }

    std::function<bool()> test_;
    std::vector<HandFrame> handFrames_;
};

inline constexpr auto always = [] { return true; };
Condition showing(const Clip& clip, int frame);
Condition showing(const Clip& clip, std::string label);

/// The clip stops.
inline constexpr auto stop = [](Clip& clip) { clip.stop(); };
/// The clip plays on from there.
Beat playFrom(int frame);
Beat playFrom(std::string label);
/// The clip's holder goes there, which drops the clip; so this comes last.
Beat holderTo(std::string label);
Beat holderTo(int frame);
/// Another clip goes to that label. Given a `currentBaby` or the like, it is whoever that is by then.
Beat turns(Clip& clip, std::string label);
Beat turns(const Current& current, std::string label);
Beat turns(Current&& current, std::string label) = delete;  // it keeps the scene's own `Current`

/// Sends a sound cue. In a frame script, a laugh or another voice waits with its clip for the words before.
Beat cue(std::string name);
/// Sends a spoken line's cue, and moves the mouth of the clip's puppet for as long as it lasts. In a frame
/// script the clip waits at that frame while somebody else is still speaking, so that no line starts over
/// another.
Beat say(std::string line);
/// The same, in a clip that draws several figures: the mouth that moves is that of its child `speaker`.
Beat say(std::string line, std::string speaker);

/// Counts a pass of a looping clip. On reaching `passes` the count goes back to 0 and `then` happens;
/// before that, `otherwise`.
Beat afterPasses(int& count, int passes, Beat then, Beat otherwise = {});
/// Counts a pass, and nothing else.
Beat countPass(int& count);
/// Happens if the count is exactly `pass`.
Beat onPass(const int& count, int pass, Beat then);

}  // namespace nolie

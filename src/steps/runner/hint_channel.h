#pragma once

#include <map>

#include "stage/tween.h"
#include "steps/runner/beat.h"
#include "steps/runner/current.h"
#include "steps/runner/moods.h"

namespace nolie {

/// How one character asks the child for something: a bubble with the picture of a key, and growing
/// impatience until the request is served.
///
/// The bubble is a clip of three frames, the first empty and the third labelled "canAct". Its child
/// `hint` has a frame labelled with each key.
class HintChannel {
public:
    static constexpr Frames kBubbleDelay{5};

    /// `current` is the scene's own: the instance of the character that is in play, or null.
    HintChannel(StepScene& scene, Clip& bubble, const Current& current, Moods moods, Frames patience);

    /// Shows the bubble five frames from now. A frame after that the request can be served.
    void request(std::string key);
    void request(std::string key, Point bubbleAt);
    /// The same, but the character stays calm until the bubble shows.
    void requestCalmly(std::string key);
    /// Ends the request: the bubble goes, and so does the impatience.
    void serve();
    /// The child is on the way, so the impatience starts again from nothing.
    void reassure() { waitingTime_ = 0; }

    /// The key stays after it has been served.
    const std::string& nextAction() const { return nextAction_; }
    /// The key is set without a bubble: the story waits for something that nobody asks for aloud.
    void expect(std::string key) { nextAction_ = std::move(key); }
    /// The same, and the one who asks still grows impatient, as if the bubble had shown: she waits at a
    /// panel whose choices speak for themselves.
    void waitWithoutBubble(std::string key);
    /// No key at all any more.
    void forget() { nextAction_.clear(); }
    /// That key is requested, its bubble is ready, and the one who asks is still there.
    Condition asks(std::string key) const;
    /// That is the key, whatever the bubble does.
    Condition wants(std::string key) const;
    /// What happens when the bubble for that key is ready: arming a target, showing the hand.
    void whenReady(std::string key, Beat beat);

    Clip& bubble() const { return bubble_; }
    /// Turns the bubble's tail to the other side, or upwards; its picture stays as it is.
    void flipBubble(Axis axis);
    /// The one who asks, if they wait, becomes one mood tenser at once, and their impatience starts anew.
    void growTenser();
    /// The one who asks is there and waits for the child.
    bool waits() const;
    /// The one who asks, while they are in the scene.
    Clip* present() const;
    /// Happens each time that any of this channel's bubbles is ready, before what the key asks.
    void whenAnyReady(Beat beat) { whenAnyReady_ = std::move(beat); }

private:
    friend class StepScene;

    void countBubbleDelay();
    void actHint();
    void stopLoopSounds();
    void react();
    void climbLadder(Clip& character);

    StepScene& scene_;
    Clip& bubble_;
    const Current& current_;
    Moods moods_;
    Frames patience_;
    std::string nextAction_;
    std::map<std::string, Beat, std::less<>> whenReady_;
    Beat whenAnyReady_;
    bool showBubble_ = false;
    int bubbleCnt_ = 0;
    bool impatient_ = false;
    int waitingTime_ = 0;
    /// Somebody was there on the last frame, so their loops are stopped once when they go.
    bool someoneThere_ = false;
};

}  // namespace nolie

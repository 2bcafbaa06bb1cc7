/*
 * Runs one character's requests: which key is wanted, when the bubble shows it, and how the
 * character's mood worsens until it is served. A request sets nextAction_ and starts two separate
 * counts, one that delays the bubble and one that measures patience. When patience runs out, the
 * character climbs one rung of the mood ladder and the wait starts over. Serving hides the bubble
 * and ends the impatience, but leaves the key in place.
 */
#include "steps/runner/hint_channel.h"

#include "steps/runner/step_scene.h"

namespace nolie {
namespace {

/// "tense_book" and "tense1_book" are of the mood "tense"; "tense1_book" alone is of the family "tense1_".
bool isOfFamily(std::string_view label, std::string_view mood) {
    // A mood ending in an underscore must begin the label; another may stand anywhere in it. For
    // "tense", "tense1_book" fits, but "tense2_book" does not.
    if (mood.ends_with('_')) return label.starts_with(mood);
    const auto at = label.find(mood);
    if (at == std::string_view::npos) return false;
    const std::string_view rest = label.substr(at + mood.size());
    return rest.starts_with('_') || rest.starts_with("1_");
}

}  // namespace

bool climb(Clip& character, const std::vector<Moods::Rung>& ladder,
           const std::function<void(std::string_view)>& send) {
    const std::string_view label = character.label();
    // The first rung that fits wins and no other is tried, so the order of the ladder matters and
    // one call climbs one rung at most.
    for (const Moods::Rung& rung : ladder) {
        // A label that is exactly the mood leads to a label, chosen or fixed. One of the family
        // moves by a number of frames instead: from frame 20 with a step of 5 to frame 25.
        if (label == rung.mood) {
            character.show(rung.choose ? rung.choose(character) : std::string(rung.next));
        } else if (isOfFamily(label, rung.mood)) {
            character.show(character.frame() + rung.step);
        } else {
            continue;
        }
        for (const std::string_view name : rung.cues) send(name);
        return true;
    }
    return false;
}

HintChannel::HintChannel(StepScene& scene, Clip& bubble, const Current& current, Moods moods, Frames patience)
    : scene_(scene), bubble_(bubble), current_(current), moods_(std::move(moods)), patience_(patience) {
    bubble_.ignoreTouch();
}

void HintChannel::request(std::string key) {
    requestCalmly(std::move(key));
    // Set after the calm request, which clears it.
    impatient_ = true;
}

void HintChannel::request(std::string key, Point bubbleAt) {
    bubble_.setPosition(bubbleAt);
    request(std::move(key));
}

void HintChannel::requestCalmly(std::string key) {
    // A bubble count already under way is not reset, so a new key given during the delay shows
    // when the old one would have.
    nextAction_ = std::move(key);
    showBubble_ = true;
    impatient_ = false;
    waitingTime_ = 0;
}

void HintChannel::waitWithoutBubble(std::string key) {
    // Serving comes first, since it takes away the last bubble and clears the impatience that is
    // set again below.
    serve();
    nextAction_ = std::move(key);
    impatient_ = true;
}

void HintChannel::serve() {
    showBubble_ = false;  // a bubble still on its way would show after the answer
    bubbleCnt_ = 0;
    bubble_.show(1);
    impatient_ = false;
    waitingTime_ = 0;
}

bool HintChannel::waits() const { return impatient_ && present() != nullptr; }

Condition HintChannel::asks(std::string key) const {
    // It takes the right key, a bubble that has reached "canAct" and a character in the scene, so
    // an answer that comes too early does not count.
    return wants(std::move(key)) && showing(bubble_, "canAct") && [this] { return present() != nullptr; };
}

Condition HintChannel::wants(std::string key) const {
    return [this, key] { return nextAction_ == key; };
}

void HintChannel::whenReady(std::string key, Beat beat) {
    // A second beat for the same key replaces the first.
    whenReady_.insert_or_assign(std::move(key), std::move(beat));
}

void HintChannel::flipBubble(Axis axis) {
    const Tweened scale = axis == Axis::X ? Tweened::ScaleX : Tweened::ScaleY;
    bubble_.set(scale, -bubble_.get(scale));
}

void HintChannel::countBubbleDelay() {
    // The count grows only while a bubble is due and there is a key to show, because the earlier
    // tests cut the expression short.
    if (!showBubble_ || nextAction_.empty() || ++bubbleCnt_ < kBubbleDelay.count) return;
    showBubble_ = false;
    bubbleCnt_ = 0;
    bubble_.playFrom(2);

    Clip& hint = bubble_.clip("hint");
    hint.show(nextAction_);
    // The hint takes the signs of its bubble, so the two mirrorings cancel out: a bubble at -1 and
    // a hint at -0.8 draw the hint at 0.8, the right way round.
    hint.setScale(std::copysign(hint.scaleX(), bubble_.scaleX()),
                  std::copysign(hint.scaleY(), bubble_.scaleY()));
}

Clip* HintChannel::present() const {
    Clip* character = current_.get();
    // A character who still exists but is outside the scene's view counts as absent, so nobody
    // grows impatient offstage.
    return character && character->isWithin(scene_.view()) ? character : nullptr;
}

void HintChannel::growTenser() {
    Clip* character = present();
    if (!impatient_ || !character) return;
    // Climbs at once, however long the wait has been, and the patience is then counted from the
    // start.
    climbLadder(*character);
    waitingTime_ = 0;
}

void HintChannel::actHint() {
    // From here on patience runs, even after a calm request.
    impatient_ = true;
    waitingTime_ = 0;
    whenAnyReady_(scene_, bubble_);
    // The key is looked up after the general beat has run, so if that beat makes a new request,
    // the new key's beat is the one that follows.
    if (const auto found = whenReady_.find(nextAction_); found != whenReady_.end())
        found->second(scene_, bubble_);
}

void HintChannel::stopLoopSounds() {
    Clip* character = present();
    if (!character) {
        // Carried off or gone: whatever they were sobbing or laughing stops, once.
        if (std::exchange(someoneThere_, false)) {
            for (const Moods::Voice& voice : moods_.voices) scene_.playEffects(voice.stopCue);
        }
        return;
    }
    someoneThere_ = true;
    const std::string_view label = character->label();
    for (const Moods::Voice& voice : moods_.voices) {
        // A voice goes on while the label contains its word or is among its spared labels; the
        // others are sent their stop cue on each call.
        if (label.find(voice.word) != std::string_view::npos || std::ranges::count(voice.spare, label))
            continue;
        scene_.playEffects(voice.stopCue);
    }
}

void HintChannel::react() {
    Clip* character = present();
    if (!impatient_ || !character) return;
    // With a patience of 100 the first climb comes on call 101, and later ones every 100 calls,
    // since the call that climbs also counts as the first of the next wait.
    if (waitingTime_ >= patience_.count) {
        climbLadder(*character);
        waitingTime_ = 0;
    }
    ++waitingTime_;
}

void HintChannel::climbLadder(Clip& character) {
    climb(character, moods_.ladder, [this](std::string_view cue) { scene_.playEffects(cue); });
}

}  // namespace nolie

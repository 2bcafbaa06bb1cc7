/*
 * Runs a scene in which several characters ask through their own hint channels but one key,
 * nextAction_, says what the story waits for. The prefix of a key picks the channel, and expect()
 * silences every other request before it sets the new one. The drag half pairs attachDragObject,
 * which remembers the source and its frame, with missedDrop, which flies the copy back, restores
 * the source and makes those who wait tenser. A frame callback keeps the cursor hand under the
 * finger.
 */
#include "steps/runner/shared_key.h"

#include <fmt/core.h>

#include "stage/stage.h"

namespace nolie {
namespace {

/// A missed drop flies back to its source in this time.
constexpr float kReturnSeconds = 0.4F;

}  // namespace

SharedKeyScene::SharedKeyScene(StepRunner& runner, std::string_view layout, Bubbles bubbles, ScenePace pace)
    : StepScene(runner, layout, pace),
      tenseOnMissedDrop_(std::move(bubbles.tenseOnMissedDrop)),
      pickedCopyShows_(bubbles.pickedCopyShows),
      withoutBubble_(std::move(bubbles.withoutBubble)) {
    const Beat ready = [this] { busy = false; };
    if (!bubbles.heroine.empty()) {
        heroine_ = &channel(bubbles.heroine, bubbles.currentHeroine ? *bubbles.currentHeroine : noHeroine_,
                            std::move(bubbles.heroineMoods));
        heroine_->whenAnyReady(ready);
        adults_.emplace_back(bubbles.heroinePrefix, heroine_);
    }
    // The channel and its beat both keep a reference to the adult's Current, so that object must
    // live as long as they do. All the adults share the one bubble named by `others`.
    for (Adult& adult : bubbles.adults) {
        HintChannel& made = channel(bubbles.others, adult.current, std::move(adult.moods));
        made.whenAnyReady({ready, [this, &adult = adult.current] { currentAdult = adult.get(); }});
        adults_.emplace_back(adult.prefix, &made);
    }
    if (Node* cursor = view().find("bigHand")) cursor->ignoreTouch();
    scope.onFrame([this] { moveCursor(); });
}

HintChannel* SharedKeyScene::channelOf(std::string_view key) {
    // The heroine's first, as an adult's prefix may begin as hers does.
    if (heroine_ && key.starts_with(adults_.front().first)) return heroine_;
    // The first match wins, so a longer prefix must come before a shorter one that it begins with.
    // If "a" stands before "ab", a key "abX" goes to "a".
    for (const auto& [prefix, each] : adults_) {
        if (each != heroine_ && key.starts_with(prefix)) return each;
    }
    return nullptr;
}

// expect() comes first, since it clears the channels, the asker's included; the other way round it
// would end the new request at once. A key without a channel is only expected and shows no bubble.
void SharedKeyScene::request(std::string key) {
    expect(key);
    if (HintChannel* asker = channelOf(key)) asker->request(std::move(key));
}

void SharedKeyScene::expect(std::string key) {
    HintChannel* asker = channelOf(key);
    // An empty key asks for nothing.
    if (!asker && !key.empty() && !std::ranges::count(withoutBubble_, key)) {
        // The fault is only reported: the key is still set below.
        stage().fault(
            fmt::format("{} asks for \"{}\", whose prefix names nobody who asks", view().name(), key));
    }
    // serve() leaves a channel its key, so forget() has to follow, or the old key would still
    // count there as wanted.
    for (const auto& [prefix, each] : adults_) {
        if (each->nextAction().empty()) continue;
        each->serve();
        each->forget();
    }
    if (asker) asker->expect(key);
    nextAction_ = std::move(key);
}

Condition SharedKeyScene::wants(std::string key) const {
    return [this, key] { return nextAction_ == key; };
}

// A key that belongs to no channel has no bubble to wait for, so being the expected key is enough.
// The channel is looked up when the condition is tested, not when it is made.
Condition SharedKeyScene::asks(std::string key) const {
    return wants(key) && [this, key] {
        HintChannel* asker = const_cast<SharedKeyScene*>(this)->channelOf(key);
        return !asker || asker->asks(key).holds();
    };
}

// nextAction_ stays, so wants() still holds for the key after its bubble has gone.
void SharedKeyScene::resetHint() {
    if (HintChannel* asker = channelOf(nextAction_)) asker->serve();
    hand.hide();
}

void SharedKeyScene::whenReady(const std::string& key, Beat beat) {
    if (HintChannel* asker = channelOf(key)) asker->whenReady(key, std::move(beat));
}

void SharedKeyScene::setHintPosition(std::string_view bubble, Point at, float scaleX, float scaleY) {
    Clip& placed = clip(bubble);
    placed.setPosition(at);
    placed.setScale(scaleX, scaleY);
}

Node& SharedKeyScene::attachDragObject(Clip& source, std::string_view copy, bool click, Source shows) {
    // Taken, like the frame below, before the source may be blanked. A source lifted at frame 7
    // shows frame 7 again after a missed drop.
    const TakenFrom taken = takenFrom(source);
    targetObject_ = &source;
    targetObjectCurrFrame_ = source.frame();
    if (shows == Source::blank) source.show("blank");
    source.ignoreTouch();
    if (click) playEffects("click");
    // The copy shows its pose first, so that it takes the size of what was taken and hangs from its grip.
    if (auto* clip = dynamic_cast<Clip*>(&child(copy)); clip && !pickedCopyShows_.empty())
        clip->show(pickedCopyShows_);
    return pick(copy, taken);
}

void SharedKeyScene::missedDrop(Node& copy) {
    if (!targetObject_ || std::ranges::count(staying_, copy.name())) return;
    returning_ = true;
    scope.stopDrag();
    playEffects("drop");
    beforeReturn(copy);
    tenseAfterMiss();
    // The goal is the source's position at this moment; the copy does not follow a source that
    // moves during the flight.
    scope.tween(copy, kReturnSeconds).position(targetObject_->position()).ease(Ease::QuadOut).then([this] {
        returning_ = false;
        // The source may have left the scene during the flight; the copy is removed all the same.
        if (Clip* source = targetObject_.get()) {
            source->touchAsWhole();
            source->show(targetObjectCurrFrame_);
            source->setVisible(true);
        }
        targetObject_ = nullptr;
        removeDragObject();
    });
}

void SharedKeyScene::tenseAfterMiss() {
    const auto send = [this](std::string_view cue) { playEffects(cue); };
    if (tenseOnMissedDrop_.empty()) {
        if (HintChannel* asker = channelOf(nextAction_)) asker->growTenser();
        return;
    }
    // With a table, each listed character who is present and waiting climbs by their own rungs,
    // whoever the current key belongs to.
    for (const Tensing& tensing : tenseOnMissedDrop_) {
        Clip* character = tensing.who.get();
        const auto waiting = std::ranges::find_if(adults_, [&](const auto& each) {
            return each.second->waits() && each.second->present() == character;
        });
        if (!character || waiting == adults_.end()) continue;
        // Only a climb restarts the waiting time, so that impatience does not add another rung
        // straight after it.
        if (climb(*character, tensing.rungs, send)) waiting->second->reassure();
    }
}

void SharedKeyScene::moveCursor() {
    Node* cursor = view().find("bigHand");
    if (!cursor) return;
    // Only under a finger: left where the last one lifted it would point like the hint hand, which is the
    // only hand that points. The carried thing stands in for it.
    const bool shown = showHand && !dragObject() && stage().pointer().held();
    cursor->setVisible(shown);
    if (!shown) return;
    cursor->setPosition(stage().pointer().position());
    // Repeated on each frame that shows it, so nodes added or raised since do not cover the hand.
    cursor->raise();
}

}  // namespace nolie

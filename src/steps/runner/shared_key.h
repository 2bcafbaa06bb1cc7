#pragma once

#include "steps/runner/step_scene.h"

namespace nolie {

/// The scenes of steps 8 and 9 keep one key for the whole scene, whose prefix names who asks ("h_" the
/// heroine, "wq_" the queen …): the key begins with it. The heroine's requests show in her bubble and
/// everybody else's in the other one; a hand cursor follows the finger; a small thing dropped where it does
/// not go flies back to where it was taken from; and while a beat's animation plays (`busy`) presses are
/// ignored.
class SharedKeyScene : public StepScene {
protected:
    /// Who asks through the others' bubble, by the prefix of the key.
    struct Adult {
        std::string_view prefix;
        const Current& current;
        Moods moods;
    };
    /// Who becomes one mood tenser when a carried thing is dropped where it does not go, if they wait
    /// then, and by which rungs: these differ from the ones by which they lose patience.
    struct Tensing {
        const Current& who;
        std::vector<Moods::Rung> rungs;
    };
    struct Bubbles {
        /// The heroine's bubble and her current instance; no bubble if she asks for nothing.
        std::string_view heroine;
        const Current* currentHeroine;
        Moods heroineMoods;
        /// The others' bubble; none if nobody else asks.
        std::string_view others;
        std::vector<Adult> adults;
        /// The prefix of the heroine's keys.
        std::string_view heroinePrefix = "h_";
        /// In this order, each one that waits.
        std::vector<Tensing> tenseOnMissedDrop = {};
        /// The label that a copy shows as it is picked up, if the scene's copies have one ("normal").
        std::string_view pickedCopyShows = {};
        /// The keys that no bubble asks for, as the hand or the glowing things ask instead ("click_witch").
        /// Any other key must begin with the prefix of somebody who asks, or it is a fault.
        std::vector<std::string_view> withoutBubble = {};
    };
    /// What a source shows while its copy is carried.
    enum class Source { blank, stays };

    SharedKeyScene(StepRunner& runner, std::string_view layout, Bubbles bubbles, ScenePace pace);

    /// Asks for that key through the bubble that its prefix names.
    void request(std::string key);
    /// The key becomes that one, as `request` makes it, but no bubble asks: the hand alone, or a bubble
    /// that a later beat calls with `request`.
    void expect(std::string key);
    /// The scene's key now; it stays after it has been served.
    const std::string& nextAction() const { return nextAction_; }
    /// That key is asked, and its bubble is ready.
    Condition asks(std::string key) const;
    Condition wants(std::string key) const;
    /// Ends the request of whoever asks now: the bubble goes back, and so does the hand.
    void resetHint();
    /// What happens when the bubble for that key is ready, besides `busy` being cleared.
    void whenReady(const std::string& key, Beat beat);
    /// Places a bubble, mirrored by a scale of −1 so that it points the other way.
    void setHintPosition(std::string_view bubble, Point at, float scaleX = 1, float scaleY = 1);

    /// Puts the copy on the finger and remembers where it came from, so that a missed drop can fly back.
    /// The source shows "blank", unless it stays; `click` says whether the pick is heard.
    Node& attachDragObject(Clip& source, std::string_view copy, bool click = true,
                           Source shows = Source::blank);
    /// Just before a missed drop flies back, as some scenes take the hand away then.
    virtual void beforeReturn(Node& /*copy*/) {}
    /// These copies stay on the finger when a drop misses, as in the other scenes.
    void staysOnPointer(std::vector<std::string> copies) { staying_ = std::move(copies); }

    /// The one who waits on the others' bubble now.
    Current currentAdult;
    bool busy = false;
    /// The hand cursor follows a finger that touches the screen, except while something is carried.
    bool showHand = true;

private:
    bool holdsPresses() const override { return busy || returning_; }
    void missedDrop(Node& copy) override;
    HintChannel* channelOf(std::string_view key);
    void moveCursor();

    void tenseAfterMiss();

    std::string nextAction_;
    Current noHeroine_;
    std::vector<Tensing> tenseOnMissedDrop_;
    std::string pickedCopyShows_;
    HintChannel* heroine_ = nullptr;
    /// One for each adult; they share the others' bubble and take turns on it.
    std::vector<std::pair<std::string_view, HintChannel*>> adults_;
    std::vector<std::string> staying_;
    std::vector<std::string_view> withoutBubble_;
    Current targetObject_;
    int targetObjectCurrFrame_ = 1;
    bool returning_ = false;
};

}  // namespace nolie

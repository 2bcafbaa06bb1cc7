#pragma once

// Small things that every scene does with its children.

#include <optional>

#include "stage/random.h"
#include "steps/runner/beat.h"

namespace nolie {

/// Makes a hit area take presses, where it stands or at another x.
inline void arm(Node& area, std::optional<float> x = std::nullopt) {
    if (x) area.setX(*x);
    area.touchAsWhole();
    area.setVisible(true);
}

/// Switches a hit area off, and moves it away so that no drop can match it either.
inline void disarm(Node& area) {
    area.ignoreTouch();
    area.setVisible(false);
    area.setX(-500);
}

/// Shows the clip at that label or frame.
template <class Frame>
void reveal(Clip& clip, Frame frame) {
    clip.show(frame);
    clip.setVisible(true);
}

/// Empties and hides the clips.
template <class... Clips>
void blank(Clips&... clips) {
    ((clips.show("blank"), clips.setVisible(false)), ...);
}

/// The pointing hand. Its first frame is empty, and each other one points at one place.
class Hand {
public:
    explicit Hand(Clip& clip) : clip_(clip) { clip_.ignoreTouch(); }

    template <class Frame>
    void show(Frame frame) {
        clip_.show(frame);
    }
    void hide() { clip_.show(1); }
    Condition at(int frame) const { return showing(clip_, frame); }
    /// For tables: `heroine.whenReady("fr_shelf", hand.shows(5))`.
    Beat shows(int frame) {
        return [this, frame] { show(frame); };
    }

private:
    Clip& clip_;
};

/// Requests that come in random order, each once.
class Tasks {
public:
    Tasks(Random& random, std::vector<std::string> keys) : random_(random), keys_(std::move(keys)) {}

    std::optional<std::string> draw() {
        if (keys_.empty()) return std::nullopt;
        const std::string key = random_.pick(keys_);
        std::erase(keys_, key);
        return key;
    }

private:
    Random& random_;
    std::vector<std::string> keys_;
};

}  // namespace nolie

#pragma once

// Small things that every scene does with its children.

#include <optional>

#include "stage/random.h"
#include "steps/runner/beat.h"

namespace nolie {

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
    bool empty() const { return keys_.empty(); }

private:
    Random& random_;
    std::vector<std::string> keys_;
};

/// A node below the scene's own children, such as a rider in a saddle or an item of a list, that may go
/// while the scene still names it. It answers null once the node has left the scene.
template <class T>
class Held {
public:
    Held() = default;
    Held(T& node, const Node& scene)
        : node_(std::static_pointer_cast<T>(node.shared_from_this())), scene_(&scene) {}

    T* get() const {
        const auto node = node_.lock();
        return node && scene_ && node->isWithin(*scene_) ? node.get() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { node_.reset(); }

private:
    std::weak_ptr<T> node_;
    const Node* scene_ = nullptr;
};

}  // namespace nolie

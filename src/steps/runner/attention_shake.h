#pragma once

#include "stage/stage.h"

namespace nolie {

/// Draws the eye to things that wait to be picked: after each pause one of them jitters for a while.
class AttentionShake {
public:
    static constexpr int kPause = 50;

    /// `choose` names the thing to shake. If it names none, nothing shakes until the next `arm`.
    /// `settled` follows a shake that has run its `frames`.
    AttentionShake(
        int frames, std::function<Node*()> choose, std::function<void()> settled = [] {});

    /// Begins the pause anew.
    void arm();
    /// Puts a shaking thing back in its place. Nothing shakes until the next `arm`.
    void stop();
    /// Call it once a frame.
    void onEnter();

private:
    void shakeEffect();
    void jitter();

    int frames_;
    std::function<Node*()> choose_;
    std::function<void()> settled_;
    bool canShake_ = false;
    int shakeCntr_ = 0;
    std::shared_ptr<Node> shaking_;
    Point rest_;
    int framesLeft_ = 0;
};

}  // namespace nolie

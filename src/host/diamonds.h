#pragma once

#include "stage/stage.h"

namespace nolie {

/// The reward screen's sixteen diamonds, in four groups of four, and their flights towards the counts.
class Diamonds {
public:
    /// `lvlDiamond` holds them; they are hidden until thrown. Both must outlive this.
    Diamonds(Scope& scope, Clip& lvlDiamond) : scope_(scope), lvlDiamond_(lvlDiamond) {}

    bool areOut() const { return lvlDiamond_.shows("diamond"); }
    bool areFlying() const { return tweenPlaying_; }

    /// They spring to their places from a point on the stage. From now on a click on one calls `clicked`.
    void throwFrom(Point hands, const std::function<void(int group)>& clicked);
    /// Each flight ends with its diamonds gone, and then calls `landed`.
    void flyGroup(int group, std::function<void()> landed);
    void flyAll(std::function<void()> landed);

private:
    Clip& diamond(int number) const;
    void fly(std::span<const int> numbers, Point toSetA, Point toSetB, std::function<void()> landed);

    Scope& scope_;
    Clip& lvlDiamond_;
    bool tweenPlaying_ = false;
};

}  // namespace nolie

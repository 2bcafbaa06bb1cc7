#pragma once

#include "app/game.h"
#include "autoplay/finger.h"

namespace nolie {

/// Now and then takes the game from the patient player and does what a two-year-old does.
class Toddler {
public:
    Toddler(Game& game, Finger& finger, Random& random) : game_(game), finger_(finger), random_(random) {}

    /// Queues a burst of nonsense. It never presses a button that leaves the step.
    void meddle();
    /// Leaves for the map, by the HUD's button or by the back key and the pause screen's, or for the title.
    void wanderOff();

private:
    Point anywhere();
    Point onSomething();
    void tapUnlessExit(Point at);
    void dragUnlessExit(Point from, Point to, int moves);
    void tapButton(const std::string& name);
    bool isExit(Point at) const;
    bool inScene() const;

    Game& game_;
    Finger& finger_;
    Random& random_;
};

}  // namespace nolie

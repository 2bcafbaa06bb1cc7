/*
 * Queues bursts of taps, drags, waits, back keys and deactivations on the shared finger, to be
 * carried out later. Places are picked when a burst is queued, but whether a press would leave the
 * step is checked only when its turn comes, since the screen may have changed by then. `wanderOff`
 * is the exception that means to leave, so its taps go through `tapButton`, which makes no such
 * check.
 */
#include "autoplay/toddler.h"

#include "autoplay/sight.h"

namespace nolie {

void Toddler::meddle() {
    // The number of cases given to a deed sets how often it comes up: three for taps anywhere,
    // three for taps on things, two for drags and one for each of the others.
    switch (random_.range(0, 11)) {
        case 0:
        case 1:
        case 2:
            for (int taps = random_.range(3, 12); taps > 0; --taps) tapUnlessExit(anywhere());
            break;
        case 3:
        case 4:
        case 5:
            for (int taps = random_.range(2, 8); taps > 0; --taps) tapUnlessExit(onSomething());
            break;
        case 6: {
            const Point twice = onSomething();
            tapUnlessExit(twice);
            tapUnlessExit(twice);
            break;
        }
        case 7:
        case 8: {
            const Point from = onSomething(), to = anywhere();
            dragUnlessExit(from, to, random_.range(1, 12));
            break;
        }
        case 9: finger_.wait(random_.range(40, 260)); break;
        case 10:
            // Two passes, one key press each: the first is followed by a wait of up to 80 frames,
            // the second by none. `inScene` is asked when each key is due, not when it is queued.
            for (const int frames : {random_.range(0, 80), 0}) {
                finger_.then([this] {
                    if (inScene()) game_.backKey();  // pauses, then resumes
                });
                finger_.wait(frames);
            }
            break;
        default:
            finger_.then([this] { game_.deactivate(); });
            finger_.wait(random_.range(0, 80));
            // Must stay paired with the `deactivate` above, or the game would be left inactive
            // after the burst.
            finger_.then([this] { game_.activate(); });
    }
}

void Toddler::wanderOff() {
    // By the HUD's button to the map, or by the pause to the map or all the way home to the title.
    const int way = random_.range(0, 2);
    if (way == 0) return tapButton("btnMenu");
    finger_.then([this] { game_.backKey(); });
    // Gives the pause screen some frames to come up, because `tapButton` does nothing if its
    // button is not showing when its turn comes.
    finger_.wait(random_.range(8, 20));
    tapButton(way == 1 ? "btnMap" : "btnHome");
}

Point Toddler::anywhere() { return {random_.fraction() * kStage.width, random_.fraction() * kStage.height}; }

Point Toddler::onSomething() {
    // Starting with a random point means that `pick` has something to choose from even when no
    // named node is showing.
    std::vector<Point> middles{anywhere()};
    forEachShowing(game_.stage().root(), [&](Node& node) {
        // Unnamed nodes get a point off the stage, so the test below drops them. Nodes covered by
        // others still count.
        const Point middle = node.name().empty() ? Point{-1, -1} : node.bounds().centre();
        if (kStage.contains(middle)) middles.push_back(middle);
    });
    return random_.pick(middles);
}

void Toddler::tapUnlessExit(Point at) {
    finger_.then([this, at] {
        if (isExit(at)) return;
        game_.press(at, 0);
        // The press may have brought an exit under the finger, but a click needs both on one thing.
        game_.release(at, 0);
    });
    finger_.wait(random_.range(0, 2));
}

void Toddler::dragUnlessExit(Point from, Point to, int moves) {
    finger_.then([this, from] {
        // If the press is held back, the moves and the release still follow, but with no press
        // before them.
        if (!isExit(from)) game_.press(from, 0);
    });
    for (int move = 1; move <= moves; ++move) {
        // The last move lands exactly on `to`: from x 100 to 200 in 4 moves gives 125, 150, 175
        // and 200.
        const Point at = from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves));
        finger_.then([this, at] { game_.move(at, 0); });
    }
    finger_.then([this, to] { game_.release(to, 0); });
}

void Toddler::tapButton(const std::string& name) {
    finger_.then([this, name] {
        // Looked up when the tap is due, so a button that an earlier queued step brings up can be
        // found.
        const Node* button = findShowing(game_.stage().root(), name);
        if (!button) return;
        const Point at = button->bounds().centre();
        game_.press(at, 0);
        game_.release(at, 0);
    });
}

bool Toddler::isExit(Point at) const {
    const ScreenMovie* screen = game_.host().loadedObject();
    // With no screen loaded, or back at the selection, every point counts as an exit and the rest
    // of a queued burst presses nothing.
    if (!screen || screen->GameStateG == ScreenState::selection) return true;  // the step is over
    const std::string& name = game_.stage().targetAt(at).name();
    // A scene's own home button (the pot's close-up "btnHome1") stays in the step, so she may press it.
    return name == "btnHome" || name == "btnHomeL" || name.starts_with("btnReplay") || name == "btnMap" ||
           name == "btnMenu";
}

bool Toddler::inScene() const {
    const ScreenMovie* screen = game_.host().loadedObject();
    return screen && screen->GameStateG == ScreenState::game;
}

}  // namespace nolie

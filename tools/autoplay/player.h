#pragma once

#include <map>

#include "autoplay/carry_check.h"
#include "autoplay/finger.h"
#include "autoplay/sight.h"

namespace nolie {

/// A child's hands and eyes. Each deed first checks that its target can really be touched: on the stage,
/// not covered and at least 48 points across, and, for a hit area, on the drawing that it stands for. If
/// not, nothing is done and `complaint` says why.
class Player {
public:
    Player(Stage& stage, Finger& finger, Random& random) : stage_(stage), finger_(finger), random_(random) {}

    /// The scene, or whatever else is being played; paths are looked up in it.
    void lookAt(Node& scene) { scene_ = &scene; }
    Node& scene() const { return *scene_; }
    Finger& finger() const { return finger_; }
    Random& random() const { return random_; }

    /// Each returns whether it could.
    bool tap(Node& target);
    bool tap(std::string_view path);
    /// One of them, at random, from those that `wanted` accepts.
    bool tapOneOf(std::vector<std::string> paths, const std::function<bool(Clip&)>& wanted = nullptr);
    /// Puts down what is carried.
    bool dropOn(std::string_view path);
    /// Taps, or drops, at the hand's fingertip.
    bool follow(const Node& hand);
    /// Strokes to and fro within it.
    bool rub(std::string_view path);
    /// Takes an item of a scrolling list that its window shows whole, or flicks the list towards one.
    /// An item is any touchable thing in the list.
    bool chooseFromList(std::string_view list);

    /// Whether a hit area that does not say which drawing it stands for is a fault.
    void demandDrawings(bool demand) { demandDrawings_ = demand; }
    /// How the thing that the last press took looked, if the player knows.
    const std::optional<TakenLook>& taken() const { return taken_; }
    /// Somebody else has touched the screen since.
    void forgetTaken() { taken_.reset(); }

    std::string complaint;

private:
    Node* lookFor(std::string_view path);
    bool answers(const Node& target, Point at, bool byBounds) const;
    std::optional<Point> spotOn(const Node& target, bool byBounds);
    /// The character that a hit area is named for, if it is named for one that the scene shows.
    Node* standsFor(const Node& area) const;
    /// What a hit area stands for: its `data-for`, or the character it is named for.
    std::vector<Node*> drawingsOf(const Node& area) const;
    /// Notes what a press there takes, for the carry that may follow: the drawing there that the target
    /// stands for, or the target itself.
    void noteTaken(Node& target, Point at);
    /// Why a press there does not land on the drawing that the target stands for; empty if it does.
    std::string besideItsDrawing(const Node& target, Point at) const;

    Stage& stage_;
    Finger& finger_;
    Random& random_;
    Node* scene_ = nullptr;
    bool demandDrawings_ = false;
    std::optional<TakenLook> taken_;
};

using Deed = std::function<void(Player&)>;

/// What a scene asks for without its hand. While the hand shows, the player just follows it.
struct Walkthrough {
    std::map<std::string, Deed, std::less<>> hints;          ///< by the key in a ready bubble
    std::map<std::string, Deed, std::less<>> carrying = {};  ///< by the name of the drag copy
    Deed otherwise = nullptr;                                ///< while nothing is asked or carried
};

inline Deed tap(std::string path) {
    return [path](Player& player) { player.tap(path); };
}
inline Deed tapOneOf(std::vector<std::string> paths, std::function<bool(Clip&)> wanted = nullptr) {
    return [paths, wanted](Player& player) { player.tapOneOf(paths, wanted); };
}
inline Deed dropOn(std::string path) {
    return [path](Player& player) { player.dropOn(path); };
}
inline Deed chooseFromList(std::string list) {
    return [list](Player& player) { player.chooseFromList(list); };
}
inline Deed rub(std::string path) {
    return [path](Player& player) { player.rub(path); };
}

}  // namespace nolie

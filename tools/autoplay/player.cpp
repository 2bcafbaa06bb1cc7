/*
 * Turns what the player wants into queued finger gestures, once the target has proved touchable. A
 * path goes through lookFor to a node, spotOn picks a point where a press would land, and the
 * finger queues the press and release for later frames. Taps also note in taken_ how the thing
 * looked, which is compared later with the copy that is carried. A false result usually leaves its
 * reason in `complaint`. lookAt must have set the scene before any path is looked up.
 */
#include "autoplay/player.h"

#include <fmt/core.h>

namespace nolie {

// An exact path wins; failing that, something showing in the scene is looked for by the same name.
Node* Player::lookFor(std::string_view path) {
    Node* found = scene_->find(path);
    if (!found) found = findShowing(*scene_, path);
    if (!found) complaint = fmt::format("there is no \"{}\"", path);
    return found;
}

// Drops and rubs go by bounds, and only have to reach the scene; a tap has to reach the thing itself.
bool Player::answers(const Node& target, Point at, bool byBounds) const {
    const Node& reached = stage_.targetAt(at);
    return byBounds ? reached.isWithin(*scene_) : reached.isWithin(target);
}

Node* Player::standsFor(const Node& area) const {
    // "hitPlaceBabyFace" stands for the baby: a hit area named after one of the cast covers her.
    if (!area.name().starts_with("hit") || !scene_) return nullptr;
    // For "hitPlaceBabyFace" the text searched is "placebabyface". The lambda takes unsigned char
    // because tolower is undefined for negative values.
    std::string name = area.name().substr(3);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    Node* best = nullptr;
    for (const auto& child : scene_->children()) {
        const std::string& candidate = child->name();
        const Puppet* puppet = child->puppet();
        const bool ofTheCast = puppet && puppet->symbol().name.starts_with("cast/");
        // Names under four letters are passed over, as they could turn up by chance inside a
        // longer word.
        if (candidate.size() < 4 || !child->showing() || !ofTheCast || candidate.starts_with("hit")) continue;
        std::string lower = candidate;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find(lower) == std::string::npos) continue;
        // The longest match wins: with "Baby" and "BabyFace" both in the scene, the example above
        // gives "BabyFace".
        if (!best || candidate.size() > best->name().size()) best = child.get();
    }
    return best;
}

// The names in drawnAs are looked up beside the area, and those not found are left out. The guess
// from the area's own name is made only if drawnAs is empty, not if its names lead nowhere.
std::vector<Node*> Player::drawingsOf(const Node& area) const {
    std::vector<Node*> drawings;
    const Node* layout = area.parent();
    for (const std::string& name : area.drawnAs()) {
        if (Node* drawn = layout ? layout->find(name) : nullptr) drawings.push_back(drawn);
    }
    if (area.drawnAs().empty()) {
        if (Node* meant = standsFor(area)) drawings.push_back(meant);
    }
    return drawings;
}

void Player::noteTaken(Node& target, Point at) {
    if (stage_.pointer().dragged()) return;  // a drop takes nothing
    // Cleared first, so that a press on something unknown does not leave the look of an earlier
    // thing to be compared.
    taken_.reset();
    if (!target.name().starts_with("hit")) {
        taken_ = lookOf(target);
        return;
    }
    // Of the drawings there, a character before what she stands on.
    Node* there = nullptr;
    for (Node* drawn : drawingsOf(target)) {
        // The first drawing under the point is kept unless it is no puppet and a later one is.
        if (drawn->drawsAt(at) && (!there || (!there->puppet() && drawn->puppet()))) there = drawn;
    }
    if (there) taken_ = lookOf(*there);
}

std::string Player::besideItsDrawing(const Node& target, Point at) const {
    // A child sees only drawings: an invisible area is right only where what it answers for is drawn.
    if (!target.name().starts_with("hit")) return {};
    const auto drawings = drawingsOf(target);
    // With no drawing known there is nothing to measure against, so the press passes unless
    // drawings are demanded.
    if (drawings.empty()) {
        return demandDrawings_ ? fmt::format("\"{}\" does not say which drawing it stands for", target.name())
                               : std::string{};
    }
    if (std::ranges::any_of(drawings, [at](const Node* drawn) { return drawn->drawsAt(at); })) return {};
    std::string names;
    for (const Node* drawn : drawings) names += (names.empty() ? "\"" : ", \"") + drawn->name() + "\"";
    return fmt::format("\"{}\" answers at ({:.0f}, {:.0f}), beside the drawing of {}", target.name(), at.x,
                       at.y, names);
}

// Gives a random point among the roomy ones, or none with `complaint` set. The first test is
// whether a press reaches the target, the second whether it lands on the drawing.
std::optional<Point> Player::spotOn(const Node& target, bool byBounds) {
    const Rect box = target.bounds();
    auto spots = roomySpots(box, [&](Point at) { return answers(target, at, byBounds); });
    if (!spots.empty()) {
        std::string beside;
        std::erase_if(spots, [&](Point at) {
            std::string why = besideItsDrawing(target, at);
            if (why.empty()) return false;
            beside = std::move(why);
            return true;
        });
        if (!spots.empty()) return random_.pick(spots);
        // Every spot was refused for lying beside the drawing; the reason for the last one stands
        // for them all.
        complaint = beside;
        return std::nullopt;
    }

    // Only the part on the stage counts: a box 60 wide with 20 of it outside leaves 40 and is
    // under 48 points.
    const Rect seen = box.intersected(kStage);
    const std::string trouble =
        seen.empty() ? "is off the stage"
        : std::min(seen.width, seen.height) < 48
            ? "is under 48 points"
            : fmt::format("has no 48 points that take a press (\"{}\" is at its middle)",
                          stage_.targetAt(seen.centre()).name());
    complaint = fmt::format("\"{}\", {:.0f} by {:.0f} at ({:.0f}, {:.0f}), {}", target.name(), box.width,
                            box.height, box.x, box.y, trouble);
    return std::nullopt;
}

bool Player::tap(Node& target) {
    const auto spot = spotOn(target, false);
    if (!spot) return false;
    // The gesture is only queued below, so the look is noted while the thing is still untouched.
    noteTaken(target, *spot);
    finger_.tap(*spot);
    return true;
}

bool Player::tap(std::string_view path) {
    Node* target = lookFor(path);
    return target && tap(*target);
}

bool Player::tapOneOf(std::vector<std::string> paths, const std::function<bool(Clip&)>& wanted) {
    // Without `wanted` every path stays in the draw. With it, a path that is missing or is no Clip
    // drops out as well.
    std::erase_if(paths, [&](const std::string& path) {
        auto* clip = dynamic_cast<Clip*>(lookFor(path));
        return wanted && !(clip && wanted(*clip));
    });
    return !paths.empty() && tap(random_.pick(paths));
}

bool Player::dropOn(std::string_view path) {
    const Node* target = lookFor(path);
    // While something is carried the dragged node may lie over the target, so bounds are enough
    // here. taken_ is left alone.
    const auto spot = target ? spotOn(*target, true) : std::nullopt;
    if (spot) finger_.tap(*spot);
    return spot.has_value();
}

bool Player::follow(const Node& hand) {
    const bool dropping = stage_.pointer().dragged() != nullptr;
    Node* target = lookFor(hand.pointsAt());
    // The spot itself is not used, as the tap goes to the fingertip; this only makes sure that the
    // target has room for a finger.
    if (!target || !spotOn(*target, dropping)) return false;

    const Point tip = hand.toStage().origin();
    // The target may be touchable elsewhere and still not under the hand, so the tip is tested by
    // itself.
    if (!kStage.contains(tip) || !target->bounds().contains(tip) || !answers(*target, tip, dropping)) {
        complaint = fmt::format("the hand points beside \"{}\"", target->name());
        return false;
    }
    if (std::string beside = besideItsDrawing(*target, tip); !beside.empty()) {
        complaint = "the hand points where " + beside;
        return false;
    }
    noteTaken(*target, tip);
    finger_.tap(tip);
    return true;
}

bool Player::rub(std::string_view path) {
    const Node* target = lookFor(path);
    const auto spot = target ? spotOn(*target, true) : std::nullopt;
    if (!spot) return false;
    // The stroke is 40 points long with the spot in its middle: for x = 300 it runs from 280 to
    // 320, or back, in six moves.
    const Point across{random_.coin() ? 20.0F : -20.0F, 0};
    finger_.stroke(*spot - across, *spot + across, 6);
    return true;
}

bool Player::chooseFromList(std::string_view list) {
    Node* container = lookFor(list);
    const Node* mask = container ? container->mask() : nullptr;
    if (!mask) {
        if (container) complaint = fmt::format("the list \"{}\" has no window", list);
        return false;
    }
    const Rect window = mask->bounds();
    // The list is taken to scroll along the longer side of its window; a square one counts as
    // vertical.
    const bool vertical = window.height >= window.width;
    std::vector<Node*> inView;
    std::optional<Point> flick;
    bool sliding = false;
    for (const auto& row : container->children()) {
        for (const auto& item : row->children()) {
            if (!item->showing() || !item->touchable() || item->name().empty()) continue;
            const Rect box = item->bounds();
            const bool acrossInside = vertical ? box.x >= window.x && box.right() <= window.right()
                                               : box.y >= window.y && box.bottom() <= window.bottom();
            const bool alongInside = vertical ? box.y >= window.y && box.bottom() <= window.bottom()
                                              : box.x >= window.x && box.right() <= window.right();
            // An item that sticks out across the scrolling direction means that the list itself is
            // still moving, and a tap could miss.
            sliding = sliding || !acrossInside;
            if (alongInside) inView.push_back(item.get());
            // The flick pulls the item inwards: with the window's top at 100, an item at 80 gives
            // +90. The last item outside decides, and only if none is wholly in view.
            const float way = (vertical ? box.y < window.y : box.x < window.x) ? 90.0F : -90.0F;
            if (!alongInside) flick = vertical ? Point{0, way} : Point{way, 0};
        }
    }
    // This comes before any tap, because inView may hold items of a list that is still sliding. No
    // complaint is set; the caller just tries again.
    if (sliding) return false;
    if (!inView.empty()) return tap(*random_.pick(inView));
    if (!flick) return false;
    finger_.stroke(window.centre(), window.centre() + *flick, 5);
    // The finger stays busy for these frames, so the list can settle before the next choice.
    finger_.wait(20);
    return true;
}

}  // namespace nolie

/*
 * Turns each part's offset from rest into a place in the drawing, and bends arms so that palms
 * meet marks. `bendArm` reads the places but changes only offsets, so the parts must be placed
 * again before its effect shows.
 */
#include "stage/skeleton.h"

namespace nolie {
namespace {

float degreesOf(Point direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }

// Climbs to the root through the rests alone, leaving out offsets and `upright`.
Matrix restPlace(const Drawing& drawing, int part) {
    return part == kNone ? Matrix{}
                         : restPlace(drawing, drawing.parts[part].parent) * drawing.parts[part].rest;
}

// Shifts and mirrors the goal in the rest pose, then carries it along with the mark's movement
// since. A mark at x 30 with an aside of 5 gives 35, or -35 for the left hand.
Point goalOf(const Drawing& drawing, int mark, bool left, Point aside, std::span<const Matrix> places) {
    const Matrix rest = restPlace(drawing, mark);
    Point goal = rest.origin() + aside;
    if (left) goal.x = -goal.x;
    return places[mark] * rest.inverse() * goal;
}

/// The slot in which the hand holds things, or else the wrist.
int palmOf(const Drawing& drawing, int hand) {
    const std::string& name = drawing.parts[hand].name;
    const int hold = findPart(drawing, std::string("hold") + name.back());
    return hold == kNone ? hand : hold;
}

}  // namespace

int findPart(const Drawing& drawing, std::string_view name) {
    const auto found = std::ranges::find(drawing.parts, name, &Part::name);
    return found == drawing.parts.end() ? kNone : static_cast<int>(found - drawing.parts.begin());
}

void placeParts(const Drawing& drawing, std::span<const Offset> offsets, std::vector<Matrix>& places) {
    places.resize(drawing.parts.size());
    // One pass is enough only because a parent's index is lower than its children's.
    for (std::size_t index = 0; index < places.size(); ++index) {
        const Part& part = drawing.parts[index];
        Matrix seat = part.parent == kNone ? part.rest : places[part.parent] * part.rest;
        // Keeps the position and mean scale but drops the turn inherited from the parents.
        if (part.upright) seat = Matrix::placement(seat.origin(), 0, seat.meanScale(), seat.meanScale());
        places[index] = seat * offsets[index].about(part.pivot);
    }
}

void bendArm(const Drawing& drawing, const Reach& reach, Point aside, std::span<const Matrix> places,
             std::span<Offset> offsets) {
    // The last letter of the hand's name picks the arm, so a name ending in L leads to "armL" and
    // "foreL".
    const char side = drawing.parts[reach.hand].name.back();
    const int arm = findPart(drawing, std::string("arm") + side);
    const int fore = findPart(drawing, std::string("fore") + side);
    if (arm == kNone || fore == kNone) return;

    // In the upper arm's seat both sides look alike: +x is outwards and +y is down the arm.
    const Matrix toSeat = (places[drawing.parts[arm].parent] * drawing.parts[arm].rest).inverse();
    const Point shoulder = toSeat * (places[arm] * drawing.parts[arm].pivot);
    const Point elbow = toSeat * (places[fore] * drawing.parts[fore].pivot);
    const Point palm = toSeat * places[palmOf(drawing, reach.hand)].origin();
    const Point goal = toSeat * goalOf(drawing, reach.mark, side == 'L', aside, places) - shoulder;

    const float upper = (elbow - shoulder).length(), lower = (palm - elbow).length();
    // Keeps the division below from meeting zero and the clamp's lower bound under its upper one.
    if (upper < 0.01F || lower < 0.01F) return;
    // Lengths of 30 and 40 can span from 10.01 to 70. A goal 100 away counts as 70, which gives a
    // spread of 0 and a straight arm.
    const float distance = std::clamp(goal.length(), std::abs(upper - lower) + 0.01F, upper + lower);
    // The law of cosines at the shoulder: for 30, 40 and a distance of 50 it gives 0.6, a spread
    // of about 53 degrees to either side of the goal.
    const float cosine = (upper * upper + distance * distance - lower * lower) / (2 * upper * distance);
    const float spread = std::acos(std::clamp(cosine, -1.0F, 1.0F)) / kRadiansPerDegree;

    // Of the two ways to bend, take the one that keeps the elbow out and low.
    const auto elbowAt = [&](float degrees) {
        return Matrix::placement({}, degrees, 1, 1) * Point{upper, 0};
    };
    const auto comfort = [](Point at) { return at.x + 0.6F * at.y; };
    const Point one = elbowAt(degreesOf(goal) + spread), other = elbowAt(degreesOf(goal) - spread);
    const Point newElbow = comfort(one) > comfort(other) ? one : other;

    const auto bend = [](Point upperArm, Point forearm) {
        // Brings the angle within half a turn, so 350 becomes -10 and a partial weight goes the
        // short way.
        return std::remainder(degreesOf(forearm) - degreesOf(upperArm), 360.0F);
    };
    // Adds to the rotation that the moves gave, so a weight of 0.5 turns the arm halfway.
    offsets[arm].rotation += reach.weight * bend(elbow - shoulder, newElbow);
    // Only the change in the angle between the two bones is added here, as the upper arm's own
    // turn is counted above.
    offsets[fore].rotation +=
        reach.weight * (bend(newElbow, goal - newElbow) - bend(elbow - shoulder, palm - elbow));
}

}  // namespace nolie

// Where a puppet's parts are, and what its slots show, at this moment.

#include <array>
#include <numeric>

#include "stage/puppet.h"
#include "stage/stage.h"

namespace nolie {
namespace {

// Measured against `age()`: once a puppet is this old, `moveParts` leaves the former pose out
// altogether.
constexpr float kEaseInFrames = 3;
constexpr long kBlinkEvery = 67;
constexpr long kBlinkFrames = 2;
// Eyes that show one of these are shut already, so `liven` doesn't blink them.
constexpr std::array<std::string_view, 5> kShutEyes{"happy", "closed", "sob", "blink", "yawn"};
/// Uneven, so that it looks like words. An empty entry is the face's own mouth.
constexpr std::array<std::string_view, 11> kSyllables{
    "talk", "talkSmall", "talk", "", "oh", "talkSmall", "talk", "", "talkSmall", "talk", "oh"};

}  // namespace

// Keeps the last pose worked out and returns it while the time stays the same. The result is a
// reference to that one stored pose, so a later call can change what it shows.
const Puppet::Pose& Puppet::pose() const {
    const Moment present = moment();
    const double now = static_cast<double>(present.frame) + present.fraction;
    const bool driven = act() && !act()->moves.empty();
    const bool still = !driven && easeFrom_.empty() && !hasSlots();
    // A script can move the playhead that drives the act without any time passing.
    const double time = now * 1000 + (driven ? actTime() : 0);
    // The time starts at -1, so the first call works the pose out. A puppet without moves, easing
    // or slots then keeps its pose at whatever time. For a driven one, frame 12.5 with act time 3
    // gives 12503, and a playhead moved to 4 within the same moment gives 12504, hence a new pose.
    if (pose_.time == time || (still && pose_.time >= 0)) return pose_;
    pose_.time = time;

    if (!moves_) bindMoves();
    moveParts();
    fillSlots();
    return pose_;
}

std::optional<Point> Puppet::markAt(std::string_view name) const {
    // Marks are parts whose names begin with "@", so they move with their parents like the rest.
    const int part = findPart(drawing_, "@" + std::string(name));
    if (part == kNone) return std::nullopt;
    return pose().places[part] * Point{};
}

// Turns the names in the act's tracks into part and slot indices once, so that posing needs no
// search by name for them. The act's order of moves is kept, since later moves win over earlier
// ones.
void Puppet::bindMoves() const {
    // Filled even without an act: `pose` then doesn't bind again, and `moveParts` and `fillSlots`
    // can walk an empty list.
    moves_.emplace();
    if (!act()) return;
    for (const Move& move : act()->moves) {
        BoundMove bound{&move, &stage().library().table().motions[move.motion], {}, {}};
        for (const Track& track : bound.motion->tracks) {
            if (track.property == Property::Show) {
                const int slot = findSlot(track.part);
                // A target of kNone is kept only for "face", and `fillSlots` takes it to mean a
                // whole face instead of one slot.
                if (slot != kNone || track.part == "face") bound.bindings.push_back({&track, slot});
                continue;
            }
            // The 0 only lets other tracks past the loop's test. A reach whose mark the drawing
            // lacks gets kNone and binds nothing. Other tracks bind to every part of that name
            // except part 0, which is never matched.
            const int mark = track.property == Property::Reach ? findPart(drawing_, "@" + track.mark) : 0;
            for (std::size_t part = 1; part < drawing_.parts.size() && mark != kNone; ++part) {
                if (drawing_.parts[part].name != track.part) continue;
                bound.bindings.push_back({&track, static_cast<int>(part), mark});
                if (track.property == Property::Reach) break;  // an arm is bent once
            }
        }
        for (std::size_t part = 1; part < drawing_.parts.size(); ++part) {
            const bool pinned = std::ranges::count(bound.motion->pins, drawing_.parts[part].name) > 0;
            if (pinned) bound.pins.push_back(static_cast<int>(part));
        }
        moves_->push_back(std::move(bound));
    }
}

// Sums the moves into one offset for each part, then bends the arms, eases in and derives places
// and alphas. Each step reads what the one before it wrote, so the order must stay.
void Puppet::moveParts() const {
    auto& offsets = pose_.offsets;
    offsets.assign(drawing_.parts.size(), {});
    std::vector<Point> asides(moves_->empty() ? 0 : offsets.size());
    std::vector<Reach> reaches;

    for (const BoundMove& bound : *moves_) {
        const auto frame = frameOfMove(*act(), *bound.move, *bound.motion, actTime());
        if (!frame) continue;
        // A move first wipes what earlier moves did to its pinned parts, then adds its own tracks.
        // If an earlier move put a hand's aside at 4 and this one pins the hand and adds 3, the
        // result is 3 and not 7.
        for (const int part : bound.pins) {
            offsets[part] = {};
            asides[part] = {};
            std::erase_if(reaches, [part](const Reach& reach) { return reach.hand == part; });
        }
        for (const auto& [track, part, mark] : bound.bindings) {
            if (track->property == Property::Show) continue;
            const float value = valueAt(*track, *frame);
            if (track->property == Property::Reach && value != 0) reaches.push_back({part, mark, value});
            if (track->property == Property::ReachX) asides[part].x += value;
            if (track->property == Property::ReachY) asides[part].y += value;
            offsets[part].add(track->property, value);
        }
    }
    // Arms bend only after all moves are summed. The parts are placed anew for each reach, because
    // `bendArm` needs places that match the offsets and the reach before it may have turned a
    // parent.
    for (const Reach& reach : reaches) {
        placeParts(drawing_, offsets, pose_.places);
        bendArm(drawing_, reach, asides[reach.hand], pose_.places, offsets);
    }
    // Blends offsets rather than places, so limbs turn about their joints on the way. `easeFrom_`
    // needs an entry for each part. At an age of 1.5 the share before easing is 0.5.
    if (!easeFrom_.empty() && age() < kEaseInFrames) {
        const float amount = eased(Ease::QuadOut, age() / kEaseInFrames);
        for (std::size_t part = 0; part < offsets.size(); ++part) {
            offsets[part] = blend(easeFrom_[part], offsets[part], amount);
        }
    }
    placeParts(drawing_, offsets, pose_.places);

    pose_.alphas.resize(offsets.size());
    const bool someParts = onlyPart_ != kNone || !shownParts_.empty();
    // Relies on parents standing before their children in the list. When only some parts are
    // wanted, the others start from 0 and a chosen one starts afresh from 1, whatever its parent
    // has. A chosen part with alpha 0.5 hands that on, so its child with 0.8 ends at 0.4.
    for (std::size_t part = 0; part < offsets.size(); ++part) {
        const int parent = drawing_.parts[part].parent;
        const float inherited = parent != kNone ? pose_.alphas[parent] : someParts ? 0 : 1;
        const bool chosen = static_cast<int>(part) == onlyPart_ ||
                            std::ranges::count(shownParts_, static_cast<int>(part)) > 0;
        pose_.alphas[part] = (chosen ? 1 : inherited) * offsets[part].alpha;
    }
    if (onlyPart_ == kNone) return;
    // Taken before the loop, which shifts this part's place too. The shift brings the lone part's
    // pivot to the puppet's origin.
    const Point pivot = pose_.places[onlyPart_] * drawing_.parts[onlyPart_].pivot;
    for (Matrix& place : pose_.places) place = Matrix::translation(pivot * -1) * place;
}

// Fills the slots in layers, each over the last: the first variant, faces from the moves, the
// puppet's own face, single slots from the moves, the fixed choices, and last blinking and speech.
void Puppet::fillSlots() const {
    pose_.variants.resize(drawing_.slots.size());
    for (std::size_t slot = 0; slot < drawing_.slots.size(); ++slot) {
        pose_.variants[slot] = drawing_.slots[slot].variants.empty() ? kNone : 0;
    }
    const auto forEachShown = [this](auto show) {
        for (const BoundMove& bound : *moves_) {
            const auto frame = frameOfMove(*act(), *bound.move, *bound.motion, actTime());
            for (const Binding& binding : bound.bindings) {
                if (!frame || binding.track->property != Property::Show) continue;
                show(binding.target, shownAt(*binding.track, *frame));
            }
        }
    };
    // Faces get a pass of their own, so that a move's track for one slot wins over a face from any
    // move, even a later one.
    forEachShown([this](int slot, std::string_view name) {
        if (slot == kNone) showFace(stage().library().face(name));
    });
    showFace(face_);
    forEachShown([this](int slot, std::string_view variant) { showVariant(slot, variant); });
    // A choice fixed at kNone counts as well, and leaves the slot without a variant.
    for (std::size_t slot = 0; slot < chosen_.size(); ++slot) {
        pose_.variants[slot] = chosen_[slot].value_or(pose_.variants[slot]);
    }
    liven();
}

// A slot or variant that isn't found changes nothing, so callers can ask for a face's missing slot
// or for a "blink" that the eyes lack.
void Puppet::showVariant(int slot, std::string_view variant) const {
    const int index = slot == kNone ? kNone : findVariant(slot, variant);
    if (index != kNone) pose_.variants[slot] = index;
}

void Puppet::showFace(const Face* face) const {
    if (!face) return;
    for (const Choice& choice : face->choices) showVariant(findSlot(choice.slot), choice.value);
}

// Runs after the fixed choices, so a speaking mouth moves even if its variant was fixed.
void Puppet::liven() const {
    const long frame = moment().frame;
    if (const int eyes = findSlot("eyes"); eyes != kNone && pose_.variants[eyes] != kNone) {
        const bool shut =
            std::ranges::count(kShutEyes, drawing_.slots[eyes].variants[pose_.variants[eyes]]) > 0;
        // Each character blinks at moments of their own.
        const long own = std::accumulate(symbol_.name.begin(), symbol_.name.end(), 0L) * 13;
        // For a symbol named "ab", `own` is (97 + 98) * 13 = 2535, so the eyes shut on frames 11
        // and 12, then on 78 and 79.
        if (!shut && (frame + own) % kBlinkEvery < kBlinkFrames) showVariant(eyes, "blink");
    }
    // Each entry lasts two frames and the row of 11 repeats after 22, so frames 8 and 30 both show
    // "oh".
    if (frame < speaksUntil_) showVariant(findSlot("mouth"), kSyllables[frame / 2 % std::ssize(kSyllables)]);
}

}  // namespace nolie

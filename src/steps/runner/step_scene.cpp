#include "steps/runner/step_scene.h"

#include <fmt/core.h>

#include "sound/cue_check.h"
#include "stage/puppet.h"

namespace nolie {
namespace {

bool isHitArea(const Node& node) { return node.name().starts_with("hit"); }

void forEachPuppet(const Node& node, const std::function<void(const Puppet&)>& visit) {
    if (const auto* puppet = dynamic_cast<const Puppet*>(&node)) visit(*puppet);
    for (const auto& child : node.children()) forEachPuppet(*child, visit);
}

/// Where a disarmed hit area waits, off the stage, so that no drop can find it.
constexpr float kAway = -500;

}  // namespace

StepScene::StepScene(StepRunner& runner, std::string_view layout, ScenePace pace)
    : scope(runner.stage()),
      runner_(runner),
      pace_(pace),
      view_(buildLayout(layout)),
      kept_(view_->children()),
      hand(clip("hand1")) {
    for (const auto& node : kept_) {
        if (!isHitArea(*node)) continue;
        node->ignoreTouch();
        node->setVisible(false);
    }
}

std::shared_ptr<Clip> StepScene::buildLayout(std::string_view layout) {
    for (const auto& [name, value] : runner_.plan().looks) scope.script().look(name, value);
    return scope.build(runner_.symbol(layout));
}

void StepScene::init() {
    scope.onFrame([this] { runFrame(); });
    scope.on(PointerAction::Press, *view_, [this](const PointerEvent& press) { onDown(press); });
}

void StepScene::removeListeners() {
    rhymesEnd();
    endGame_ = true;
    removed_ = true;
    heldForWords_.clear();
    scope.end();
}

void StepScene::playEffects(std::string_view cue) {
    if (endGame_) return;
    if (!isKnownCue(cue)) stage().fault(fmt::format("no sound has the cue \"{}\"", cue));
    runner_.playEffects(cue);
}

void StepScene::playEffects(std::initializer_list<std::string_view> cues) {
    for (const std::string_view name : cues) playEffects(name);
}

void StepScene::rhymesBegin() {
    rhymesPlaying_ = true;
    story().setMusicToLow();
}

void StepScene::rhymesEnd() {
    if (!std::exchange(rhymesPlaying_, false)) return;
    story().setMusicToNormal();
}

Clip& StepScene::add(std::string_view symbol, Point at) {
    const auto added = scope.build(runner_.symbol(symbol));
    added->setPosition(at);
    view_->add(added);
    kept_.push_back(added);
    return *added;
}

HintChannel& StepScene::channel(std::string_view bubble, const Current& current, Moods moods) {
    HintChannel& made =
        channels_.emplace_back(*this, clip(bubble), current, std::move(moods), pace_.patience);
    // The bubbles of a scene are instances of one symbol, and each channel answers for its own.
    scope.at(made.bubble().symbol().name, 3, [&made](Clip& shown) {
        if (&shown != &made.bubble()) return;
        shown.stop();
        if (!made.nextAction().empty()) made.actHint();  // channels that share a bubble take turns
    });
    return made;
}

GlowBlink& StepScene::glowBlink(GlowLook look) {
    return blinks_.emplace_back(std::move(look), [this](std::string_view cue) { playEffects(cue); });
}

StepScene::ClipScript StepScene::script(std::string_view symbol) { return {*this, runner_.symbol(symbol)}; }

StepScene::ClipScript& StepScene::ClipScript::add(int frame, Beat beat, bool endsClip) {
    const bool waitsForWords = endsClip || beat.isVoiced();
    scene_.scope.at(symbol_, frame, [&scene = scene_, action = std::move(beat), waitsForWords](Clip& clip) {
        if (waitsForWords && scene.story().wordsSound()) return scene.holdForWords(clip, action);
        action(scene, clip);
    });
    return *this;
}

void StepScene::holdForWords(Clip& clip, Beat beat) {
    heldForWords_.push_back({clip, clip.frame(), clip.playing(), std::move(beat)});
    clip.stop();
}

void StepScene::releaseHeldForWords() {
    while (!heldForWords_.empty() && !story().wordsSound()) {
        const HeldForWords held = std::move(heldForWords_.front());
        heldForWords_.pop_front();
        Clip* clip = held.clip.get();
        // Should the story have moved the clip on meanwhile, what it was to do there is past.
        if (!clip || !clip->isWithin(*view_) || clip->frame() != held.frame) continue;
        if (held.wasPlaying) clip->play();
        held.beat(*this, *clip);
    }
}

void StepScene::checkHand(const Condition& condition, std::string_view name) {
    for (const HandFrame frame : condition.handFrames()) {
        if (hand.pointsAtChild(frame, name)) continue;
        // One given at run time, such as a rider in a saddle, cannot be found yet: the hand points at
        // what holds it, or at nothing that the scene has now.
        if (stage().wasGiven(name) && !view_->find(name)) continue;
        const std::string over = hand.pointsAt(frame);
        stage().fault(fmt::format("the hand's frame {} points at \"{}\", but its row answers \"{}\"",
                                  frame.frame, over.empty() ? "nothing" : over, name));
    }
}

void StepScene::checkName(const std::string& name) {
    // Against what this step can show: a name that only another step has is as wrong as a misspelling.
    if (!namesInScene_) namesInScene_ = stage().library().namesWithin(view_->symbol().folder());
    if (namesInScene_->contains(name) || stage().wasGiven(name)) return;
    stage().fault(
        fmt::format("{} answers taps on \"{}\", which nothing in its step is called", view_->name(), name));
}

void StepScene::onTap(std::string name, Condition condition, Beat beat) {
    checkHand(condition, name);
    checkName(name);
    taps_.push_back({std::move(name), std::move(condition), std::move(beat)});
}

void StepScene::onAnyTap(const std::vector<std::string>& names, const Condition& condition,
                         const Beat& beat) {
    for (const std::string& name : names) onTap(name, condition, beat);
}

void StepScene::onTapWhileCarrying(std::string name, Condition condition, Beat beat) {
    checkHand(condition, name);
    checkName(name);
    tapsWhileCarrying_.push_back({std::move(name), std::move(condition), std::move(beat)});
}

void StepScene::hideCopy(std::string_view copy) {
    Node& carried = child(copy);
    if (&carried == dragObject_) return;
    carried.ignoreTouch();
    carried.setVisible(false);
}

void StepScene::onDrop(std::string copy, std::string_view target, Condition condition, Beat beat,
                       DropTest test) {
    checkHand(condition, target);
    hideCopy(copy);
    kept_.push_back(share(child(target)));
    drops_.push_back({std::move(copy), *kept_.back(), std::move(condition), std::move(beat), test});
}

void StepScene::carry(Carry row) {
    if (!hand.pointsAtChild(row.handFrame, row.to))
        checkHand(Condition::ofHand(always, row.handFrame), row.to);
    onTap(row.from, row.when, {row.picked, [this, row] { pick(row.copy, row.to, row.handFrame); }});
    onDrop(row.copy, row.to, hand.at(row.handFrame), row.dropped, row.test);
}

void StepScene::offerArea(HintChannel& asker, const std::string& key, const std::string& area,
                          HandFrame handFrame, Beat taken) {
    asker.whenReady(key, {hand.shows(handFrame), [this, area] { arm(child(area)); }});
    const Beat take = [this, &asker, area] {
        disarm(child(area));
        hand.hide();
        asker.reassure();
    };
    onTap(area, asker.asks(key) && hand.at(handFrame), {take, std::move(taken)});
}

void StepScene::onRub(std::string_view area, Condition condition, int moves, Beat beat) {
    onMove([this, rubbed = share(child(area)), condition, moves, beat,
            count = 0](const PointerEvent& move) mutable {
        if (!condition.holds() || !rubbed->bounds().contains(move.at) || ++count < moves) return;
        count = 0;
        disarm(*rubbed);
        beat(*this, *view_);
    });
}

void StepScene::onSwipe(std::string_view from, std::string_view to, Condition condition, Beat beat) {
    onMove(
        [this, start = share(child(from)), end = share(child(to)), condition, beat,
         begun = false](const PointerEvent& move) mutable {
            if (!move.held || !condition.holds()) {
                begun = false;
                return;
            }
            if (start->bounds().contains(move.at)) begun = true;
            if (!begun || !end->bounds().contains(move.at)) return;
            begun = false;
            beat(*this, *view_);
        },
        Presses::counted);
}

void StepScene::onStir(std::string_view area, Condition condition, Frames frames, Beat beat) {
    onMove([this, pot = share(child(area)), condition, frames, beat,
            count = 0](const PointerEvent& move) mutable {
        if (!move.held || !condition.holds() || !pot->bounds().contains(move.at)) return;
        if (++count < frames.count) return;
        count = 0;
        beat(*this, *view_);
    });
}

void StepScene::onMove(std::function<void(const PointerEvent&)> gesture, Presses presses, Moves moves) {
    auto counted = [this, gesture, moves, lastFrame = -1L](const PointerEvent& move) mutable {
        const bool fresh = std::exchange(lastFrame, stage().frame()) != stage().frame();
        if (fresh || moves == Moves::every) gesture(move);
    };
    if (presses == Presses::counted) scope.on(PointerAction::Press, *view_, counted);
    scope.on(PointerAction::Move, *view_, std::move(counted));
}

TakenFrom StepScene::takenFrom(Node& source) {
    TakenFrom taken;
    const auto note = [&taken](const Node& thing) {
        forEachPuppet(thing, [&taken](const Puppet& drawn) {
            if (drawn.showing()) taken.drawings.emplace_back(&drawn.symbol(), drawn.toStage().meanScale());
        });
    };
    // A hit area has no size of its own: only the drawings that it stands for, whose own copies keep theirs.
    if (isHitArea(source)) {
        for (const std::string& name : source.drawnAs()) {
            if (const Node* drawn = source.parent() ? source.parent()->find(name) : nullptr) note(*drawn);
        }
        return taken;
    }
    taken.box = source.bounds();
    note(source);
    return taken;
}

namespace {

/// A copy with a drawing of what was taken in it (the same character, alone or carried with others, or the
/// same tool) gives it the scale that it had; another picture of the thing takes its size, unless the two
/// are too unlike for that to mean anything (a button that stands for it). Whether it could.
bool matchSize(Node& copy, const TakenFrom& taken) {
    const Puppet* puppet = nullptr;
    float scale = 1;
    forEachPuppet(copy, [&](const Puppet& carried) {
        const auto same =
            std::ranges::find(taken.drawings, &carried.symbol(), &std::pair<const Symbol*, float>::first);
        if (!puppet && same != taken.drawings.end()) {
            puppet = &carried;
            scale = same->second;
        }
    });
    float ratio = 1;
    if (puppet) {
        ratio = scale / puppet->toStage().meanScale();
    } else {
        const Rect box = copy.bounds();
        if (box.empty() || taken.box.empty()) return false;
        ratio = std::sqrt(taken.box.width * taken.box.height / (box.width * box.height));
        constexpr float kUnlike = 2.5F;
        if (ratio > kUnlike || ratio < 1 / kUnlike) return false;
    }
    if (!std::isfinite(ratio) || ratio <= 0) return false;
    copy.setScale(copy.scaleX() * ratio, copy.scaleY() * ratio);
    return true;
}

/// The grip that a character's drawing marks (under the arms, or a hand held up to be taken); of several
/// carried together, that of the largest, who holds the others or stands in their middle.
std::optional<Point> markedGrip(const Node& node) {
    std::optional<Point> best;
    float largest = 0;
    const auto consider = [&](const Node& each, const auto& self) -> void {
        if (const auto* puppet = dynamic_cast<const Puppet*>(&each)) {
            const Rect box = puppet->bounds();
            const auto mark = puppet->markAt("grip");
            if (mark && box.width * box.height > largest) {
                largest = box.width * box.height;
                best = puppet->toStage() * *mark;
            }
        }
        for (const auto& child : each.children()) self(*child, self);
    };
    consider(node, consider);
    return best;
}

/// Where a hand holds it, from its origin: where its drawing says; else a tall one a little below the top
/// and anything else by its middle.
Point gripOf(const Node& node) {
    const Rect box = node.bounds();
    if (box.empty()) return {};
    const Point origin = node.toStage() * Point{};
    if (const auto grip = markedGrip(node)) return *grip - origin;
    constexpr float kTall = 1.2F;
    const float y = box.height > box.width * kTall ? box.y + box.height * 0.3F : box.centre().y;
    return Point{box.centre().x, y} - origin;
}

}  // namespace

std::optional<TakenFrom> StepScene::lookOfSource(std::string_view copy) const {
    // "Dfrisbee1" is the copy of "frisbee1"; a character just blanked still has her scale.
    if (!copy.starts_with('D')) return std::nullopt;
    Node* source = view_->find(copy.substr(1));
    if (!source) return std::nullopt;
    return takenFrom(*source);
}

Node& StepScene::pick(std::string_view copy, std::optional<TakenFrom> taken) {
    Node& picked = child(copy);
    if (picked.parent()) dragObject_ = &picked;
    picked.refreshLooks();  // it was built with the scene, and her hair may have changed since
    picked.ignoreTouch();
    picked.setVisible(true);
    // The first of these that says how big it was: what the scene names, what the press landed on, and
    // the thing that the copy is named after.
    for (const auto& look : {taken, pressed_, lookOfSource(copy)}) {
        if (look && matchSize(picked, *look)) break;
    }
    raiseCarried();
    scope.drag(picked, gripOf(picked));
    return picked;
}

Node& StepScene::pick(std::string_view copy, std::string_view target, HandFrame handFrame,
                      std::optional<TakenFrom> taken) {
    arm(child(target));
    hand.show(handFrame);
    return pick(copy, taken);
}

void StepScene::raiseCarried() {
    if (!dragObject_) return;
    dragObject_->raise();
    hand.raise();  // the hand still shows where it goes
}

void StepScene::removeDragObject() {
    if (!dragObject_) return;
    scope.stopDrag();
    std::exchange(dragObject_, nullptr)->setVisible(false);
}

void StepScene::arm(Node& area, std::optional<float> x) {
    if (x) {
        area.setX(*x);
    } else if (const auto home = homes_.find(&area); home != homes_.end() && area.x() == kAway) {
        area.setX(home->second);
    }
    area.touchAsWhole();
    area.setVisible(true);
}

void StepScene::disarm(Node& area) {
    if (area.x() != kAway) homes_[&area] = area.x();
    area.ignoreTouch();
    area.setVisible(false);
    area.setX(kAway);
}

void StepScene::resetHint(HintChannel& asker) {
    asker.serve();
    hand.hide();
}

Beat StepScene::answer(HintChannel& asker, Clip& actor, std::string label) {
    return {[this, &asker] { resetHint(asker); }, turns(actor, std::move(label))};
}

void StepScene::lift(HintChannel& asker, Clip& carried) {
    resetHint(asker);
    blank(carried);
}

void StepScene::happyPause(Clip& laughing, Beat then) {
    happyPause(laughing, std::move(then), pace_.happyPause);
}

void StepScene::happyPause(Clip& laughing, Beat then, Frames atLeast) {
    happyPause_.emplace(HappyPause{laughing, std::string(laughing.label()), std::move(then), atLeast.count});
}

void StepScene::after(Seconds wait, Beat beat) {
    scope.after(wait.value, [this, beat = std::move(beat)] { beat(*this, *view_); });
}

void StepScene::showLevelUp() { runner_.createLevelup(); }

void StepScene::switchTo(int subLevel) {
    runner_.state().currentLevel = subLevel;
    runner_.startLevel();
}

void StepScene::runFrame() {
    if (++orderWait_ == pace_.firstBeat.count) decideFirstAction();
    countHappyPause();
    if (endGame_) return;
    onEnter();
    raiseCarried();
    for (HintChannel& each : channels_) each.countBubbleDelay();
    for (HintChannel& each : channels_) each.stopLoopSounds();
    for (HintChannel& each : channels_) each.react();
    for (GlowBlink& each : blinks_) each.step();
    releaseHeldForWords();  // last, as the clips' own scripts come after this loop
}

void StepScene::countHappyPause() {
    if (!happyPause_ || --happyPause_->framesLeft > 0) return;
    Clip* laughing = happyPause_->laughing.get();
    const bool there = laughing && laughing->isWithin(*view_);
    if (there && laughing->label() != happyPause_->label) return;  // it goes on until the laugh shows again
    const HappyPause over = *happyPause_;
    happyPause_.reset();
    over.then(*this, there ? *laughing : *view_);
}

bool StepScene::serveDrop(const PointerEvent& press) {
    const auto drop = std::ranges::find_if(drops_, [&](const Drop& row) {
        if (row.copy != dragObject_->name() || !row.condition.holds()) return false;
        const Rect target = row.target.bounds();
        // Where the finger holds it, or, should the two have been lifted from the bottom edge, where it
        // touches: a spot down there is still reached.
        return row.test == DropTest::finger ? target.contains(press.at) || target.contains(press.touch)
                                            : !target.intersected(dragObject_->bounds()).empty();
    });
    if (drop == drops_.end()) return false;
    if (isHitArea(drop->target)) disarm(drop->target);
    Node& dropped = *dragObject_;
    removeDragObject();
    auto* droppedClip = dynamic_cast<Clip*>(&dropped);
    drop->beat(*this, droppedClip ? *droppedClip : *view_);
    return true;
}

void StepScene::serveTap(const std::vector<Tap>& rows, const PointerEvent& press) {
    auto* pressedClip = dynamic_cast<Clip*>(&press.target);
    Clip& pressed = pressedClip ? *pressedClip : *view_;
    const auto tap = std::ranges::find_if(
        rows, [&](const Tap& row) { return row.name == press.name() && row.condition.holds(); });
    if (tap != rows.end()) tap->beat(*this, pressed);
}

void StepScene::onDown(const PointerEvent& press) {
    if (endGame_ || holdsPresses()) return;
    // The press that completes a drop goes on to the taps, where the served request no longer holds.
    if (dragObject_ && !serveDrop(press)) {
        serveTap(tapsWhileCarrying_, press);
        if (dragObject_ && !endGame_) missedDrop(*dragObject_);
        return;
    }
    if (dragObject_ || endGame_) return;
    // What this press takes may be blanked before its copy is picked, so its look is noted first.
    if (&press.target != view_.get()) pressed_ = takenFrom(press.target);
    serveTap(taps_, press);
    pressed_.reset();
}

}  // namespace nolie

#include "steps/runner/step_scene.h"

namespace nolie {
namespace {

bool isHitArea(const Node& node) { return node.name().starts_with("hit"); }
bool isDragCopy(const Node& node) { return node.name().starts_with('D'); }

}  // namespace

StepScene::StepScene(StepRunner& runner, std::string_view layout, ScenePace pace)
    : scope(runner.stage()),
      runner_(runner),
      pace_(pace),
      view_(buildLayout(layout)),
      kept_(view_->children()),
      hand(clip("hand1")) {
    for (const auto& node : kept_) {
        if (!isHitArea(*node) && !isDragCopy(*node)) continue;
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
    endGame_ = true;
    scope.end();
}

void StepScene::playEffects(std::string_view cue) {
    if (!endGame_) runner_.playEffects(cue);
}

void StepScene::playEffects(std::initializer_list<std::string_view> cues) {
    for (const std::string_view name : cues) playEffects(name);
}

Clip& StepScene::add(std::string_view symbol, Point at) {
    const auto added = scope.build(runner_.symbol(symbol));
    added->setPosition(at);
    view_->add(added);
    kept_.push_back(added);
    return *added;
}

HintChannel& StepScene::channel(std::string_view bubble, Clip*& current, Moods moods) {
    HintChannel& made =
        channels_.emplace_back(*this, clip(bubble), current, std::move(moods), pace_.patience);
    // The bubbles of a scene are instances of one symbol, and each channel answers for its own.
    scope.at(made.bubble().symbol().name, 3, [&made](Clip& shown) {
        if (&shown != &made.bubble()) return;
        shown.stop();
        made.actHint();
    });
    return made;
}

StepScene::ClipScript StepScene::script(std::string_view symbol) { return {*this, runner_.symbol(symbol)}; }

StepScene::ClipScript& StepScene::ClipScript::add(int frame, Beat beat) {
    scene_.scope.at(symbol_, frame,
                    [&scene = scene_, action = std::move(beat)](Clip& clip) { action(scene, clip); });
    return *this;
}

void StepScene::onTap(std::string name, Condition condition, Beat beat) {
    taps_.push_back({std::move(name), std::move(condition), std::move(beat)});
}

void StepScene::onAnyTap(const std::vector<std::string>& names, const Condition& condition,
                         const Beat& beat) {
    for (const std::string& name : names) onTap(name, condition, beat);
}

void StepScene::onDrop(std::string copy, std::string_view target, Condition condition, Beat beat) {
    kept_.push_back(share(child(target)));
    drops_.push_back({std::move(copy), *kept_.back(), std::move(condition), std::move(beat)});
}

void StepScene::offerArea(HintChannel& asker, const std::string& key, const std::string& area, int handFrame,
                          Beat taken) {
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

void StepScene::onMove(std::function<void(const PointerEvent&)> gesture) {
    scope.on(PointerAction::Move, *view_, [this, gesture, lastFrame = -1L](const PointerEvent& move) mutable {
        if (std::exchange(lastFrame, stage().frame()) != stage().frame()) gesture(move);
    });
}

Node& StepScene::pick(std::string_view copy) {
    Node& picked = child(copy);
    if (picked.parent()) dragObject_ = &picked;
    picked.refreshLooks();  // it was built with the scene, and her hair may have changed since
    picked.setVisible(true);
    picked.raise();
    scope.drag(picked);
    return picked;
}

Node& StepScene::pick(std::string_view copy, std::string_view target, int handFrame) {
    arm(child(target));
    hand.show(handFrame);
    return pick(copy);
}

void StepScene::removeDragObject() {
    if (!dragObject_) return;
    scope.stopDrag();
    std::exchange(dragObject_, nullptr)->setVisible(false);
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
    happyPause_.emplace(HappyPause{laughing, laughing.label(), std::move(then), pace_.happyPause});
}

void StepScene::showLevelUp() { runner_.createLevelup(); }

void StepScene::switchTo(int subLevel) {
    runner_.state().currentLevel = subLevel;
    runner_.startLevel();
}

void StepScene::runFrame() {
    if (++orderWait_ == pace_.firstBeat) decideFirstAction();
    countHappyPause();
    if (endGame_) return;
    onEnter();
    for (HintChannel& each : channels_) each.countBubbleDelay();
    for (HintChannel& each : channels_) each.stopLoopSounds();
    for (HintChannel& each : channels_) each.react();
}

void StepScene::countHappyPause() {
    if (!happyPause_ || --happyPause_->framesLeft > 0) return;
    const HappyPause over = *happyPause_;
    happyPause_.reset();
    if (over.laughing.shows(over.label)) over.then(*this, over.laughing);
}

void StepScene::onDown(const PointerEvent& press) {
    auto* pressedClip = dynamic_cast<Clip*>(&press.target);
    Clip& pressed = pressedClip ? *pressedClip : *view_;

    if (dragObject_) {
        const auto drop = std::ranges::find_if(drops_, [&](const Drop& row) {
            return row.copy == dragObject_->name() && row.condition.holds() &&
                   row.target.bounds().contains(press.at);
        });
        if (drop == drops_.end()) return;
        if (isHitArea(drop->target)) disarm(drop->target);
        Node& dropped = *dragObject_;
        removeDragObject();
        auto* droppedClip = dynamic_cast<Clip*>(&dropped);
        drop->beat(*this, droppedClip ? *droppedClip : *view_);
    }
    if (dragObject_ || endGame_) return;
    const auto tap = std::ranges::find_if(
        taps_, [&](const Tap& row) { return row.name == press.name() && row.condition.holds(); });
    if (tap != taps_.end()) tap->beat(*this, pressed);
}

}  // namespace nolie

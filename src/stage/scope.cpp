/*
 * Passes what a scope begins on to the stage's lists, each entry with the scope's shared `alive_`
 * flag, so `end` can cancel them all by turning one flag false. Scripts go another way: the clips
 * share them.
 */
#include "stage/scope.h"

#include <fmt/core.h>

#include "stage/stage.h"

namespace nolie {

void Scope::end() {
    *alive_ = false;
    // Entries begun earlier keep the old flag, so a new one makes the scope usable again without
    // reviving them.
    alive_ = std::make_shared<bool>(true);
    // Clips may still hold the script, so letting go of it here wouldn't silence it.
    if (script_) script_->end();
    script_.reset();
}

void Scope::on(PointerAction action, Node& node, PointerHandler handler) {
    stage_.pointer().listen(alive_, action, node, std::move(handler));
}

void Scope::onFrame(std::function<void()> loop) { stage_.loops_.add(alive_, std::move(loop)); }

void Scope::after(float seconds, std::function<void()> action) {
    stage_.timers_.add(alive_, {stage_.now() + durationOf(seconds), {}, std::move(action)});
}

void Scope::every(float seconds, std::function<void()> action) {
    // The first run comes after one full period.
    stage_.timers_.add(alive_, {stage_.now() + durationOf(seconds), durationOf(seconds), std::move(action)});
}

Tween& Scope::tween(Node& node, float seconds) {
    return stage_.tweens_.add(alive_, Tween(node, stage_.now(), seconds));
}

void Scope::drag(Node& node, Point grip) { stage_.pointer().startDrag(alive_, node, grip); }

void Scope::stopDrag() { stage_.pointer().stopDrag(alive_); }

Script& Scope::script() {
    if (!script_) script_ = std::make_shared<Script>();
    return *script_;
}

void Scope::at(std::string_view clip, int frame, FrameAction action) {
    const Symbol* symbol = stage_.library().find(clip);
    const Timeline* timeline = symbol ? std::get_if<Timeline>(&symbol->body) : nullptr;
    // Frames count from 1 up to and including the last.
    if (!timeline || frame < 1 || frame > timeline->frames) {
        return stage_.fault(fmt::format("there is no clip {} with a frame {} to script", clip, frame));
    }
    script().at(*symbol, frame, std::move(action));
}

std::shared_ptr<Clip> Scope::build(std::string_view symbol) {
    // Creates the script before the clip takes it, so actions added later through `at` reach this
    // clip too.
    script();
    return stage_.build(symbol, script_);
}

}  // namespace nolie

/*
 * Moves a clip through its timeline. A frame change, whether from advance or from goTo, ends in
 * enter, which makes and retires the children of the layers and queues the frame's script. goTo
 * also runs what was queued before it returns, while advance leaves that to others. An entry
 * number ties a queued script to the visit that queued it.
 */
#include "stage/clip.h"

#include <fmt/core.h>

#include "stage/stage.h"

namespace nolie {

Clip::Clip(Stage& stage, const Symbol& symbol, std::shared_ptr<const Script> script)
    : Node(stage),
      symbol_(symbol),
      timeline_(std::get<Timeline>(symbol.body)),
      script_(std::move(script)),
      layers_(timeline_.layers.size()),
      playing_(!timeline_.stopped) {}

std::string_view Clip::label() const {
    // Needs the labels sorted by frame. With labels at 1 and 10, frame 7 finds the one at 10 and
    // steps back to the one at 1.
    const auto next = std::ranges::upper_bound(timeline_.labels, frame_, {}, &Label::frame);
    return next == timeline_.labels.begin() ? std::string_view{} : (next - 1)->name;
}

bool Clip::shows(std::string_view label) const {
    if (!hasLabel(label)) stage().fault(fmt::format("{} has no label \"{}\" to show", symbol_.name, label));
    return this->label() == label;
}

bool Clip::hasLabel(std::string_view label) const {
    return std::ranges::find(timeline_.labels, label, &Label::name) != timeline_.labels.end();
}

Clip& Clip::holder() const {
    if (auto* found = dynamic_cast<Clip*>(parent())) return *found;
    return stage().standIn(fmt::format("{} has no holder", symbol_.name));
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(timeline_.labels, label, &Label::name);
    if (found != timeline_.labels.end()) return found->frame;
    stage().fault(fmt::format("{} has no label \"{}\"", symbol_.name, label));
    return std::nullopt;
}

std::optional<int> Clip::checked(int frame) const {
    if (frame >= 1 && frame <= frameCount()) return frame;
    stage().fault(fmt::format("{} has no frame {}", symbol_.name, frame));
    return std::nullopt;
}

void Clip::advance() {
    // Wraps round: of 5 frames, 4 leads to 4 % 5 + 1 = 5, and 5 to 1. A clip of one frame is not
    // entered again, so its script does not repeat.
    if (playing_ && frameCount() > 1) enter(frame_ % frameCount() + 1);
}

void Clip::goTo(std::optional<int> frame, bool play) {
    if (!frame) return;
    // Set before the test for the same frame, so that show and playFrom stop or start a clip that
    // is already there.
    playing_ = play;
    if (*frame == frame_) return;

    const auto self = shared_from_this();  // a script may drop the last other hold on it
    Puppet* before = puppet();             // if dropped, it still lives to the end of the frame
    // Marks the end of the queue before entering, so that runScripts can tell the scripts this
    // move adds from those already waiting.
    const std::size_t queued = stage().queuedScripts();
    enter(*frame);
    if (Puppet* after = puppet(); before && after && after != before) after->continueFrom(*before);
    stage().runScripts(queued, *this);
}

void Clip::enter(int frame) {
    frame_ = frame;
    ++entries_;
    bool added = false;
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        const Layer& layer = timeline_.layers[index];
        const bool shown = frame >= layer.first && frame <= layer.last;
        if (shown && !layers_[index]) {
            addLayer(index);
            added = true;
        } else if (!shown && layers_[index]) {
            // Code may have moved the child to another parent, and then it is not taken from
            // there.
            if (layers_[index]->parent() == this) layers_[index]->remove();
            stage().retire(std::move(layers_[index]));
        }
    }
    // Masks need a second pass, as the layer that serves as a mask may come later in the timeline
    // and not exist until the first pass is done.
    for (std::size_t index = 0; added && index < layers_.size(); ++index) {
        const std::string& mask = timeline_.layers[index].mask;
        if (layers_[index] && !mask.empty()) layers_[index]->setMask(find(mask));
    }
    if (script_ && script_->actionsAt(symbol_, frame)) stage().queueScript(share(*this), entries_);
}

void Clip::addLayer(std::size_t index) {
    const Layer& layer = timeline_.layers[index];
    layers_[index] = stage().instantiate(stage().library().table().symbols[layer.symbol], script_, &layer);

    // It goes beneath the later layers, and beneath whatever code has added.
    const auto earlier = std::span(layers_).first(index);
    // Walks down from the top to just above the highest child of an earlier layer. With children
    // A, C and X, where A is layer 0, C is layer 2 and X was added by code, layer 1 goes to place
    // 1. Without an earlier layer it goes to 0.
    const auto& siblings = children();
    std::size_t place = siblings.size();
    while (place > 0 && std::ranges::find(earlier, siblings[place - 1]) == earlier.end()) --place;
    add(layers_[index], place);
}

void Clip::runScript(unsigned entry) {
    if (entry != entries_) return;
    // The copy keeps the script, and so the list of actions, alive even if an action drops the
    // clip.
    const auto script = script_;
    if (const auto* actions = script->actionsAt(symbol_, frame_)) {
        for (const FrameAction& action : *actions) action(*this);
    }
}

}  // namespace nolie

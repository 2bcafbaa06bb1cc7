#pragma once

#include "stage/node.h"
#include "stage/script.h"

namespace nolie {

/// A timeline: numbered frames from 1, labels, and children that come and go with the frames.
///
/// Going to a frame is immediate: when the call returns, the frame's children exist at every depth, and
/// their first-frame scripts and the frame's own have run. Going to the frame already shown rebuilds
/// nothing. A child that spans the old frame and the new one is kept as it is.
class Clip : public Node {
public:
    /// Use `Stage::build`.
    Clip(Stage& stage, const Symbol& symbol, std::shared_ptr<const Script> script);

    const Symbol& symbol() const { return symbol_; }
    int frame() const { return frame_; }
    int frameCount() const { return timeline_.frames; }
    bool playing() const { return playing_; }
    /// The nearest label at or before the playhead; empty if there is none.
    std::string_view label() const;
    /// A label that the clip does not have is a fault.
    bool shows(std::string_view label) const;
    bool hasLabel(std::string_view label) const;

    /// Goes there and stops. An unknown label or frame is a fault, and leaves the clip as it is.
    void show(std::string_view label) { goTo(frameOf(label), false); }
    void show(int frame) { goTo(checked(frame), false); }
    /// Goes there and plays on.
    void playFrom(std::string_view label) { goTo(frameOf(label), true); }
    void playFrom(int frame) { goTo(checked(frame), true); }
    /// One frame on or back, stopping there and at the ends.
    void nextFrame() { goTo(std::min(frame_ + 1, frameCount()), false); }
    void prevFrame() { goTo(std::max(frame_ - 1, 1), false); }

    void play() { playing_ = true; }
    /// Its children play on.
    void stop() { playing_ = false; }
    /// The clip whose frame shows this one.
    Clip& holder() const;

private:
    friend class Stage;

    void advance() override;
    std::optional<int> frameOf(std::string_view label) const;
    std::optional<int> checked(int frame) const;
    void goTo(std::optional<int> frame, bool play);
    /// Builds the frame's children and queues the scripts that are due.
    void enter(int frame);
    void addLayer(std::size_t index);
    void runScript(unsigned entry);

    const Symbol& symbol_;
    const Timeline& timeline_;
    std::shared_ptr<const Script> script_;
    std::vector<std::shared_ptr<Node>> layers_;  ///< by timeline layer; null while it is not shown
    int frame_ = 0;
    unsigned entries_ = 0;  ///< a queued script is dropped if the clip has moved on since
    bool playing_;
};

}  // namespace nolie

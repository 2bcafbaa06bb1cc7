/*
 * Photographs a playthrough when it asks for something, halfway through a named pose, and when 45
 * frames have gone by without a picture. All three ways end in shoot, which restarts that wait and
 * numbers the file. afterFrame has to run after each played frame, or the middle of a pose can be
 * missed.
 */
#include "autoplay/photographer.h"

#include <fmt/core.h>

#include "common/png.h"

namespace nolie {
namespace {

constexpr int kShortestBeat = 8;
/// Walks, tweens and the finale have no pose to go by.
constexpr long kLongestGap = 45;

}  // namespace

Photographer::Photographer(Playthrough& playthrough, GlCanvas& canvas, std::filesystem::path folder)
    : playthrough_(playthrough), canvas_(canvas), folder_(std::move(folder)) {
    playthrough.onAsked = [this](const std::string& asked) { shoot(asked); };
}

void Photographer::afterFrame() {
    // The old place is compared with the new one, and a change lets the same beats be shot again.
    if (std::exchange(place_, playthrough_.place()) != place_) shotBeats_.clear();

    std::string beat;
    if (Node* scene = playthrough_.scene()) {
        forEachShowing(*scene, [&](Node& node) {
            // A beat is a pose with a name, since the story scripts it.
            const auto* clip = dynamic_cast<const Clip*>(&node);
            if (!clip || clip->frameCount() < kShortestBeat || clip->frame() != clip->frameCount() / 2)
                return;
            const bool isPose = clip->parent() == scene || clip->parent()->parent() == scene;
            const Symbol& symbol = clip->symbol();
            if (!isPose || symbol.name.find('#') != std::string::npos || !symbol.name.starts_with("step"))
                return;
            // A looping pose is shot once per place. If two reach their middle on one frame, both
            // count as shot, and the picture is named after the later.
            if (shotBeats_.insert(&symbol).second) beat = symbol.shortName();
        });
    }
    if (!beat.empty()) return shoot(beat);
    if (playthrough_.game().stage().frame() - lastShot_ >= kLongestGap) shoot("meanwhile");
}

void Photographer::shoot(const std::string& what) {
    const Stage& stage = playthrough_.game().stage();
    lastShot_ = stage.frame();
    canvas_.beginOffscreen(1200, 720);
    stage.paint(canvas_);
    std::string name = fmt::format("{:03}-{}-{}.png", ++count_, playthrough_.place(), what);
    std::ranges::replace(name, ' ', '_');
    writePng(folder_ / name, canvas_.snapshot());
}

}  // namespace nolie

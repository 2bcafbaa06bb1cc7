#include "autoplay/carry_check.h"

#include <fmt/core.h>

#include <cmath>

#include "stage/puppet.h"

namespace nolie {
namespace {

/// A carried thing a quarter bigger or smaller than it stood is seen to grow or shrink.
constexpr float kSameSize = 1.3F;

void forEachPuppet(const Node& node, const std::function<void(const Puppet&)>& visit) {
    if (const auto* puppet = dynamic_cast<const Puppet*>(&node)) visit(*puppet);
    for (const auto& child : node.children()) forEachPuppet(*child, visit);
}

}  // namespace

TakenLook lookOf(Node& thing) {
    TakenLook look{thing.name(), thing.bounds(), {}};
    forEachPuppet(thing, [&look](const Puppet& puppet) {
        if (puppet.showing()) look.puppets.emplace_back(&puppet.symbol(), puppet.toStage().meanScale());
    });
    return look;
}

std::string troubleWithCarry(const Node& copy, const std::optional<TakenLook>& taken) {
    const Rect held = copy.bounds();
    const Rect seen = kStage.grown(1);
    if (!held.empty() && !(seen.contains({held.x, held.y}) && seen.contains({held.right(), held.bottom()}))) {
        return fmt::format(
            "\"{}\" is carried cut by the edge of the screen, {:.0f} by {:.0f} at ({:.0f}, {:.0f})",
            copy.name(), held.width, held.height, held.x, held.y);
    }
    if (!taken) return {};
    // Only the same character, or the copy of the very thing taken, has a size to compare: what is taken
    // from somebody (her crown, the baby in her arms) is smaller than she is.
    std::optional<float> ratio;
    forEachPuppet(copy, [&](const Puppet& carried) {
        const auto same =
            std::ranges::find(taken->puppets, &carried.symbol(), &std::pair<const Symbol*, float>::first);
        if (!ratio && same != taken->puppets.end()) ratio = carried.toStage().meanScale() / same->second;
    });
    // Of another picture of the thing, only one of its shape: a book's spine on the shelf is not its cover.
    const auto shape = [](const Rect& box) { return box.width / box.height; };
    const bool alike = !held.empty() && !taken->box.empty() &&
                       std::abs(std::log(shape(held) / shape(taken->box))) < std::log(kSameSize);
    if (!ratio && copy.name() == "D" + taken->name && alike) {
        ratio = std::sqrt(held.width * held.height / (taken->box.width * taken->box.height));
    }
    if (!ratio || (*ratio <= kSameSize && *ratio >= 1 / kSameSize)) return {};
    return fmt::format("\"{}\" is carried at {:.0f} % of the size of \"{}\" as it stood", copy.name(),
                       *ratio * 100, taken->name);
}

}  // namespace nolie

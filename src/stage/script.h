#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stage/symbols.h"

namespace nolie {

class Clip;

/// What a clip does on entering a frame. It is given that clip.
using FrameAction = std::function<void(Clip&)>;

/// The code that goes with a tree of clips: their frame scripts, and the looks that their poses ask for.
/// Every clip built for that tree, now or later, uses it.
class Script {
public:
    /// Actions for one frame run in the order in which they were added.
    void at(const Symbol& clip, int frame, FrameAction action) {
        actions_[{&clip, frame}].push_back(std::move(action));
    }

    /// Answers `$name` in a pose, with a slot's variant or a symbol's name, when that pose begins.
    void look(std::string name, std::function<std::string()> value) {
        looks_[std::move(name)] = std::move(value);
    }

    /// From now on it does nothing, since its owner is going.
    void end() { ended_ = true; }

    const std::vector<FrameAction>* actionsAt(const Symbol& clip, int frame) const {
        const auto found = actions_.find({&clip, frame});
        return ended_ || found == actions_.end() ? nullptr : &found->second;
    }

    /// Whether somebody has told it what `$name` stands for; once it has ended, every name is known.
    bool knowsLook(std::string_view name) const { return ended_ || looks_.contains(name); }

    /// Empty if nobody has told it.
    std::string lookOf(std::string_view name) const {
        const auto found = looks_.find(name);
        return ended_ || found == looks_.end() ? "" : found->second();
    }

private:
    std::map<std::pair<const Symbol*, int>, std::vector<FrameAction>> actions_;
    std::map<std::string, std::function<std::string()>, std::less<>> looks_;
    bool ended_ = false;
};

}  // namespace nolie

#include "stage/stage.h"

#include <fmt/core.h>

#include "platform/log.h"

namespace nolie {
namespace {

/// A longer gap is a stall, and the rest of it is forgotten.
constexpr Duration kLongestStep = 2 * Stage::kFrameTime;
/// Past so many bytes of textures, what nothing shows goes at the end of a frame even unasked, as the
/// shots of a film come one after another; and again once so many more have come.
constexpr std::size_t kTextureBudget = std::size_t{64} << 20;
constexpr std::size_t kTextureSlack = std::size_t{8} << 20;

}  // namespace

Stage::Stage(Library& library, Random& random) : library_(library), random_(random), root_(make<Node>()) {
    root_->setName("stage");
}

Stage::~Stage() { sweepEnded(); }

std::shared_ptr<Clip> Stage::build(std::string_view symbol, std::shared_ptr<const Script> script) {
    if (auto clip = std::dynamic_pointer_cast<Clip>(make(symbol, std::move(script)))) return clip;
    return share(standIn(fmt::format("{} is a drawing, not a clip", symbol)));
}

std::shared_ptr<Node> Stage::make(std::string_view symbol, std::shared_ptr<const Script> script) {
    const Symbol* found = library_.find(symbol);
    if (!found) return share(standIn(fmt::format("there is no symbol {}", symbol)));
    return make(*found, std::move(script));
}

std::shared_ptr<Node> Stage::make(const Symbol& symbol, std::shared_ptr<const Script> script) {
    const std::size_t queued = queuedScripts();
    auto node = instantiate(symbol, script, nullptr);
    node->setName(std::string(symbol.shortName()));
    try {
        const bool releaseFirst = releaseBeforeBuilding_ && library_.uploadedBytes() > heldWhileBuilding_;
        if (releaseFirst) releaseBeforeBuilding_ = false;
        // Set aside rather than freed: the rest of the next scene, made after this, may show them again.
        readTextures(releaseFirst ? Release::setAside : Release::nothing);
    } catch (const AssetError&) {
        due_.resize(queued);  // what cannot be shown runs nothing
        throw;
    }
    if (library_.draws()) {
        // What it shows later, in another frame or pose, is unpacked meanwhile.
        library_.readAhead(symbol);
        if (madeSinceRelease_.size() >= 64)
            std::erase_if(madeSinceRelease_, [](const auto& made) { return made.expired(); });
        madeSinceRelease_.push_back(node);
    }
    runScripts(queued, *node);
    return node;
}

std::shared_ptr<Node> Stage::instantiate(const Symbol& symbol, const std::shared_ptr<const Script>& script,
                                         const Layer* layer) {
    const auto born = [&](auto node) {
        node->bornOn_ = frame_;
        if (layer) node->takePlace(*layer);
        return node;
    };
    if (const auto* drawing = std::get_if<Drawing>(&symbol.body)) {
        if (library_.draws()) library_.notePages(*drawing, wanted_);
        const auto puppet = born(make<Puppet>(symbol, script));
        puppet->dress();
        return puppet;
    }
    const auto clip = born(make<Clip>(symbol, script));
    clip->enter(1);
    return clip;
}

Clip& Stage::standIn(std::string what) {
    // It lives as long as the stage, since the caller may keep the reference.
    auto& clip = standIns_[what];
    if (!clip) clip = std::static_pointer_cast<Clip>(instantiate(nothing_, nullptr, nullptr));
    fault(std::move(what));
    return *clip;
}

Stage::Holdings Stage::holdings() const {
    const std::function<std::size_t(const Node&)> count = [&count](const Node& node) {
        std::size_t nodes = 1;
        for (const auto& child : node.children()) nodes += count(*child);
        return nodes;
    };
    return {count(*root_), loops_.liveCount(), timers_.liveCount(), tweens_.liveCount(),
            pointer_.listeners_.liveCount()};
}

void Stage::giveName(Node& node, std::string name) {
    givenNames_.insert(name);
    node.setName(std::move(name));
}

void Stage::fault(std::string what) {
    const auto [known, isNew] = faults_.insert(std::move(what));
    if (isNew) logLine(*known);
}

Node& Stage::targetAt(Point at) const {
    Node* target = root_->hit(at, at).target;
    return target ? *target : *root_;
}

void Stage::update(Duration elapsed) {
    const Duration until = now_ + std::clamp(elapsed, Duration::zero(), kLongestStep);
    while (now_ < until) {
        const Duration nextFrame = (frame_ + 1) * kFrameTime;
        now_ = std::min(until, nextFrame);
        const Duration intoFrame = now_ - frame_ * kFrameTime;
        frameFraction_ = std::min(0.999F, static_cast<float>(intoFrame.count()) / kFrameTime.count());
        // Apart, so that the frame comes whatever its timers do.
        guard([&] { runTimersAndTweens(); });
        if (now_ == nextFrame) guard([&] { runFrame(); });
    }
}

void Stage::paint(Canvas& canvas) const {
    // What has been made since the last frame, such as what a slot was told to wear, is read here.
    guard([&] {
        readTextures(Release::nothing);
        root_->paint(canvas, {}, {});
    });
}

void Stage::guard(const std::function<void()>& work) const {
    try {
        work();
    } catch (const AssetError& error) {
        if (!onDamaged_) throw;
        onDamaged_(error);
    }
}

void Stage::runFrames(int count) {
    for (int done = 0; done < count; ++done) update(kFrameTime);
}

void Stage::runFrame() {
    ++frame_;
    frameFraction_ = 0;
    root_->advanceTree();
    loops_.visit([](const auto& loop) {
        loop();
        return true;
    });
    runScripts(0, *root_);
    sweep();
    pointer_.keepCarriedInSight();
}

void Stage::runScripts(std::size_t from, const Node& tree) {
    // A script that shows another frame queues and runs that frame's scripts beyond `end`.
    for (std::size_t index = from, end = due_.size(); index < end; ++index) {
        const DueScript due = due_[index];
        if (due.clip->isWithin(tree)) due.clip->runScript(due.entry);
    }
    due_.resize(from);
}

void Stage::runTimersAndTweens() {
    tweens_.visit([this](Tween& tween) { return tween.update(now_); });
    timers_.visit([this](Timer& timer) {
        if (now_ < timer.due) return true;
        // Before the action, which may throw: a timer that is due once is never due again.
        timer.due = timer.period ? timer.due + *timer.period : Duration::max();
        timer.action();
        return timer.period.has_value();
    });
}

void Stage::freeRetired() {
    // What is freed here may retire more.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

void Stage::sweepEnded() {
    freeRetired();
    loops_.sweep();
    timers_.sweep();
    tweens_.sweep();
    pointer_.listeners_.sweep();
}

void Stage::sweep() {
    sweepEnded();
    const std::size_t held = library_.uploadedBytes();
    const bool overBudget = held > kTextureBudget && held > heldAfterRelease_ + kTextureSlack;
    releaseBeforeBuilding_ = false;
    readTextures(std::exchange(releaseTextures_, false) || overBudget ? Release::freed : Release::nothing);
}

void Stage::readTextures(Release release) const {
    if (!library_.draws()) return;
    // Taken first: a page that cannot be read is not tried again at the end of every frame.
    std::vector<bool> wanted = std::exchange(wanted_, {});
    if (release != Release::nothing) {
        notePagesShown(*root_, wanted);
        // What is read ahead for what has gone goes too; what has just been made may not be on the stage yet.
        std::vector<bool> ahead;
        notePagesWithin(*root_, ahead);
        for (const auto& made : std::exchange(madeSinceRelease_, {})) {
            if (const auto node = made.lock()) notePagesWithin(*node, ahead);
        }
        if (!folderAhead_.empty()) library_.notePagesInFolder(folderAhead_, ahead);
        library_.keepReadAheadOnly(ahead);
    }
    if (release == Release::setAside) library_.setAside(wanted);
    if (release == Release::freed) library_.keepOnly(wanted, idleTexturesKept_, recentTexturesKept_);
    library_.load(wanted);
    if (release != Release::nothing) heldAfterRelease_ = library_.uploadedBytes();
}

void Stage::notePagesShown(const Node& tree, std::vector<bool>& pages) const {
    if (const auto* puppet = dynamic_cast<const Puppet*>(&tree)) library_.notePages(puppet->drawing_, pages);
    for (const auto& child : tree.children()) notePagesShown(*child, pages);
}

void Stage::readAheadFolder(std::string folder) {
    if (!library_.draws()) return;
    // What was read ahead for the last folder goes at the next release.
    folderAhead_ = std::move(folder);
    library_.readAheadFolder(folderAhead_);
}

void Stage::notePagesWithin(const Node& tree, std::vector<bool>& pages) const {
    if (const auto* clip = dynamic_cast<const Clip*>(&tree)) library_.notePagesWithin(clip->symbol(), pages);
    if (const auto* puppet = dynamic_cast<const Puppet*>(&tree))
        library_.notePagesWithin(puppet->symbol(), pages);
    for (const auto& child : tree.children()) notePagesWithin(*child, pages);
}

}  // namespace nolie

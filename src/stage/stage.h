#pragma once

#include <set>

#include "stage/archive.h"
#include "stage/clip.h"
#include "stage/pointer.h"
#include "stage/puppet.h"
#include "stage/random.h"

namespace nolie {

struct Painting;

/// The display tree and its time. It knows no window and no clock: time and input are handed in.
///
/// One story frame moves every playhead, runs the frame loops, then runs the scripts of the frames just
/// entered. Input, timers and tween completions come between frames.
class Stage {
public:
    static constexpr int kFramesPerSecond = 20;
    static constexpr Duration kFrameTime{1'000'000 / kFramesPerSecond};

    /// Both must outlive the stage, and the stage must outlive its nodes and scopes.
    Stage(Library& library, Random& random);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Node& root() const { return *root_; }
    Library& library() const { return library_; }
    Random& random() const { return random_; }
    Pointer& pointer() { return pointer_; }

    /// A new instance of a clip or layout by its full name, named after the symbol and not yet added
    /// anywhere. The textures of what it shows are read now, and it throws AssetError if they cannot be;
    /// what it can show later is unpacked meanwhile, and uploaded at the end of the frame that shows it,
    /// where a page that cannot be read throws.
    std::shared_ptr<Clip> build(std::string_view symbol, std::shared_ptr<const Script> script = nullptr);
    /// The same for a symbol of any kind.
    std::shared_ptr<Node> make(std::string_view symbol, std::shared_ptr<const Script> script = nullptr);
    std::shared_ptr<Node> make(const Symbol& symbol, std::shared_ptr<const Script> script = nullptr);
    /// A new container, shape or number field.
    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> make(Arguments&&... arguments) {
        return std::make_shared<Kind>(*this, std::forward<Arguments>(arguments)...);
    }

    /// A node that shows the painting as it grows, in the node's own coordinates. It may be masked, and it
    /// may outlive the painting's other viewers.
    std::shared_ptr<Node> makePainting(std::shared_ptr<const Painting> painting);

    /// Lets time pass, running the story frames that fall in it. After a stall it does not catch up.
    void update(Duration elapsed);
    /// Lets the time of so many story frames pass.
    void runFrames(int count = 1);
    Duration now() const { return now_; }
    long frame() const { return frame_; }
    /// How much of the present frame's time has passed, from 0 up to 1.
    float frameFraction() const { return frameFraction_; }
    void killAllTweens() { tweens_.finishAll(); }

    /// A picture that cannot be read leaves this one unfinished, and goes to the listener below.
    void paint(Canvas& canvas) const;
    /// What a press there would be reported on; the root if on nothing else.
    Node& targetAt(Point at) const;

    /// Keeps something alive to the end of the frame: a scene, say, that is still inside its own handler.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
    /// Frees now what has been retired. Not from inside a handler.
    void freeRetired();
    /// At the end of the frame, when the retired are gone, frees the textures of what nothing on the
    /// stage shows, and reads those of what it does.
    void releaseTexturesAfterFrame() { releaseTextures_ = true; }
    /// A screen or scene has gone and the next is about to be built: what nothing on the stage shows goes at
    /// the end of the frame, when the next has been built and may show some of it again. Once more than
    /// `setHeldWhileBuilding` is held, the next `make` frees it first instead, so that two large scenes are
    /// never held at once. What both show stays.
    void releaseTexturesBeforeBuilding() { releaseBeforeBuilding_ = releaseTextures_ = true; }
    void setHeldWhileBuilding(std::size_t bytes) { heldWhileBuilding_ = bytes; }
    /// What nothing shows is freed, the one shown longest ago first, only until no more than `upTo` is
    /// held, or only `recent` of what nothing shows is left, so that the bubbles, the hand and the
    /// sparkles that come and go are not read each time, even beside a scene larger than `upTo`. It
    /// stays well under the ceiling of reading ahead, which counts what is uploaded.
    void setIdleTexturesKept(std::size_t upTo, std::size_t recent = 0) {
        idleTexturesKept_ = upTo;
        recentTexturesKept_ = recent;
    }
    static constexpr std::size_t kIdleTexturesKept = std::size_t{40} << 20;
    static constexpr std::size_t kRecentTexturesKept = std::size_t{8} << 20;
    /// A screen whose symbols lie in this folder ("step05") is coming: what they can show is read ahead,
    /// after what is made meanwhile, and kept until another folder is named.
    void readAheadFolder(std::string folder);
    /// Uploads one page read ahead, if one is ready, so that the picture that first shows it only draws it.
    /// For the time between pictures: uploading a large page takes a software renderer several
    /// milliseconds, most of them in memory new to it.
    bool uploadAhead() { return library_.draws() && library_.uploadAhead(); }

    /// What the stage holds: the nodes on it, and what scopes have set going and not yet ended.
    struct Holdings {
        std::size_t nodes = 0;
        std::size_t loops = 0;
        std::size_t timers = 0;
        std::size_t tweens = 0;
        std::size_t listeners = 0;
        friend bool operator==(const Holdings&, const Holdings&) = default;
    };
    Holdings holdings() const;

    /// Code asked for a label, child or symbol that is not there. It is logged once and the game goes on.
    void fault(std::string what);
    /// Hears of a picture that cannot be read, from a handler, timer, tween or frame, once that has been
    /// left. Without a listener the AssetError goes on up, out of `update` or the pointer's input.
    void onDamagedAsset(std::function<void(const AssetError&)> listener) { onDamaged_ = std::move(listener); }
    const std::set<std::string>& faults() const { return faults_; }
    /// Names a node at run time, as a rider in a saddle is named, so that a name that no symbol has is
    /// known to be meant.
    void giveName(Node& node, std::string name);
    /// The same, before the node is made.
    void giveName(std::string name) { givenNames_.insert(std::move(name)); }
    bool wasGiven(std::string_view name) const { return givenNames_.contains(name); }

private:
    friend class Clip;
    friend class Node;
    friend class Pointer;
    friend class Puppet;
    friend class Scope;

    struct Timer {
        Duration due;
        std::optional<Duration> period;
        std::function<void()> action;
    };
    struct DueScript {
        std::shared_ptr<Clip> clip;
        unsigned entry;
    };

    std::shared_ptr<Node> instantiate(const Symbol& symbol, const std::shared_ptr<const Script>& script,
                                      const Layer* layer);
    Clip& standIn(std::string what);
    void queueScript(std::shared_ptr<Clip> clip, unsigned entry) { due_.push_back({std::move(clip), entry}); }
    std::size_t queuedScripts() const { return due_.size(); }
    /// Runs the scripts queued from that index on, of the clips that are still within `tree`.
    void runScripts(std::size_t from, const Node& tree);
    void runFrame();
    void runTimersAndTweens();
    /// Runs `work`, and hands an AssetError that comes out of it to the listener.
    void guard(const std::function<void()>& work) const;
    /// Frees the retired, and what has ended.
    void sweepEnded();
    /// That, and then reads and frees textures.
    void sweep();
    /// What goes of what nothing on the stage shows, before the textures are read.
    enum class Release { nothing, setAside, freed };
    /// Reads the textures of the drawings made since the last reading, after releasing what nothing on
    /// the stage shows as `release` says.
    void readTextures(Release release) const;
    /// Marks the pages of every drawing in the tree.
    void notePagesShown(const Node& tree, std::vector<bool>& pages) const;
    /// Marks the pages of everything that the tree's clips and drawings can show.
    void notePagesWithin(const Node& tree, std::vector<bool>& pages) const;

    Library& library_;
    Random& random_;
    const Symbol nothing_{"stage/standIn", "", Timeline{}};
    std::shared_ptr<Node> root_;
    Pointer pointer_{*this};
    OwnedList<std::function<void()>> loops_;
    OwnedList<Timer> timers_;
    OwnedList<Tween> tweens_;
    std::vector<DueScript> due_;
    std::vector<std::shared_ptr<void>> retired_;
    std::set<std::string> faults_;
    std::set<std::string, std::less<>> givenNames_;
    std::function<void(const AssetError&)> onDamaged_;
    std::map<std::string, std::shared_ptr<Clip>> standIns_;
    Duration now_{};
    long frame_ = 0;
    float frameFraction_ = 0;
    bool releaseTextures_ = false;
    bool releaseBeforeBuilding_ = false;
    std::size_t heldWhileBuilding_ = std::size_t{40} << 20;
    std::size_t idleTexturesKept_ = kIdleTexturesKept;
    std::size_t recentTexturesKept_ = kRecentTexturesKept;
    mutable std::size_t heldAfterRelease_ = 0;
    mutable std::vector<bool> wanted_;  ///< by page: what the drawings made since the last reading lie on
    mutable std::vector<std::weak_ptr<Node>> madeSinceRelease_;  ///< and read ahead for
    std::string folderAhead_;
    std::uint64_t paintings_ = 0;  ///< how many painting nodes have been made, which tells them apart
};

}  // namespace nolie

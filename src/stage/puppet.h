#pragma once

#include <map>

#include "stage/node.h"
#include "stage/script.h"
#include "stage/skeleton.h"

namespace nolie {

/// A drawing on the stage: parts that motions move, and slots that show a variant or another symbol.
/// It takes presses as one piece. Its pose is worked out only when it is drawn or measured.
class Puppet : public Node {
public:
    /// Use `Stage::make`.
    Puppet(Stage& stage, const Symbol& symbol, std::shared_ptr<const Script> script);

    const Symbol& symbol() const { return symbol_; }
    bool hasSlots() const { return !drawing_.slots.empty(); }

    /// From now on the slot shows this variant or symbol, whatever the pose says, in this pose and in
    /// every later pose of the same character, until it is taken off.
    void wear(std::string_view slot, std::string_view value);
    /// The slot shows what the pose says again.
    void takeOff(std::string_view slot);
    /// How much of what the slot shows is seen, from 0 to 1; it lasts through the poses, as `wear` does.
    void setSlotAlpha(std::string_view slot, float amount);
    float slotAlpha(std::string_view slot) const;
    /// The symbol that `wear` put in the slot, as a node of its own; null if the slot shows none.
    Node* worn(std::string_view slot) const;
    /// The variant that the slot shows now; empty if it shows none.
    std::string_view wearing(std::string_view slot) const;
    void refreshLooks() override;
    /// Where the drawing's mark of that name lies in this pose, in its own coordinates; none without it.
    std::optional<Point> markAt(std::string_view name) const;
    /// Moves the mouth for so many frames.
    void speak(int frames);
    bool speaking() const;
    /// Eases in from the other puppet's last drawn pose, finishes its line, and keeps on what it wore, with
    /// the very things seated in its slots, if both are one character.
    void continueFrom(Puppet& before);

private:
    friend class Stage;

    /// A track of one of the act's moves and the part, or slot, that it acts on.
    struct Binding {
        const Track* track;
        int target;
        int mark = kNone;
    };
    struct BoundMove {
        const Move* move;
        const Motion* motion;
        std::vector<int> pins;
        std::vector<Binding> bindings;
    };
    struct Held {
        int part;
        std::shared_ptr<Node> node;
    };
    struct Pose {
        double time = -1;  ///< the stage time for which it holds
        std::vector<Offset> offsets;
        std::vector<Matrix> places;
        std::vector<float> alphas;
        std::vector<int> variants;  ///< by slot
    };

    // puppet.cpp: dressing and painting
    void dress();
    std::string resolved(std::string_view value) const;
    void choose(int slot, std::string_view value);
    /// Takes over the things that the other puppet held in that slot.
    void adoptHeld(Puppet& before, int slot);
    float slotsAlpha(const Piece& piece) const;
    int findSlot(std::string_view name) const;
    int findVariant(int slot, std::string_view name) const;
    bool isShown(const Piece& piece) const;
    const Node* heldAt(int part) const;
    Rect boundsIn(const Matrix& transform) const override;
    bool covers(Point local) const override;
    void paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const override;
    /// Limbs would show through a fading character. Rings and rays are not worth a layer.
    bool overlapsItself() const override { return hasSlots(); }
    bool isPlainRectangle() const override;
    Matrix seatOf(const Node& child) const override;

    // puppet_pose.cpp: where the parts are and what the slots show at this moment
    const Pose& pose() const;
    void bindMoves() const;
    void moveParts() const;
    void fillSlots() const;
    void showVariant(int slot, std::string_view variant) const;
    void showFace(const Face* face) const;
    void liven() const;

    const Symbol& symbol_;
    const Drawing& drawing_;
    std::shared_ptr<const Script> script_;
    const Face* face_ = nullptr;
    std::vector<std::optional<int>> chosen_;  ///< by slot: the variant that the pose or `wear` has fixed
    std::vector<Held> held_;
    std::map<int, std::string> worn_;  ///< by slot: what `wear` put on
    std::map<int, float> slotAlphas_;
    int onlyPart_ = kNone;
    std::vector<int> shownParts_;  ///< when not empty, only these are drawn, and what follows them
    long speaksUntil_ = 0;
    std::vector<Offset> easeFrom_;
    mutable std::optional<std::vector<BoundMove>> moves_;
    mutable Pose pose_;
};

}  // namespace nolie

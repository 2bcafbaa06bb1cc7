/*
 * Paints a drawing piece by piece where the current pose puts its parts, and lets slots change
 * what is shown. choose() fills a slot either with one of its variants, kept as an index in
 * chosen_, or with a whole symbol, whose nodes hang on the slot's parts and are kept in held_.
 * dress() applies what the act asks for; wear() does so for a caller and notes it in worn_, so
 * that takeOff() can undo it and continueFrom() can pass it on to the next puppet. Bounds, hits
 * and painting read the same pose().
 */
#include "stage/puppet.h"

#include <fmt/core.h>

#include "stage/stage.h"

namespace nolie {

Puppet::Puppet(Stage& stage, const Symbol& symbol, std::shared_ptr<const Script> script)
    : Node(stage),
      symbol_(symbol),
      drawing_(std::get<Drawing>(symbol.body)),
      script_(std::move(script)),
      chosen_(drawing_.slots.size()) {
    setChildrenTouchable(false);
}

void Puppet::dress() {
    if (!act()) return;
    if (!act()->only.empty()) onlyPart_ = findPart(drawing_, act()->only);
    shownParts_.clear();
    for (const std::string& part : act()->parts) shownParts_.push_back(findPart(drawing_, part));
    for (const Choice& choice : act()->choices) {
        const std::string value = resolved(choice.value);
        if (value.empty()) continue;
        if (choice.slot == "face") {
            face_ = stage().library().face(value);
        } else {
            choose(findSlot(choice.slot), value);
        }
    }
}

void Puppet::refreshLooks() {
    // Counted before dress(), which may make nodes, so that runScripts() knows how many were
    // waiting before them.
    const std::size_t queued = stage().queuedScripts();
    dress();
    stage().runScripts(queued, *this);
}

std::string Puppet::resolved(std::string_view value) const {
    // "$hat" asks the script for its look "hat"; "hat" stands for itself.
    if (!value.starts_with('$')) return std::string(value);
    const std::string_view name = value.substr(1);
    if (!script_) return "";  // drawn on a sheet, with nobody to ask
    if (!script_->knowsLook(name))
        stage().fault(fmt::format("{} asks for the look \"${}\", which nobody gives", symbol_.name, name));
    return script_->lookOf(name);
}

void Puppet::wear(std::string_view slot, std::string_view value) {
    const int index = findSlot(slot);
    if (index == kNone) return stage().fault(fmt::format("{} has no slot \"{}\"", symbol_.name, slot));
    const std::size_t queued = stage().queuedScripts();
    worn_[index] = std::string(value);
    choose(index, value);
    stage().runScripts(queued, *this);
}

void Puppet::takeOff(std::string_view slot) {
    const int index = findSlot(slot);
    if (index == kNone) return stage().fault(fmt::format("{} has no slot \"{}\"", symbol_.name, slot));
    if (!worn_.erase(index)) return;
    std::erase_if(held_, [&](const Held& held) {
        const bool replaced = drawing_.parts[held.part].slot == index;
        if (replaced) held.node->remove();
        return replaced;
    });
    chosen_[index].reset();
    pose_.time = -1;
    const std::size_t queued = stage().queuedScripts();
    dress();  // what the pose puts there comes back, and what is worn elsewhere stays on top
    for (const auto& [other, value] : worn_) {
        // choose() would throw away a node already held and make a fresh one, so slots that hold
        // one are passed over.
        if (!worn(drawing_.slots[other].name)) choose(other, value);
    }
    stage().runScripts(queued, *this);
}

void Puppet::setSlotAlpha(std::string_view slot, float amount) {
    const int index = findSlot(slot);
    if (index == kNone) return stage().fault(fmt::format("{} has no slot \"{}\"", symbol_.name, slot));
    slotAlphas_[index] = std::clamp(amount, 0.0F, 1.0F);
}

float Puppet::slotAlpha(std::string_view slot) const {
    // An unknown slot gives kNone, which setSlotAlpha() never stores, so it too comes out as 1.
    const auto found = slotAlphas_.find(findSlot(slot));
    return found == slotAlphas_.end() ? 1.0F : found->second;
}

// A piece fades with the slot of its part and with the slots its conditions name. With two such
// slots at 0.5 it gets 0.25; a condition on the part's own slot is skipped, so that its 0.5 is not
// applied twice.
float Puppet::slotsAlpha(const Piece& piece) const {
    if (slotAlphas_.empty()) return 1;
    float amount = 1;
    const auto fade = [&](int slot) {
        if (const auto found = slotAlphas_.find(slot); found != slotAlphas_.end()) amount *= found->second;
    };
    fade(drawing_.parts[piece.part].slot);
    for (const VariantRule& condition : piece.conditions) {
        if (condition.slot != drawing_.parts[piece.part].slot) fade(condition.slot);
    }
    return amount;
}

void Puppet::choose(int slot, std::string_view value) {
    // The slot's own variants come first, then symbols of the library; "-" shows nothing. A value
    // that is none of these is reported before anything changes, so the slot keeps what it had.
    const int variant = findVariant(slot, value);
    const Symbol* symbol = variant == kNone ? stage().library().find(value) : nullptr;
    if (variant == kNone && !symbol && value != "-") {
        return stage().fault(
            fmt::format("{} cannot show \"{}\" as its {}", symbol_.name, value, drawing_.slots[slot].name));
    }
    // kNone stands for a symbol as well as for "-", and held_ tells them apart. An entry that was
    // reset, as in takeOff(), means that nothing is chosen.
    chosen_[slot] = variant;
    pose_.time = -1;

    std::erase_if(held_, [&](const Held& held) {
        const bool replaced = drawing_.parts[held.part].slot == slot;
        if (replaced) held.node->remove();
        return replaced;
    });
    // The symbol is made once for each part of the slot, so two parts hold two separate nodes.
    for (std::size_t part = 0; symbol && part < drawing_.parts.size(); ++part) {
        if (drawing_.parts[part].slot != slot) continue;
        held_.push_back({static_cast<int>(part), stage().instantiate(*symbol, script_, nullptr)});
        add(held_.back().node);
    }
}

Node* Puppet::worn(std::string_view slot) const {
    const int index = findSlot(slot);
    const auto found = std::ranges::find_if(
        held_, [&](const Held& held) { return index != kNone && drawing_.parts[held.part].slot == index; });
    return found == held_.end() ? nullptr : found->node.get();
}

std::string_view Puppet::wearing(std::string_view slot) const {
    const int index = findSlot(slot);
    const int variant = index == kNone ? kNone : pose().variants[index];
    return variant == kNone ? std::string_view{} : drawing_.slots[index].variants[variant];
}

void Puppet::speak(int frames) {
    // At frame 100, speak(30) lasts through frame 129; a second call sets the end anew rather than
    // adding to it.
    speaksUntil_ = stage().frame() + frames;
    pose_.time = -1;
}

bool Puppet::speaking() const { return stage().frame() < speaksUntil_; }

void Puppet::continueFrom(Puppet& before) {
    // Slots and parts are passed on by index, which means the same thing only within one symbol.
    if (&before.symbol_ != &symbol_) return;
    // A pose that was replaced before it was ever seen passes on what it was easing from.
    easeFrom_ = before.framesLived_ == 0 ? before.easeFrom_ : before.pose().offsets;
    speaksUntil_ = before.speaksUntil_;
    slotAlphas_ = before.slotAlphas_;
    for (const auto& [slot, value] : before.worn_) {
        worn_[slot] = value;
        if (before.worn(drawing_.slots[slot].name)) {
            adoptHeld(before, slot);
        } else {
            choose(slot, value);
        }
    }
    pose_.time = -1;
}

void Puppet::adoptHeld(Puppet& before, int slot) {
    std::erase_if(held_, [&](const Held& held) {
        const bool replaced = drawing_.parts[held.part].slot == slot;
        if (replaced) held.node->remove();
        return replaced;
    });
    chosen_[slot] = kNone;
    // The same nodes move over, with their names and touch, so that whoever holds them still does.
    std::erase_if(before.held_, [&](const Held& held) {
        if (drawing_.parts[held.part].slot != slot) return false;
        add(held.node);
        held_.push_back(held);
        return true;
    });
    // The constructor shuts the children off from touch, so this has to be carried over too.
    if (before.childrenTouchable()) setChildrenTouchable(true);
}

int Puppet::findSlot(std::string_view name) const {
    const auto found = std::ranges::find(drawing_.slots, name, &Slot::name);
    return found == drawing_.slots.end() ? kNone : static_cast<int>(found - drawing_.slots.begin());
}

int Puppet::findVariant(int slot, std::string_view name) const {
    const auto& variants = drawing_.slots[slot].variants;
    const auto found = std::ranges::find(variants, name);
    return found == variants.end() ? kNone : static_cast<int>(found - variants.begin());
}

bool Puppet::isShown(const Piece& piece) const {
    const Pose& now = pose();
    // A condition that lists variants 0 and 2 holds while its slot shows 2 and fails at 1; a piece
    // without conditions depends on the alpha alone.
    return now.alphas[piece.part] > 0 &&
           std::ranges::all_of(piece.conditions, [&](const VariantRule& condition) {
               return std::ranges::count(condition.variants, now.variants[condition.slot]) > 0;
           });
}

const Node* Puppet::heldAt(int part) const {
    const auto found = std::ranges::find(held_, part, &Held::part);
    return found == held_.end() ? nullptr : found->node.get();
}

// Puts a held node where the pose has its part, so that Node::hit() finds it where it is painted.
// Other children get the identity.
Matrix Puppet::seatOf(const Node& child) const {
    const auto found = std::ranges::find(held_, &child, [](const Held& held) { return held.node.get(); });
    return found == held_.end() ? Matrix{} : pose().places[found->part];
}

Rect Puppet::boundsIn(const Matrix& transform) const {
    Rect box;
    for (const Piece& piece : drawing_.pieces) {
        if (!isShown(piece)) continue;
        const Matrix place = transform * pose().places[piece.part];
        if (piece.picture != kNone) {
            box = box.united(place * stage().library().table().pictures[piece.picture].bounds);
        } else if (const Node* held = heldAt(piece.part)) {
            box = box.united(held->boundsIn(place * held->toParent()));
        }
    }
    return box;
}

bool Puppet::covers(Point local) const {
    return std::ranges::any_of(drawing_.pieces, [&](const Piece& piece) {
        // Held nodes are left out here, because hit() and coversShape() ask the children
        // themselves.
        if (piece.picture == kNone || !isShown(piece)) return false;
        const Picture& picture = stage().library().table().pictures[piece.picture];
        const Point at = pose().places[piece.part].inverse() * local;
        return picture.bounds.contains(at) && std::ranges::any_of(picture.patches, [at](const Patch& patch) {
                   return patch.area.contains(at);
               });
    });
}

void Puppet::paintContent(Canvas& canvas, const Matrix& transform, const Shade& shade) const {
    Library& library = stage().library();
    // Pieces are drawn in the order listed, later ones over earlier. Node::paintContent() is not
    // called, so a child that is not in held_ is not painted.
    for (const Piece& piece : drawing_.pieces) {
        if (!isShown(piece)) continue;
        const Matrix place = transform * pose().places[piece.part];
        const Shade faded = shade * Shade{1, {}, pose().alphas[piece.part] * slotsAlpha(piece)};
        // A piece without a picture is the seat of a held node, if one is there; paint() then
        // applies the node's own transform.
        if (piece.picture == kNone) {
            if (const Node* held = heldAt(piece.part)) held->paint(canvas, place, faded);
            continue;
        }
        const Picture& picture = library.table().pictures[piece.picture];
        // Skipped before texture() is called, so the page of a picture out of sight is not asked
        // for here.
        if (picture.page == kNone || !kStage.overlaps(place * picture.bounds)) continue;
        canvas.drawPicture(library.texture(picture.page), picture.patches, picture.grain, place, faded);
    }
}

bool Puppet::isPlainRectangle() const {
    if (drawing_.pieces.size() != 1 || drawing_.pieces[0].picture == kNone) return false;
    // A picture without a page is never drawn by paintContent(), so as a mask it serves by its
    // bounds, as a clip that needs no layer.
    return stage().library().table().pictures[drawing_.pieces[0].picture].page == kNone;
}

}  // namespace nolie

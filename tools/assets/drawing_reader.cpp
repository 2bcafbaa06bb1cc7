// Cuts an SVG group into the parts, slots and pictures of a drawing.

#include "assets/build_error.h"
#include "assets/svg_context.h"
#include "stage/skeleton.h"

namespace nolie {
namespace {

bool beginsPart(Element element) { return hasAny(element, {"data-part", "data-slot", "data-follows"}); }

// Walks the group once. Plain art gathers in run_ and is flushed as one picture whenever a part,
// slot or variant begins or ends. Places are kept in the drawing's coordinates until linkParts()
// makes them relative to the parents, because a part may follow one that appears further down. A
// reader serves one drawing, since read() moves the result out.
class DrawingReader {
public:
    DrawingReader(Draft& draft, const SvgFiles& files, const Source& source)
        : draft_(draft), files_(files), source_(source), where_(source.where()) {}

    Drawing read(Element root, const SvgContext& context) {
        // Part 0 is the root. It must exist first, as the starting spot refers to it and
        // linkParts() leaves its parent alone.
        addPart({}, context, "");
        readContent(root, {context, 0, kNone, {}});
        endRun();
        linkParts();
        return std::move(drawing_);
    }

private:
    /// Where the reader is: what art found here looks like, moves with and depends on.
    struct Spot {
        SvgContext context;
        int part;
        // The slot that a data-variant found here belongs to, kNone outside of slots.
        int slot;
        std::vector<VariantRule> conditions;
    };

    /// Another symbol that is <use>d counts as plain art, in its default look.
    bool isRigged(Element element, int depth = 0) const {
        // Each level of nesting counts towards the limit, plain groups as well as <use>.
        if (depth > 64) throw BuildError(where_, "a <use> leads back to itself");
        if (hasAny(element, {"data-symbol"})) return false;
        if (beginsPart(element) || hasAny(element, {"data-variant", "data-mark", "data-hit"})) return true;
        return std::ranges::any_of(contentOf(files_, element),
                                   [&](Element inner) { return isRigged(inner, depth + 1); });
    }

    void readContent(Element element, const Spot& spot) {
        // readRigged() has already entered the context of a single shape, so it takes the bare
        // markup where untouched children take all of theirs.
        if (!isGroup(element) && !files_.targetOf(element)) return addArt(bareMarkupOf(element), spot);
        for (const Element inner : contentOf(files_, element)) {
            if (isRigged(inner)) {
                readRigged(inner, spot);
            } else {
                addArt(markupOf(inner), spot);
            }
        }
    }

    void readRigged(Element element, Spot spot) {
        // Hiding a variant, mark or hit area in the sheet does not lose it. Other rigged elements
        // with display="none" are dropped with all they contain.
        if (element.attribute("display") && !hasAny(element, {"data-variant", "data-mark", "data-hit"})) {
            if (std::string_view(element.attribute("display").value()) == "none") return;
        }
        spot.context = spot.context.inside(element, where_);
        if (hasAny(element, {"data-mark"})) return addMark(element, spot);
        if (hasAny(element, {"data-hit"})) {
            // Makes the area relative to its part. The open run is not ended, so art before and
            // after the hit area can still join in one picture.
            const Matrix toPart = places_[spot.part].inverse() * spot.context.place;
            drawing_.pieces.push_back(
                {spot.part, draft_.addHitArea(toPart * rectangleOf(element)), spot.conditions});
            return;
        }
        const bool separate = beginsPart(element) || hasAny(element, {"data-variant"});
        // Flushed before the spot changes, so that the art gathered so far keeps its old part and
        // conditions.
        if (separate) endRun();
        // The variant comes before the part: an element with both data-variant and data-slot is a
        // variant of the outer slot, which enterPart() then replaces with its own.
        if (hasAny(element, {"data-variant"})) enterVariant(element, spot);
        if (beginsPart(element)) enterPart(element, spot);
        readContent(element, spot);
        if (separate) endRun();
        // enterPart() has moved the spot, so this piece without a picture belongs to the slot's
        // part and comes after the slot's own art.
        if (hasAny(element, {"data-slot"})) drawing_.pieces.push_back({spot.part, kNone, spot.conditions});
    }

    void enterVariant(Element element, Spot& spot) {
        const Words names = split(element.attribute("data-variant").value());
        if (spot.slot == kNone)
            throw BuildError(where_, "the variant \"{}\" is in no slot",
                             element.attribute("data-variant").value());
        auto& variants = drawing_.slots[spot.slot].variants;
        VariantRule condition{spot.slot, {}};
        for (const std::string& name : names) {
            // Variants are numbered in order of first appearance. If the slot knows "sad" and the
            // element names "happy sad", the list becomes sad, happy and the rule holds 1 and 0.
            if (std::ranges::count(variants, name) == 0) variants.push_back(name);
            condition.variants.push_back(
                static_cast<int>(std::ranges::find(variants, name) - variants.begin()));
        }
        // Nested variants add up: the art inside carries the rules of all of them.
        spot.conditions.push_back(condition);
    }

    void enterPart(Element element, Spot& spot) {
        Part part;
        part.name = spot.context.nameIn(element, "data-part");
        // Provisional, as data-follows may name another parent in linkParts().
        part.parent = spot.part;
        part.upright = hasAny(element, {"data-upright"});
        if (const auto pivot = element.attribute("data-pivot")) {
            const auto numbers = toNumbers(pivot.value(), where_, 2, 2);
            part.pivot = {numbers[0], numbers[1]};
        }
        if (const std::string slot = spot.context.nameIn(element, "data-slot"); !slot.empty()) {
            auto& slots = drawing_.slots;
            // Parts that name the same slot share one entry and its list of variants.
            if (std::ranges::count(slots, slot, &Slot::name) == 0) slots.push_back({slot, {}});
            spot.slot = part.slot =
                static_cast<int>(std::ranges::find(slots, slot, &Slot::name) - slots.begin());
            if (part.name.empty()) part.name = slot;
        }
        spot.part = addPart(part, spot.context, spot.context.nameIn(element, "data-follows"));
    }

    // A mark is a part without art. The "@" sets it apart from ordinary parts, and link() looks
    // for it under that name. The spot is a copy, so art that follows stays with the enclosing
    // part.
    void addMark(Element circle, Spot spot) {
        Part mark;
        mark.name = std::string("@") + circle.attribute("data-mark").value();
        mark.parent = spot.part;
        const Point centre{circle.attribute("cx").as_float(), circle.attribute("cy").as_float()};
        spot.context.place = spot.context.place * Matrix::translation(centre);
        addPart(mark, spot.context, spot.context.nameIn(circle, "data-follows"));
    }

    // Parts, places_ and follows_ grow together and share an index until linkParts() sorts the
    // parts.
    int addPart(const Part& part, const SvgContext& context, std::string follows) {
        drawing_.parts.push_back(part);
        places_.push_back(context.place);
        follows_.push_back(std::move(follows));
        return static_cast<int>(places_.size()) - 1;
    }

    /// Art that follows on in the same part and variant joins one picture.
    void addArt(const std::string& markup, const Spot& spot) {
        // The first art settles part, conditions, density and crop for the run. This holds because
        // readRigged() ends the run around every part and variant.
        if (!run_) run_ = spot;
        runMarkup_ += spot.context.dressed(markup, places_[spot.part]);
    }

    void endRun() {
        if (!run_) return;
        PictureJob job;
        job.svg = files_.definitionsFor(runMarkup_) + runMarkup_;
        // Rounded to steps of 0.05, so 1.234 becomes 1.25. addPicture() compares densities
        // exactly, and nearly equal ones can thus share a picture.
        job.density = std::round(run_->context.density * places_[run_->part].meanScale() * 20) / 20;
        // Keeps a tiny part from rounding down to zero.
        job.density = std::max(job.density, 0.05F);
        // Other parts have their art drawn relative to themselves, so only the root's art takes
        // the crop.
        if (run_->part == 0) job.crop = run_->context.crop;
        drawing_.pieces.push_back({run_->part, draft_.addPicture(source_, std::move(job)), run_->conditions});
        run_.reset();
        runMarkup_.clear();
    }

    /// Ties each part to what it follows, and sorts them so that parents come first.
    void linkParts() {
        for (std::size_t index = 1; index < drawing_.parts.size(); ++index) {
            Part& part = drawing_.parts[index];
            if (!follows_[index].empty()) part.parent = findPart(drawing_, follows_[index]);
            if (part.parent == kNone) throw BuildError(where_, "unknown part \"{}\"", follows_[index]);
            // With the parent at x 100 and the part at x 130, unrotated and unscaled, this rests
            // at x 30. It must happen before the sorting, while places_ still matches the parts.
            part.rest = places_[part.parent].inverse() * places_[index];
        }
        std::vector<int> newIndex(drawing_.parts.size(), kNone);
        std::vector<Part> sorted;
        for (std::size_t index = 0; index < newIndex.size(); ++index)
            sortIn(static_cast<int>(index), newIndex, sorted, 0);
        drawing_.parts = std::move(sorted);
        // The pieces keep their order; only their part numbers change.
        for (Piece& piece : drawing_.pieces) piece.part = newIndex[piece.part];
    }

    // Appends a part after its parent and returns its new index; parts already placed are not
    // added twice. For root, hand and arm, where the hand follows the arm, the result is root,
    // arm, hand and newIndex is 0, 2, 1.
    int sortIn(int index, std::vector<int>& newIndex, std::vector<Part>& sorted, std::size_t depth) const {
        Part part = drawing_.parts[index];
        // A chain longer than the number of parts must have met one of them twice.
        if (depth > newIndex.size()) throw BuildError(where_, "the part \"{}\" follows itself", part.name);
        if (newIndex[index] != kNone) return newIndex[index];
        if (part.parent != kNone) part.parent = sortIn(part.parent, newIndex, sorted, depth + 1);
        sorted.push_back(std::move(part));
        return newIndex[index] = static_cast<int>(sorted.size()) - 1;
    }

    Draft& draft_;
    const SvgFiles& files_;
    const Source& source_;
    std::string where_;
    Drawing drawing_;
    std::vector<Matrix> places_;  ///< of each part at rest, in the drawing's coordinates
    Words follows_;
    // Where the open run began, empty while there is none.
    std::optional<Spot> run_;
    std::string runMarkup_;
};

}  // namespace

// Queues the pictures in the draft but does not add the drawing to the table; that is left to the
// caller.
Drawing readDrawing(Draft& draft, const SvgFiles& files, const Source& source, Element element,
                    const SvgContext& context) {
    return DrawingReader(draft, files, source).read(element, context);
}

}  // namespace nolie

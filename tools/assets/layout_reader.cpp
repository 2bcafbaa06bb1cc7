// Turns an SVG group into a one-frame clip of named children, and finds the symbols of a file.

#include "assets/build_error.h"
#include "assets/svg_context.h"

namespace nolie {
namespace {

// Splits a matrix into position, rotation and the lengths of its two axes. A mirror with a = -1
// and d = 1 has a negative determinant and gives scaleX -1 at rotation 0, where without the flip
// the angle would be 180 degrees. A placement has no room for skew, so that is lost.
Placement placementOf(const Matrix& m) {
    // A mirrored thing reads best as a negative width rather than as turned upside down.
    const float flip = m.determinant() < 0 ? -1 : 1;
    const float scaleX = std::hypot(m.a, m.b) * flip;
    return {m.origin(), std::atan2(m.b * flip, m.a * flip) / kRadiansPerDegree, scaleX, std::hypot(m.c, m.d),
            1};
}

// One root part showing one picture under no conditions.
Drawing drawingOf(int picture) { return {{Part{}}, {}, {{0, picture, {}}}}; }

// Turns children and the scenery between them into layers in document order. Groups that merely
// contain children are dissolved, handing their context down. Art without children gathers in run_
// until a child or the end flushes it.
class LayoutReader {
public:
    // The empty timeline is registered at once, because addLayer() needs an owner to add to.
    LayoutReader(Draft& draft, const SvgFiles& files, const Source& source, const std::string& name)
        : draft_(draft), files_(files), source_(source), symbol_(draft.addSymbol(source, name, Timeline{})) {}

    int read(Element root, const SvgContext& context) {
        readContent(root, context);
        endRun();
        return symbol_;
    }

private:
    bool usesSymbol(Element element) const { return hasAny(files_.targetOf(element), {"data-symbol"}); }

    bool isChild(Element element) const {
        return hasAny(element, {"data-name", "data-place", "data-play", "data-hit"}) || usesSymbol(element);
    }

    /// A drawing may have hit areas too, so those alone do not make a layout.
    bool hasChildren(Element element, bool countHitAreas) const {
        return isGroup(element) && std::ranges::any_of(contentOf(files_, element), [&](Element inner) {
                   // A hit area without a name, which counts as a child only if the caller asks
                   // for it.
                   const bool barePadding = hasAny(inner, {"data-hit"}) && !hasAny(inner, {"data-name"});
                   return (isChild(inner) && (countHitAreas || !barePadding)) ||
                          hasChildren(inner, countHitAreas);
               });
    }

    void readContent(Element element, const SvgContext& context) {
        for (const Element inner : contentOf(files_, element)) {
            if (isChild(inner)) {
                // Scenery drawn before the child has to become a layer before it too.
                endRun();
                addChild(inner, context);
            } else if (hasChildren(inner, true)) {
                readContent(inner, context.inside(inner, source_.where()));
            } else {
                run_.svg += context.dressed(markupOf(inner), {});
                // The last art in a run settles density and crop for all of it.
                run_.density = context.density;
                run_.crop = context.crop;
            }
        }
    }

    // The words take the form of a written layer line: the symbol first, then the motions and
    // settings of data-play. The symbol is an existing one, a new hit area or the element's own
    // art, tried in that order.
    void addChild(Element element, const SvgContext& context) {
        Matrix place = context.place * transformOf(element, source_.where());
        Words words = split(element.attribute("data-place").value());
        float alpha = 1;
        if (!words.empty() || usesSymbol(element)) {
            // An explicit data-place wins over the target of a <use>.
            if (words.empty()) words.push_back(SvgFiles::symbolName(files_.targetOf(element)));
            alpha = element.attribute("opacity").as_float(1);
        } else if (hasAny(element, {"data-hit"})) {
            const Rect area = rectangleOf(element);
            if (area.empty()) throw BuildError(source_.where(), "a hit area must be a <rect> with a size");
            // The layer sits at the area's centre and the area is shifted to match. A rect at 10,
            // 20 sized 40 by 20 moves the layer by 30, 30 and spans -20 to 20 by -10 to 10.
            place = place * Matrix::translation(area.centre());
            words.push_back(
                nameOf(drawingOf(draft_.addHitArea(Matrix::translation(area.centre() * -1) * area))));
        } else {
            words.push_back(readInline(element, context, place.meanScale()));
        }
        std::ranges::copy(split(element.attribute("data-play").value()), std::back_inserter(words));

        Layer layer;
        layer.name = element.attribute("data-name").value();
        layer.drawnAs = split(element.attribute("data-for").value());
        // Settings in data-play such as at= or alpha= are applied by link() and replace these
        // values.
        layer.placement = placementOf(place);
        layer.placement.alpha = alpha;
        draft_.addLayer(source_, symbol_, layer, words);
    }

    std::string readInline(Element element, const SvgContext& around, float scale) {
        SvgContext context = around.asSymbol(element, source_.where());
        // The layer will enlarge this art, so a child at scale 2 is rasterised at twice the
        // density.
        context.density *= scale;
        if (!hasChildren(element, false))
            return nameOf(readDrawing(draft_, files_, source_, element, context));
        // A second reader has its own run_, so the outer layout's scenery is not mixed in. The
        // empty name makes addSymbol() invent one.
        const int layout = LayoutReader(draft_, files_, source_, "").read(element, context);
        return draft_.table.symbols[layout].name;
    }

    // Registers the drawing under a made-up name and returns that name, since layer lines refer to
    // symbols by name until they are linked. The name includes the folder, so it is found as it
    // stands.
    std::string nameOf(Drawing drawing) {
        const int symbol = draft_.addSymbol(source_, "", std::move(drawing));
        return draft_.table.symbols[symbol].name;
    }

    void endRun() {
        // Two children in a row leave nothing to flush between them.
        if (run_.svg.empty()) return;
        run_.svg = files_.definitionsFor(run_.svg) + run_.svg;
        // The exchange leaves an empty job behind for the next run.
        const std::string scenery = nameOf(drawingOf(draft_.addPicture(source_, std::exchange(run_, {}))));
        // Needs no placement, as the art was already dressed in the layout's coordinates.
        draft_.addLayer(source_, symbol_, {}, {scenery});
    }

    Draft& draft_;
    const SvgFiles& files_;
    const Source& source_;
    int symbol_;
    PictureJob run_;
};

}  // namespace

void readSymbols(Draft& draft, const SvgFiles& files, const std::string& file, Element root) {
    for (const pugi::xpath_node found : root.select_nodes(".//*[@data-symbol]")) {
        const Element element = found.node();
        if (!hasAny(element, {"id"})) throw BuildError(file, "a symbol has no id");
        // Without the folder, which addSymbol() puts in front again.
        const std::string name = cut(SvgFiles::symbolName(element), '/').second;
        const Source source{file, name};
        if (hasAny(element, {"transform"})) {
            throw BuildError(source.where(), "a symbol's place on the sheet belongs on a group around it");
        }
        // Starts from the groups around the symbol, so what they set is taken into account.
        const SvgContext context = SvgContext::around(element).asSymbol(element, source.where());
        const std::string_view kind = element.attribute("data-symbol").value();
        if (kind == "drawing") {
            draft.addSymbol(source, name, readDrawing(draft, files, source, element, context));
        } else if (kind == "layout") {
            LayoutReader(draft, files, source, name).read(element, context);
        } else {
            throw BuildError(source.where(), "unknown kind of symbol \"{}\"", kind);
        }
    }
}

}  // namespace nolie

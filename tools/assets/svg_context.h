#pragma once

#include <map>
#include <vector>

#include "assets/draft.h"
#include "assets/svg_files.h"

namespace nolie {

/// What an element gets from the groups around it, so that it can be cut out and drawn alone.
struct SvgContext {
    /// A clip, mask, filter or opacity, and the place of the group that has it.
    struct Effect {
        Matrix place;
        std::string attributes;
    };

    Matrix place;  ///< in the symbol's coordinates
    std::map<std::string, std::string> paint;
    std::vector<Effect> effects;
    std::string side;
    float density = 2;
    Rect crop;
    int depth = 0;

    /// The context of a symbol's content, from the groups around it in its file.
    static SvgContext around(Element symbol);
    /// The context of what lies inside the element, or of what it <use>s.
    SvgContext inside(Element element, const std::string& where) const;
    /// The same, for an element that is the root of a symbol and so has no place of its own.
    SvgContext asSymbol(Element element, const std::string& where) const;

    /// The markup as it would look here, in the coordinates of something placed at `frame`.
    std::string dressed(const std::string& markup, const Matrix& frame) const;
    /// An attribute with `*` replaced by the side.
    std::string nameIn(Element element, const char* attribute) const;
};

/// The children of a group, or the target of a <use>. Nothing for a plain shape.
std::vector<Element> contentOf(const SvgFiles& files, Element element);
/// A plain shape without what `SvgContext::inside` has taken from it.
std::string bareMarkupOf(Element element);
bool isGroup(Element element);
bool hasAny(Element element, std::initializer_list<const char*> attributes);
Rect rectangleOf(Element rect);

/// Reads a `data-symbol="drawing"`, or any element that is to become a drawing.
Drawing readDrawing(Draft& draft, const SvgFiles& files, const Source& source, Element element,
                    const SvgContext& context);
/// Reads every symbol of a file.
void readSymbols(Draft& draft, const SvgFiles& files, const std::string& file, Element root);

}  // namespace nolie

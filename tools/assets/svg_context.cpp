/*
 * Works out what an element takes from everything around it and writes its markup so that it looks
 * the same when drawn alone. A context starts from the groups around a symbol; each step inwards,
 * through a group or a reference, makes a changed copy with the new place, paint and effects.
 * Writing it out nests one group per effect, outermost first, around the markup.
 */
#include "assets/svg_context.h"

#include <set>

#include "assets/build_error.h"

namespace nolie {
namespace {

const std::set<std::string_view> kInherited{"color",
                                            "fill",
                                            "fill-opacity",
                                            "fill-rule",
                                            "font-family",
                                            "font-size",
                                            "font-weight",
                                            "font-style",
                                            "letter-spacing",
                                            "paint-order",
                                            "stroke",
                                            "stroke-linecap",
                                            "stroke-linejoin",
                                            "stroke-width",
                                            "stroke-dasharray",
                                            "stroke-dashoffset",
                                            "stroke-opacity",
                                            "stroke-miterlimit",
                                            "style",
                                            "text-anchor"};
// These act on a group as a whole and cannot be handed down to its children: half opacity on a
// group is not half opacity on each shape in it.
const std::set<std::string_view> kEffects{"clip-path", "filter", "mask", "opacity"};
const std::set<std::string_view> kUndrawn{"defs",           "title",          "desc",   "metadata",
                                          "clipPath",       "mask",           "filter", "pattern",
                                          "linearGradient", "radialGradient", "symbol"};
constexpr int kDeepest = 64;

/// Rounded, so that a left and a right limb come out as the same text and share a picture.
std::string attributeOf(const Matrix& m) {
    std::string text;
    for (const float value : {m.a, m.b, m.c, m.d, m.e, m.f}) {
        // Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0, which would
        // otherwise print differently from 0.
        text += fmt::format(" {}", std::round(static_cast<double>(value) * 1000) / 1000 + 0.0);
    }
    return "transform=\"matrix(" + text + ")\"";
}

void inherit(SvgContext& context, Element element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (!kInherited.contains(attribute.name())) continue;
        std::string& value = context.paint[attribute.name()];
        const bool addsUp = std::string_view(attribute.name()) == "style" && !value.empty();
        // Nearer values replace outer ones, but a style holds many properties, so the nearer one
        // is appended: "fill:red" and "fill:blue" give "fill:red;fill:blue", where the last wins.
        value = addsUp ? value + ";" + attribute.value() : attribute.value();
    }
    context.side = element.attribute("data-side").as_string(context.side.c_str());
    context.density = element.attribute("data-density").as_float(context.density);
}

SvgContext enter(SvgContext context, Element element, const Matrix& place, const std::string& where) {
    // Depth counts the steps along one path, as siblings each start from their own copy. Step 65
    // throws, which ends a loop of references.
    if (++context.depth > kDeepest) throw BuildError(where, "a <use> leads back to itself");
    context.place = place;
    inherit(context, element);
    std::string effects;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (kEffects.contains(attribute.name()))
            effects += fmt::format(" {}=\"{}\"", attribute.name(), attribute.value());
    }
    // The place already holds the element's own transform, since its clip or mask is laid out in
    // those coordinates.
    if (!effects.empty()) context.effects.push_back({place, effects});
    return context;
}

}  // namespace

SvgContext SvgContext::around(Element symbol) {
    // Climbs to the root first, so that nearer groups are applied last and win. Only paint, side
    // and density are taken; the transforms and effects of these groups are left out.
    if (!symbol.parent()) return {};
    SvgContext context = around(symbol.parent());
    inherit(context, symbol.parent());
    return context;
}

SvgContext SvgContext::inside(Element element, const std::string& where) const {
    return enter(*this, element, place * transformOf(element, where), where);
}

SvgContext SvgContext::asSymbol(Element element, const std::string& where) const {
    SvgContext outside = *this;
    // Cleared before entering, so that effects from outside are dropped while those on the
    // symbol's own element are kept.
    outside.effects.clear();
    outside.crop = {};
    if (const auto given = element.attribute("data-crop")) {
        const auto numbers = toNumbers(given.value(), where, 4, 4);
        outside.crop = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    return enter(outside, element, {}, where);
}

std::string SvgContext::dressed(const std::string& markup, const Matrix& frame) const {
    std::string opening, closing;
    // Each group undoes the place of the one around it: with the frame at x 0, an effect at x 10
    // and the element at x 15, the groups move by 10 and then by 5.
    Matrix outer = frame;
    for (const Effect& effect : effects) {
        opening += fmt::format("<g {}{}>", attributeOf(outer.inverse() * effect.place), effect.attributes);
        closing += "</g>";
        outer = effect.place;
    }
    opening += "<g " + attributeOf(outer.inverse() * place);
    for (const auto& [name, value] : paint) opening += fmt::format(" {}=\"{}\"", name, value);
    return opening + ">" + markup + "</g>" + closing;
}

std::string SvgContext::nameIn(Element element, const char* attribute) const {
    std::string name = element.attribute(attribute).value();
    // With the side "left", "arm-*" gives "arm-left". A star elsewhere in the name is kept.
    if (name.ends_with('*')) name.replace(name.size() - 1, 1, side);
    return name;
}

std::vector<Element> contentOf(const SvgFiles& files, Element element) {
    if (const Element target = files.targetOf(element)) return {target};
    std::vector<Element> content;
    for (const Element child : element.children()) {
        if (isGroup(element) && child.type() == pugi::node_element && !kUndrawn.contains(child.name())) {
            content.push_back(child);
        }
    }
    return content;
}

std::string bareMarkupOf(Element element) {
    // Works on a copy, so the source stays whole. Place and effects come back from the groups that
    // dressed writes; left here, they would apply twice.
    pugi::xml_document scratch;
    Element copy = scratch.append_copy(element);
    for (const char* taken : {"id", "transform", "display", "clip-path", "filter", "mask", "opacity"}) {
        copy.remove_attribute(taken);
    }
    return markupOf(copy);
}

bool isGroup(Element element) { return std::string_view(element.name()) == "g"; }

bool hasAny(Element element, std::initializer_list<const char*> attributes) {
    // An attribute with an empty value still counts as present.
    return std::ranges::any_of(attributes,
                               [&](const char* name) { return !element.attribute(name).empty(); });
}

Rect rectangleOf(Element rect) {
    const auto number = [&](const char* name) { return rect.attribute(name).as_float(); };
    return {number("x"), number("y"), number("width"), number("height")};
}

}  // namespace nolie

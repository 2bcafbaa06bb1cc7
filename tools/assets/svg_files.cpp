/*
 * Loads the SVG sources into one space of names. Reading a file rewrites its ids and references in
 * place and records both; a reference may point to a file read later, so checking them has to wait
 * until all files are in. After that, a reference can be followed to its target, and the
 * definitions a piece of markup needs are collected by scanning its text for the rewritten names.
 */
#include "assets/svg_files.h"

#include <cstring>
#include <sstream>

#include "assets/build_error.h"
#include "assets/words.h"

namespace nolie {
namespace {

constexpr std::string_view kFileEnd = "--";

/// "cast/nolie.svg" and "head" give "cast.nolie--head".
std::string qualified(const std::string& file, std::string_view id) {
    std::string prefix = file.substr(0, file.rfind('.'));
    std::ranges::replace(prefix, '/', '.');
    return fmt::format("{}{}{}", prefix, kFileEnd, id);
}

/// SVG lets numbers run together, as in "10-5" and ".5.5".
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    // strtof stops where a number cannot go on, so "10-5" gives 10 and -5. Where none begins, as
    // at a comma, one character is skipped.
    for (const char* next = text.c_str(); *next;) {
        char* end = nullptr;
        const float number = std::strtof(next, &end);
        if (end != next) numbers.push_back(number);
        next = end != next ? end : next + 1;
    }
    return numbers;
}

Matrix oneTransform(const std::string& name, std::vector<float> values, const std::string& where) {
    // Counted before the padding with zeroes: translate(5) moves y by 0, while scale(2) must use 2
    // for both axes instead of the padded 0.
    const std::size_t given = values.size();
    values.resize(6);
    const auto slope = [&] { return std::tan(values[0] * kRadiansPerDegree); };
    if (name == "translate" && given >= 1) return Matrix::translation({values[0], values[1]});
    if (name == "scale" && given >= 1) return {values[0], 0, 0, values[given > 1 ? 1 : 0], 0, 0};
    if (name == "skewX" && given == 1) return {1, 0, slope(), 1, 0, 0};
    if (name == "skewY" && given == 1) return {1, slope(), 0, 1, 0, 0};
    if (name == "matrix" && given == 6)
        return {values[0], values[1], values[2], values[3], values[4], values[5]};
    if (name == "rotate" && given >= 1) {
        // Moves the centre to the origin, turns, and moves back. If no centre is given, the
        // padding makes it the origin.
        const Point about{values[1], values[2]};
        return Matrix::placement(about, values[0], 1, 1) * Matrix::translation(about * -1);
    }
    throw BuildError(where, "broken transform \"{}\"", name);
}

}  // namespace

Element SvgFiles::read(const std::string& file, const std::string& text) {
    // The map keeps each document where it is, so the elements in byId_ stay valid as more files
    // are read.
    pugi::xml_document& document = documents_[file];
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw BuildError(fmt::format("{}:{}", file, line), "broken SVG: {}", result.description());
    }
    const Element root = document.child("svg");
    if (!root) throw BuildError(file, "broken SVG: there is no <svg> element");
    qualify(root, file);
    return root;
}

void SvgFiles::qualify(Element element, const std::string& file) {
    const auto refer = [&](const std::string& written) {
        const auto [path, id] = cut(written, '#');
        // In "cast/nolie.svg", "../props/hat.svg#brim" leads to "props/hat.svg" and becomes
        // "#props.hat--brim".
        const auto other =
            (std::filesystem::path(file).parent_path() / path).lexically_normal().generic_string();
        const std::string name = qualified(path.empty() ? file : other, id);
        // Only the first mention of a name is kept, for the error message.
        references_.emplace(name, Reference{file, written});
        return "#" + name;
    };
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "id") {
            attribute = qualified(file, value).c_str();
            if (!byId_.emplace(attribute.value(), element).second)
                throw BuildError(file, "duplicate id \"{}\"", value);
        } else if (name == "href" || name == "xlink:href") {
            // The plain name needs no namespace prefix, which the root that gets wrapped around
            // the markup for drawing does not declare.
            attribute.set_name("href");
            attribute = refer(value).c_str();
        } else {
            // One value, such as a style, may hold several of these. The search resumes just
            // behind "url(", as the replacement changes the length of what follows.
            for (auto at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 4)) {
                const auto length = value.find(')', at) - at - 4;
                value.replace(at + 4, length, refer(value.substr(at + 4, length)));
                attribute = value.c_str();
            }
        }
    }
    for (const Element child : element.children()) qualify(child, file);
}

void SvgFiles::checkReferences() const {
    for (const auto& [name, reference] : references_) {
        if (!byId_.contains(name)) throw BuildError(reference.file, "there is no \"{}\"", reference.written);
    }
}

Element SvgFiles::targetOf(Element use) const {
    // A reference without a target makes at() throw, so checkReferences has to pass first. The +1
    // skips the '#'.
    const char* href = use.attribute("href").value();
    return std::strcmp(use.name(), "use") == 0 && *href ? byId_.at(href + 1) : Element{};
}

std::string SvgFiles::symbolName(Element element) {
    // "cast.nolie--head" gives "cast/head": the file's name is dropped, so the files of a folder
    // share one set of symbol names.
    const std::string id = element.attribute("id").value();
    return id.substr(0, id.find('.')) + "/" + id.substr(id.find(kFileEnd) + kFileEnd.size());
}

std::string SvgFiles::definitionsFor(const std::string& markup) const {
    std::set<std::string> seen;
    std::string definitions;
    gather(markup, seen, definitions);
    return "<defs>" + definitions + "</defs>";
}

void SvgFiles::gather(const std::string& markup, std::set<std::string>& seen,
                      std::string& definitions) const {
    for (auto at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
        // Colours such as "#fff" are found too but match no id, as every id here holds "--". The
        // set is filled before going deeper, so each definition comes once and circular references
        // end.
        const auto found = byId_.find(markup.substr(at + 1, markup.find_first_of("\")", at) - at - 1));
        if (found == byId_.end() || !seen.insert(found->first).second) continue;
        const std::string definition = markupOf(found->second);
        definitions += definition;
        gather(definition, seen, definitions);
    }
}

std::string markupOf(Element element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

Matrix transformOf(Element element, const std::string& where) {
    Matrix matrix;
    // Steps multiply from left to right, so the last one written acts on the shape first:
    // "translate(10 0) scale(2)" takes x 3 to 16.
    for (const std::string& step : split(element.attribute("transform").value(), ")")) {
        const auto [name, values] = cut(step, '(');
        const Words words = split(name, " ,\t\r\n");
        if (!words.empty()) matrix = matrix * oneTransform(words[0], numbersIn(values), where);
    }
    if (std::strcmp(element.name(), "use") != 0) return matrix;
    return matrix *
           Matrix::translation({element.attribute("x").as_float(), element.attribute("y").as_float()});
}

}  // namespace nolie

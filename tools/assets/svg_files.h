#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/geometry.h"

namespace nolie {

using Element = pugi::xml_node;

/// All the SVG sources. As a file is read, its ids and references get the file's path in front, so that
/// elements of different files can stand in one picture.
class SvgFiles {
public:
    /// `file` is relative to the assets folder. Throws BuildError.
    Element read(const std::string& file, const std::string& text);
    /// Throws BuildError for a reference to something that no file has.
    void checkReferences() const;

    /// What a <use> shows; empty for any other element.
    Element targetOf(Element use) const;
    /// "folder/id" of an element that is a symbol.
    static std::string symbolName(Element element);
    /// A <defs> with everything that the markup refers to, directly or not.
    std::string definitionsFor(const std::string& markup) const;

private:
    struct Reference {
        std::string file;
        std::string written;
    };

    void qualify(Element element, const std::string& file);
    void gather(const std::string& markup, std::set<std::string>& seen, std::string& definitions) const;

    std::map<std::string, pugi::xml_document> documents_;
    std::unordered_map<std::string, Element> byId_;
    std::map<std::string, Reference> references_;
};

std::string markupOf(Element element);
/// The element's `transform`, and the x and y of a <use>.
Matrix transformOf(Element element, const std::string& where);

}  // namespace nolie

/*
 * Builds the game's assets in three stages: readSources gathers the sources into one linked Draft,
 * buildAssets gets an atlas for each SVG file that has picture jobs, and the checked symbol table
 * is saved last. An atlas is taken from its record when upToDate finds the same stamp and page
 * sizes, and is drawn anew by rebuild otherwise. A record counts pages from 0 for its own file, so
 * buildAssets shifts them into the table's one list of pages.
 */
#include "assets/asset_build.h"

#include <fstream>
#include <sstream>

#include "assets/atlas.h"
#include "assets/svg_context.h"
#include "stage/archive.h"
#include "stage/library.h"
#include "stage/symbol_check.h"

namespace nolie {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same sources would give other atlases.
constexpr int kAtlasVersion = 7;

/// What is remembered of an SVG file's atlas between builds.
struct AtlasRecord {
    std::size_t stamp = 0;
    std::vector<std::string> pages;
    std::vector<std::uintmax_t> pageSizes;
    // In the order of the jobs, with the page counted within this file's own pages.
    std::vector<Picture> pictures;
    auto fields() { return std::tie(stamp, pages, pageSizes, pictures); }
};

std::string textOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

Draft readSources(const fs::path& sources) {
    // A directory is walked in no fixed order; the set sorts the paths, so that the same sources
    // are read in the same order each time.
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) paths.insert(entry.path());

    Draft draft;
    SvgFiles svgFiles;
    std::map<std::string, Element> roots;
    for (const fs::path& path : paths) {
        const std::string file = path.lexically_relative(sources).generic_string();
        if (path.extension() == ".svg") roots[file] = svgFiles.read(file, textOf(path));
        if (path.extension() == ".clips" || path.extension() == ".motions")
            readText(draft, file, textOf(path));
    }
    // All SVG files are read by now, so one may use an element of another that sorts after it.
    svgFiles.checkReferences();
    for (const auto& [file, root] : roots) readSymbols(draft, svgFiles, file, root);
    link(draft);
    return draft;
}

// Leaves out the picture's number in the table, so a picture that only moves there needs no
// redraw.
std::size_t stampOf(const std::vector<PictureJob>& jobs) {
    std::ostringstream all;
    all << kAtlasVersion;
    for (const PictureJob& job : jobs) {
        all << job.svg << job.density << ' ' << job.crop.x << ' ' << job.crop.y << ' ' << job.crop.width
            << ' ' << job.crop.height;
    }
    return std::hash<std::string>{}(all.str());
}

/// Beside the built assets, not among them: the game never reads it.
fs::path recordOf(const fs::path& built, const std::string& stem) {
    // With a trailing slash, as in out/, the file name would be empty and the records would land
    // inside out; dropping it gives out-cache/art/t/duck.atlas for the stem art/t/duck.
    fs::path folder = fs::absolute(built);
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path() / (folder.filename().string() + "-cache") / (stem + ".atlas");
}

std::optional<AtlasRecord> upToDate(const fs::path& built, const std::string& stem, std::size_t stamp) {
    try {
        const auto record = loadArchive<AtlasRecord>(recordOf(built, stem));
        for (std::size_t page = 0; page < record.pages.size(); ++page) {
            std::error_code missing;
            // For a missing page file_size gives the largest value of its type instead of
            // throwing, and that equals no recorded size.
            if (fs::file_size(built / record.pages[page], missing) != record.pageSizes[page])
                return std::nullopt;
        }
        return record.stamp == stamp ? std::optional(record) : std::nullopt;
    } catch (const AssetError&) {
        // A missing or damaged record is no error here: it just means drawing again.
        return std::nullopt;
    }
}

AtlasRecord rebuild(const fs::path& built, const std::string& stem, const std::vector<PictureJob>& jobs) {
    Atlas atlas = buildAtlas(jobs);
    AtlasRecord record{stampOf(jobs), {}, {}, std::move(atlas.pictures)};
    fs::create_directories((built / stem).parent_path());
    for (const Image& page : atlas.pages) {
        record.pages.push_back(stem + "-" + std::to_string(record.pages.size()) + ".page");
        saveImage(built / record.pages.back(), page);
        record.pageSizes.push_back(fs::file_size(built / record.pages.back()));
    }
    fs::create_directories(recordOf(built, stem).parent_path());
    saveArchive(recordOf(built, stem), record);
    std::error_code ignored;
    fs::remove(built / (stem + ".atlas"), ignored);  // where earlier builds kept it
    return record;
}

}  // namespace

std::vector<std::string> buildAssets(const fs::path& sources, const fs::path& built) {
    Draft draft = readSources(sources);
    SymbolTable& table = draft.table;
    std::vector<std::string> rasterised;
    for (const auto& [file, jobs] : draft.jobs) {
        const std::string stem = "art/" + file.substr(0, file.rfind('.'));
        auto record = upToDate(built, stem, stampOf(jobs));
        if (!record) {
            record = rebuild(built, stem, jobs);
            rasterised.push_back(file);
        }
        for (std::size_t index = 0; index < jobs.size(); ++index) {
            Picture& picture = table.pictures[jobs[index].picture] = record->pictures[index];
            // Must run before the pages are added below: with 3 pages already in the table, page 0
            // of this file becomes 3.
            if (picture.page != kNone) picture.page += static_cast<int>(table.pages.size());
        }
        table.pages.insert(table.pages.end(), record->pages.begin(), record->pages.end());
    }
    // What the game would refuse to load stops the build, where the sources can still be mended.
    checkReferences(table);
    fs::create_directories(built);
    saveArchive(built / Library::kTableFile, table);
    return rasterised;
}

}  // namespace nolie

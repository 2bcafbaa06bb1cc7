#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "assets/asset_build.h"
#include "stage/stage.h"

namespace nolie {

/// A few source files in a folder of their own, which goes with it.
class TestAssets {
public:
    TestAssets() {
        std::string pattern = testing::TempDir() + "nolie-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder_ / "sources/t");
    }
    ~TestAssets() { std::filesystem::remove_all(folder_); }

    /// Into the folder "t". An SVG file is given without its outer element.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / "sources/t" / name)
            << (name.ends_with(".svg") ? "<svg>" + text + "</svg>" : text);
    }
    std::vector<std::string> build() const { return buildAssets(folder_ / "sources", built()); }
    std::filesystem::path built() const { return folder_ / "built"; }

private:
    std::filesystem::path folder_;
};

/// A stage with a test's own little drawings and clips. `box` is a red square from (0, 0) to (100, 100).
struct TestStage {
    explicit TestStage(const std::string& clips = "", const std::string& svg = "", Canvas* canvas = nullptr)
        : library(build(assets, clips, svg), canvas) {}

    static std::filesystem::path build(const TestAssets& into, const std::string& clips,
                                       const std::string& svg) {
        into.write(
            "a.svg",
            R"(<g id="box" data-symbol="drawing"><rect width="100" height="100" fill="#F00"/></g>)" + svg);
        into.write("a.clips", clips);
        into.build();
        return into.built();
    }

    /// Builds the clip with the scope's script and puts it on the stage.
    Clip& show(const std::string& name) {
        const auto clip = scope.build("t/" + name);
        stage.root().add(clip);
        return *clip;
    }
    Node& addBox(Point at = {}) {
        const auto box = stage.make("t/box");
        box->setPosition(at);
        stage.root().add(box);
        return *box;
    }
    /// The clip writes `note` in the log on entering that frame.
    void logAt(const std::string& clip, int frame, const std::string& note) {
        scope.at("t/" + clip, frame, [this, note](Clip&) { log.push_back(note); });
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    TestAssets assets;
    Library library;
    Random random{1};
    Stage stage{library, random};
    Scope scope{stage};
    std::vector<std::string> log;
};

}  // namespace nolie

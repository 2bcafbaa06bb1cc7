/*
 * Builds small sets of sources through TestAssets and checks what comes out: the error for bad
 * input, the files drawn again by a later build, the files left in the built folder, and the
 * errors of the loaders once those files are harmed. The tests share only kDuck; each makes its
 * own TestAssets and writes its sources before it builds.
 */
#include "assets/build_error.h"
#include "stage/archive.h"
#include "stage/symbol_check.h"
#include "stage/test_stage.h"

namespace nolie {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The rows below lean on what this drawing has and lacks: a part wing, a slot eyes with the one
// variant open, and no tail, hat or waddle.
constexpr const char* kDuck =
    R"(<g id="duck" data-symbol="drawing"><rect data-part="wing" width="9" height="9"/>
                                 <g data-slot="eyes"><g data-variant="open"/></g></g>)";

TEST(AssetBuild, BadInputStopsItWithTheFileAndTheName) {
    const struct {
        const char* file;
        const char* text;
        const char* named;
    } cases[] = {
        {"bad.svg", "<g>", "broken SVG"},
        {"bad.svg", R"(<use href="duck.svg#goose"/>)", "goose"},
        {"bad.svg", R"svg(<rect fill="url(#gold)"/>)svg", "gold"},
        {"bad.svg", R"(<g id="x" data-symbol="drawing"><g data-follows="tail"/></g>)", "tail"},
        {"bad.svg", R"(<g id="x" data-symbol="drawing"><g id="y"><use href="#y"/></g></g>)", "itself"},
        {"bad.svg", R"(<g id="x" data-symbol="layout"><g data-place="goose"/></g>)", "goose"},
        {"bad.svg",
         R"(<g id="x" data-symbol="layout"><use data-name="duck1" href="duck.svg#duck"/>
                <rect data-name="hitDuck" data-hit="" data-for="duck1 goose" width="9" height="9"/></g>)",
         "goose"},
        {"bad.svg",
         R"(<g id="x" data-symbol="layout"><use data-name="duck1" href="duck.svg#duck"/>
                <rect data-name="hitDuck" data-hit="" data-for="duck1.goose" width="9" height="9"/></g>)",
         "duck1.goose"},
        {"bad.svg",
         R"(<g id="x" data-symbol="layout"><use data-name="duck1" href="duck.svg#duck"/>
                <rect data-name="hitDuck" data-hit="" data-for="goose.wing" width="9" height="9"/></g>)",
         "goose"},
        {"bad.clips", "clip duck 3", "duck"},
        {"bad.clips", "clip pond 3\n  + goose", "goose"},
        {"bad.clips", "clip pond 3\n  + pond", "itself"},
        {"bad.clips", "clip pond 3\n  + duck waddle", "waddle"},
        {"bad.clips", "clip pond 3\n  + duck eyes=shut", "shut"},
        {"bad.clips", "clip pond 3\n  + duck hat=on", "hat"},
        {"bad.clips", "clip pond many", "many"},
        {"bad.clips", "holder pond duck\n  swim - 3 -\n  swim - 3 -", "duplicate label \"swim\""},
        {"bad.motions", "motion wag 4\n  tail rot 0:0 4:9", "tail"},
        {"bad.motions", "motion flap 4\n  wing rot 0:0 4:9:wobbly", "wobbly"},
    };
    for (const auto& row : cases) {
        TestAssets assets;
        // The duck is there for each row, so that a row fails for its one mistake alone: in the
        // motion flap the part wing is found, and only wobbly is left to refuse.
        assets.write("duck.svg", kDuck);
        assets.write(row.file, row.text);
        EXPECT_THAT([&] { assets.build(); },
                    ThrowsMessage<BuildError>(AllOf(HasSubstr(row.file), HasSubstr(row.named))))
            << row.text;
    }
}

TEST(AssetBuild, AHitAreaMayStandForADrawingInsideOneOfItsLayout) {
    TestAssets assets;
    assets.write("duck.svg", kDuck);
    // The path nest1.egg goes down two levels: pond names its nest nest1, and inside the clip nest
    // the duck is named egg. hitEgg itself lies in pond, beside the nest.
    assets.write("pond.clips",
                 "clip nest 1\n  + duck name=egg\n"
                 "clip pond 1\n  + nest name=nest1\n  + duck name=hitEgg for=nest1.egg");
    EXPECT_NO_THROW(assets.build());
}

TEST(AssetBuild, ClipsNestedDeeperThanTheGameBuildsStopIt) {
    std::string chain;
    // The loop includes kDeepestClips and links c0 to c1, c1 to c2 and so on; the last clip, added
    // below, holds the duck. A limit of 3 would give c0 to c4, five clips in one chain.
    for (std::size_t clip = 0; clip <= kDeepestClips; ++clip)
        chain += fmt::format("clip c{} 1\n  + c{}\n", clip, clip + 1);
    TestAssets assets;
    assets.write("duck.svg", kDuck);
    assets.write("deep.clips", chain + fmt::format("clip c{} 1\n  + duck\n", kDeepestClips + 1));
    EXPECT_THAT([&] { assets.build(); },
                ThrowsMessage<AssetError>(HasSubstr("t/c0: clips lie in it more than")));
}

TEST(AssetBuild, DrawsAgainOnlyWhatAChangeReaches) {
    TestAssets assets;
    assets.write("duck.svg", kDuck);
    assets.write("kit.svg", R"(<circle id="dot" r="4"/>)");
    assets.write("frog.svg", R"(<g id="frog" data-symbol="drawing"><use href="kit.svg#dot"/></g>)");
    EXPECT_EQ(assets.build().size(), 2U);
    EXPECT_THAT(assets.build(), testing::IsEmpty());

    // The frog's own file stays as it was; the new radius reaches it through its use of the dot,
    // while the duck, which uses nothing from the kit, is left alone.
    assets.write("kit.svg", R"(<circle id="dot" r="5"/>)");
    EXPECT_THAT(assets.build(), testing::ElementsAre("t/frog.svg"));
    std::filesystem::remove(assets.built() / "art/t/duck-0.page");
    EXPECT_THAT(assets.build(), testing::ElementsAre("t/duck.svg"));
}

TEST(AssetBuild, BuildsOnlyWhatTheGameReads) {
    TestAssets assets;
    assets.write("duck.svg", kDuck);
    assets.write("frog.svg", R"(<g id="frog" data-symbol="drawing"><circle r="4"/></g>)");
    assets.build();
    const SymbolTable table = Library(assets.built(), nullptr).table();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets.built())) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().lexically_relative(assets.built()).string();
        // A count of 1 also catches a page listed twice. The atlas records do not turn up here, as
        // recordOf puts them in a folder beside the built one.
        EXPECT_TRUE(file == Library::kTableFile || std::ranges::count(table.pages, file) == 1) << file;
    }
}

TEST(BuiltAssets, AMissingOrDamagedFileIsAnErrorThatNamesIt) {
    namespace fs = std::filesystem;
    // Deleted, emptied, cut short by 5 bytes, and overwritten: the last writes four bytes over the
    // eighth to fifth from the end and leaves the length as it was, so a loader that checked only
    // the length would miss it.
    const std::function<void(const fs::path&)> harms[] = {
        [](const fs::path& file) { fs::remove(file); },
        [](const fs::path& file) { fs::resize_file(file, 0); },
        [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 5); },
        [](const fs::path& file) { std::fstream(file).seekp(-8, std::ios::end) << "oops"; },
    };
    for (const auto& harm : harms) {
        TestAssets assets;
        assets.write("duck.svg", kDuck);
        assets.build();
        const fs::path page = assets.built() / "art/t/duck-0.page";
        harm(page);
        harm(assets.built() / Library::kTableFile);
        EXPECT_THAT([&] { loadImage(page); }, ThrowsMessage<AssetError>(HasSubstr("duck-0.page")));
        EXPECT_THAT([&] { Library(assets.built(), nullptr); },
                    ThrowsMessage<AssetError>(HasSubstr(Library::kTableFile)));
    }
}

}  // namespace
}  // namespace nolie

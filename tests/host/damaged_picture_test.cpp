// A picture that cannot be read, on whichever screen: one line, and the child is back on the map, but for
// the reward between two tasks, which is passed over.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/game_rig.h"

namespace nolie {
namespace {

namespace fs = std::filesystem;

/// The game's assets, but for some pages that have lost their end.
class DamagedAssets {
public:
    // The copy keeps the layout of the assets: folders are made anew, whole files are links to the
    // real ones, and a page named in pages becomes a short copy. Names count from the art folder,
    // so "map/icons-0.page" stands for art/map/icons-0.page.
    explicit DamagedAssets(const std::vector<std::string>& pages) {
        // mkdtemp writes the folder's final name over the six X, so it needs a string of its own
        // that can be changed.
        std::string pattern = testing::TempDir() + "nolie-assets-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        const fs::path whole = NOLIE_ASSETS;
        for (const auto& entry : fs::recursive_directory_iterator(whole)) {
            const fs::path copy = folder_ / entry.path().lexically_relative(whole);
            // A link to a folder is linked as a whole further down: the iterator does not go into
            // it, so a real folder here would stay empty.
            if (entry.is_directory() && !entry.is_symlink()) {
                // The iterator names a folder before what is in it, so the parent is there when a
                // file's turn comes.
                fs::create_directories(copy);
            } else if (std::ranges::count(pages, entry.path().lexically_relative(whole / "art").string())) {
                fs::copy_file(entry.path(), copy);
                // This must be a copy: cutting a link to 100 bytes would cut the real asset.
                fs::resize_file(copy, 100);
            } else {
                // The link is made from an absolute path, so it holds wherever the temporary
                // folder lies.
                fs::create_symlink(fs::canonical(entry.path()), copy);
            }
        }
    }
    // remove_all takes away the links themselves and not the assets they lead to.
    ~DamagedAssets() { fs::remove_all(folder_); }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

/// Into step 1's first scene.
void startStep1(GameRig& rig) {
    rig.host.enter("Step1");
    rig.tap("Tutorial_Step1.btnStart");
}

TEST(DamagedPicture, AnyScreenButTheMapGoesBackToTheMapWithOneLineAndTheMapEndsTheGame) {
    const struct {
        std::string what;
        std::string page;
        std::function<void(GameRig&)> reach;
        int coinsWon = 0;
    } cases[] = {
        {"the title", "title/cover-0.page", [](GameRig& rig) { rig.host.enter("Welcome"); }},
        {"a start card", "step01/start_card-0.page", [](GameRig& rig) { rig.host.enter("Step1"); }},
        {"a scene", "step01/bedroom-0.page", startStep1},
        {"the pause screen, at the back key", "ui/overlays-0.page",
         [](GameRig& rig) {
             startStep1(rig);
             rig.game.backKey();
         }},
        {"the pause screen, as the game goes to the background", "ui/overlays-0.page",
         [](GameRig& rig) {
             startStep1(rig);
             rig.game.deactivate();
         }},
        {"the reward screen at a step's end, whose prize is still won", "ui/reward-0.page",
         [](GameRig& rig) {
             startStep1(rig);
             // As a scene asks for it, at the end of its last task.
             rig.host.levelupDone = true;
             // The frame is run while scene still exists, so the reward is asked for from within
             // the stage's frame and not by the test directly.
             Scope scene(rig.stage);
             scene.after(0.01F, [&rig] { rig.host.showLevelup(); });
             rig.stage.runFrames(1);
         },
         20},
        {"a screen's first visit, after the wait", "finale/dusk-0.page",
         [](GameRig& rig) {
             rig.host.loadRequiredGame("Climax");
             rig.stage.runFrames(10);
         }},
        {"the map", "map/icons-0.page", [](GameRig& rig) { rig.host.enter("LevelSelection"); }},
    };
    for (const auto& [what, page, reach, coinsWon] : cases) {
        const DamagedAssets assets({page});
        NotingCanvas canvas;
        // The assets are declared before the rig and so outlive it: pages may be read for as long
        // as it runs.
        GameRig rig(makeScreens(), {.assets = assets.folder(), .canvas = &canvas});
        const bool isMap = page.starts_with("map/");

        // Both ways out of the try block lead to the end of the capture below, so each case sees
        // only its own lines.
        testing::internal::CaptureStderr();
        try {
            reach(rig);
            rig.stage.runFrames(10);
            // This is reached only if nothing was thrown, which is right for all cases but the
            // map's: with no map to go back to, the error has to come out of the game.
            EXPECT_FALSE(isMap) << what << " went on";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(isMap) << what << ": " << error.what();
            EXPECT_THAT(error.what(), testing::HasSubstr(page + " is damaged")) << what;
        }
        const std::string log = testing::internal::GetCapturedStderr();
        if (isMap) continue;
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << what << ": " << log;
        EXPECT_THAT(log, testing::HasSubstr(page + " is damaged")) << what;
        EXPECT_EQ(rig.host.requiredScreen(), "LevelSelection") << what;
        ASSERT_NE(rig.host.loadedObject(), nullptr) << what;
        EXPECT_EQ(rig.host.loadedObject()->GameStateG, ScreenState::selection) << what;
        EXPECT_FALSE(rig.shows("loading")) << what;
        // The total is read afresh from the store, so it shows what was saved and not what the
        // host holds. It is 0 in all cases but the reward's, where the 20 coins must be there
        // although the reward could not be shown.
        EXPECT_EQ(SaveRecord(rig.store).initSharedObject().Total_Coins, coinsWon) << what;
    }
}

// Unlike the reward case above, levelupDone is not set here, so the reward belongs to a task
// within the step and the host must stay in Step1.
TEST(DamagedPicture, BetweenTwoTasksTheRewardScreenIsPassedOverAndItsPrizeStillWon) {
    const DamagedAssets assets({"ui/reward-0.page"});
    NotingCanvas canvas;
    GameRig rig(makeScreens(), {.assets = assets.folder(), .canvas = &canvas});
    startStep1(rig);

    testing::internal::CaptureStderr();
    Scope scene(rig.stage);
    scene.after(0.01F, [&rig] { rig.host.showLevelup(); });  // as a scene asks for it, at a task's end
    rig.stage.runFrames(10);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(log, testing::HasSubstr("ui/reward-0.page is damaged"));
    EXPECT_EQ(rig.host.requiredScreen(), "Step1");
    ASSERT_NE(rig.host.loadedObject(), nullptr);
    EXPECT_EQ(rig.host.loadedObject()->GameStateG, ScreenState::game) << "the next task is being played";
    EXPECT_EQ(SaveRecord(rig.store).initSharedObject().Total_Coins, 20);
}

}  // namespace
}  // namespace nolie

#include <gtest/gtest.h>

#include "host/prize.h"
#include "support/game_rig.h"

namespace nolie {
namespace {

/// Writes what the host does with it into a diary.
struct DiaryScreen : ScreenMovie {
    // The diary belongs to the rig, and the screen only refers to it, so what is written outlasts
    // the screen.
    DiaryScreen(Host& owner, std::string& notes) : ScreenMovie(owner.stage()), host(owner), diary(notes) {}
    void Main() override {}
    // This goes on to the host and leaves no word, so clearing never shows in an expected diary.
    void clearGraphics() override { host.clearGraphics(); }
    void createWelcome() override { diary += "panel "; }
    void playMovie() override { diary += "play "; }
    void pauseMovie() override { diary += "hold "; }
    void resetScore() override { diary += "reset "; }
    void startLevel() override { diary += "start "; }

    Host& host;
    std::string& diary;
};

// The table is built before the diary exists, as the base comes first. The makers therefore keep
// only a pointer to the rig and may not run until it is complete.
struct HostRig : GameRig {
    HostRig() : GameRig(screens(this)) {}

    static ScreenTable screens(HostRig* rig) {
        ScreenTable table;
        std::vector<std::string> names{"Welcome", "LevelSelection", "Climax"};
        for (int step = 1; step <= kStepCount; ++step) names.push_back("Step" + std::to_string(step));
        for (const std::string& name : names) {
            // The name is captured by value, as the list it comes from is gone when the host asks
            // for a screen. Making a screen writes its name, so "Step10 " in a diary means that
            // the host has built that screen.
            table[name] = [rig, name](Host& owner) {
                rig->diary += name + " ";
                return std::make_unique<DiaryScreen>(owner, rig->diary);
            };
        }
        return table;
    }
    // The state is set by hand, without playing up to it. The diary is emptied last, so that the
    // entry itself leaves no words in it.
    void enter(const std::string& name, ScreenState state) {
        host.enter(name);
        host.loadedObject()->GameStateG = state;
        diary.clear();
    }

    std::string diary;
};

// The button is still missing after 170 frames and must answer after 190.
TEST(GameHost, TheStartButtonComesAfterTheIntroAndTheBar) {
    HostRig rig;
    rig.stage.runFrames(170);
    EXPECT_FALSE(rig.shows("preloader.mc2.bar.start2"));
    rig.stage.runFrames(20);
    rig.tap("preloader.mc2.bar.start2");
    EXPECT_TRUE(rig.shows("loading"));
    rig.stage.runFrames(10);
    EXPECT_EQ(rig.diary, "Welcome ");
    EXPECT_FALSE(rig.shows("loading"));
    EXPECT_TRUE(rig.stage.faults().empty());
}

// Each row gives the diary after the back key and the diary after the game has gone to the
// background and come back. An empty one means that the screen was asked for nothing.
TEST(GameHost, TheBackKeyAndActivationActByState) {
    using enum ScreenState;
    const struct {
        ScreenState state;
        const char* afterBack;
        const char* afterActivation;
    } cases[]{{welcome, "", ""},           {credits, "panel ", ""},           {instructions, "panel ", ""},
              {selection, "Welcome ", ""}, {tutorial, "LevelSelection ", ""}, {game, "", ""},
              {levelup, "", ""},           {climax, "", "hold play "}};
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.state));
        HostRig rig;
        const std::string screen = row.state == welcome ? "Welcome" : "Step4";
        rig.enter(screen, row.state);
        rig.game.backKey();
        rig.stage.runFrames(10);
        EXPECT_EQ(rig.diary, row.afterBack);
        // The back key brings up a screen of the host's own in two states only, to leave the game
        // or to pause it, and the diary stays empty there.
        EXPECT_EQ(rig.shows("exitScreen"), row.state == welcome);
        EXPECT_EQ(rig.shows("pauseScreen"), row.state == game);

        // The back key may have led to another screen, so the second half enters the first one
        // again.
        rig.enter(screen, row.state);
        rig.game.deactivate();
        rig.game.activate();
        EXPECT_EQ(rig.diary, row.afterActivation);
        // A game in play stays paused after the return, until the child goes on; the finale is
        // held and played again by itself, which is the "hold play " above.
        EXPECT_EQ(rig.host.GameState() == HostState::pause, row.state == game);
    }
}

// A tap in frame 9 must do nothing, and the same tap five frames later quits.
TEST(GameHost, TheExitScreenAnswersOnceItHasArrived) {
    HostRig rig;
    rig.enter("Welcome", ScreenState::welcome);
    rig.game.backKey();
    rig.stage.runFrames(9);
    rig.tap("exitScreen.exitpopup.btnYes");
    EXPECT_FALSE(rig.device.hasQuit);
    rig.stage.runFrames(5);
    rig.tap("exitScreen.exitpopup.btnYes");
    EXPECT_TRUE(rig.device.hasQuit);
}

TEST(GameHost, ASceneSwitchUnderThePauseScreenBringsTheSoundBack) {
    HostRig rig;
    rig.enter("Step4", ScreenState::game);
    // Plays the click anew at each call, so the answer is about the sound as it is now.
    const auto clickIsHeard = [&] {
        rig.host.playEffects("click");
        return rig.mixer.isHeard("/click.ogg");
    };

    rig.game.backKey();
    EXPECT_FALSE(clickIsHeard());
    // The graphics are cleared without the pause screen being closed by a tap, so this call alone
    // has to undo the silence and the paused state.
    rig.host.clearGraphics1();
    EXPECT_TRUE(clickIsHeard());
    EXPECT_EQ(rig.host.GameState(), HostState::play);
}

// The reward must have run for 70 frames, until its button is there, with the laugh still
// sounding.
TEST(Reward, TheLaughAfterTheThrowIsNotCutOff) {
    HostRig rig;
    rig.enter("Step4", ScreenState::levelup);
    rig.host.showLevelup();
    rig.stage.runFrames(70);
    ASSERT_TRUE(rig.shows("levelup.scoreBox.btnNextL"));
    EXPECT_TRUE(rig.mixer.isHeard("/laugh.ogg"));
}

// A row's taps follow one another with no frame between them, so the second often meets a reward
// that is already leaving: next twice on Step4 gives one "start " and not two. The row that waits
// a single frame leaves by the menu before the reward has played, and the prize must be saved all
// the same.
TEST(Reward, EveryExitLeadsOutAndGivesThePrizeOnce) {
    const std::string next = "levelup.scoreBox.btnNextL", replay = "levelup.scoreBox.btnReplayL",
                      home = "levelup.scoreBox.btnHomeL", menu = "hud.btnMenu",
                      diamond = "levelup.scoreBox.lvlDiamond.dl5";
    const struct {
        std::string screen;
        bool levelup;
        int wait;
        std::vector<std::string> taps;
        std::string leadsTo;
        int diamonds;
    } cases[]{
        {"Step4", false, 70, {next, next}, "start ", 10},
        {"Step5", true, 70, {diamond, next}, "LevelSelection ", 50},
        {"Step9", true, 70, {next, replay}, "reset start ", 250},
        {"Step4", true, 70, {home, menu}, "Welcome ", 10},
        {"Step5", false, 1, {menu}, "LevelSelection ", 50},
        {"Climax", true, 70, {replay}, "Step10 ", 250},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.screen + " to " + row.leadsTo);
        HostRig rig;
        rig.enter(row.screen, ScreenState::levelup);
        rig.host.levelupDone = row.levelup;
        // Only the Climax row comes from the finale; its replay leads back to Step10 and has to
        // leave level10Replay set and climaxDone cleared.
        rig.host.climaxDone = row.screen == "Climax";
        rig.host.showLevelup();
        rig.stage.runFrames(row.wait);
        for (const auto& path : row.taps) rig.tap(path);
        rig.stage.runFrames(30);

        EXPECT_EQ(rig.diary, row.leadsTo);
        EXPECT_FALSE(rig.shows("levelup") || rig.host.climaxDone);
        EXPECT_EQ(rig.host.level10Replay, row.screen == "Climax");
        const GameData saved = SaveRecord(rig.store).initSharedObject();
        EXPECT_EQ(saved.Total_Coins, 20);
        EXPECT_EQ(saved.Total_Diamonds, row.diamonds);
        EXPECT_TRUE(rig.stage.faults().empty());
    }
}

// One rig goes through four rewards of a step, so the totals must grow by one prize each time. For
// step 4, with 20 coins and 10 diamonds, they end at 80 and 40.
TEST(Reward, EachStepsPrizeIsAddedOnceEachTimeItsRewardIsReachedHoweverOftenItIsAskedFor) {
    const std::string next = "levelup.scoreBox.btnNextL", replay = "levelup.scoreBox.btnReplayL";
    for (int step = 1; step <= kStepCount; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        HostRig rig;
        rig.enter("Step" + std::to_string(step), ScreenState::levelup);
        const Prize prize = Prize::ofStep(step);
        // A task's reward leads on within the step, the step's own leads to replaying it.
        for (int reached = 1; reached <= 4; ++reached) {
            // Rewards 1 and 3 end a task, 2 and 4 end the step.
            const bool stepDone = reached % 2 == 0;
            rig.host.levelupDone = stepDone;
            rig.host.showLevelup();
            rig.host.showLevelup();  // asked for again before it has come
            rig.stage.runFrames(70);
            rig.host.showLevelup();  // and once it is there
            rig.tap(stepDone ? replay : next);
            rig.tap(next);  // too late: it is on its way out
            rig.stage.runFrames(30);
            ASSERT_FALSE(rig.shows("levelup")) << "reward " << reached;

            const GameData saved = SaveRecord(rig.store).initSharedObject();
            EXPECT_EQ(saved.Total_Coins, reached * prize.coins) << "reward " << reached;
            EXPECT_EQ(saved.Total_Diamonds, reached * prize.diamonds) << "reward " << reached;
        }
        // A task's reward adds "start " and a step's adds "reset start "; the four in turn give
        // this diary, so the repeated requests and the late taps have added nothing.
        EXPECT_EQ(rig.diary, "start reset start start reset start ");
        EXPECT_TRUE(rig.stage.faults().empty());
    }
}

}  // namespace
}  // namespace nolie

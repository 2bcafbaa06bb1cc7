/*
 * Works the title screen by tapping its controls by name, then checks the screen asked for, the
 * cues, the sound switches and the pages opened. Most controls lie on a panel or view that has to
 * be opened first, so the order of taps matters. A separate test at the end reads the credits
 * drawing and the README as text and holds one against the other.
 */
#include "menus/menu_rig.h"

#include <fstream>
#include <regex>

namespace nolie {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Title : public MenuRig {
protected:
    Title() { launch("Welcome"); }

    ScreenState state() { return host().loadedObject()->GameStateG; }
    bool panelShown() { return find("SettingOptions") != nullptr; }
    void expectClickHeard() { EXPECT_TRUE(mixer().isHeard("/click.ogg")); }
};

TEST_F(Title, PlayLeadsToTheMapWithOneClickThatIsNotCutOff) {
    // Given a Point, tap runs no frames after the release, so the map must be asked for at once;
    // given a name it would run ten.
    tap(middleOf("btnPlay"));
    EXPECT_EQ(host().requiredScreen(), "LevelSelection");
    EXPECT_THAT(cues(), ElementsAre("click"));
    expectClickHeard();
}

TEST_F(Title, SettingsOpensAndClosesThePanelHoweverLongItIsHeld) {
    for (const int heldFrames : {0, 20}) {
        tap("btnSettings");
        EXPECT_FLOAT_EQ(child("SettingOptions").x(), 37.55F);
        // The button must act once for each press: two rounds of opening and closing make four
        // clicks, and holding it for 20 frames adds none.
        tap(middleOf("btnSettings"), heldFrames);
        stage().runFrames(10);
        EXPECT_FALSE(panelShown()) << heldFrames;
    }
    EXPECT_THAT(cues(), ElementsAre("click", "click", "click", "click"));
}

TEST_F(Title, APressOnAnythingButItsControlsClosesThePanel) {
    const Point panelBackground{2, 215}, sky{560, 20};
    // The third point lies on a working button: the press closes the panel and still opens a page,
    // the only one of this test.
    for (const Point at : {panelBackground, sky, middleOf("btnMoreGames")}) {
        tap("btnSettings");
        tap(at);
        EXPECT_TRUE(panelShown()) << "it slides out first";
        stage().runFrames(10);
        EXPECT_FALSE(panelShown()) << at.x;
    }
    EXPECT_EQ(pages().size(), 1U);
}

TEST_F(Title, TheSwitchesLastForTheRun) {
    // Each call comes with the panel open. It checks that the marks s2 and s4 agree with the sound
    // object, then returns music and sound in that order.
    const auto switchedOff = [&] {
        EXPECT_EQ(find("s2") != nullptr, host().sound().musicOff());
        EXPECT_EQ(find("s4") != nullptr, host().sound().soundOff());
        return std::pair{host().sound().musicOff(), host().sound().soundOff()};
    };
    tap("btnSettings");
    tap("soundBn");
    EXPECT_EQ(switchedOff(), std::pair(true, false));
    tap("soundBnEffects");
    EXPECT_THAT(cues(), ElementsAre("click")) << "only Settings clicks";

    host().enter("LevelSelection");
    host().enter("Welcome");
    tap("btnSettings");
    EXPECT_EQ(switchedOff(), std::pair(true, true));
    tap("soundBnEffects");
    EXPECT_EQ(switchedOff(), std::pair(true, false));

    // Changing screens kept both switches, but a new run on the same store starts with neither
    // off, so they are not carried over in the record.
    launch("Welcome");
    tap("btnSettings");
    EXPECT_EQ(switchedOff(), std::pair(false, false));
}

TEST_F(Title, TheCursorIsAHandOverASwitchUntilThePanelHasGone) {
    tap("btnSettings");
    game().move(middleOf("soundBn"), 0);
    EXPECT_TRUE(stage().pointer().showsHand());
    // No move follows, so the hand must go when the screen is replaced, not at the next move.
    host().enter("Welcome");
    EXPECT_FALSE(stage().pointer().showsHand());
}

TEST_F(Title, TheOtherViewsCloseWithAClickOrSilentlyByTheBackKey) {
    for (const auto& [button, view] :
         {std::pair{"btnInstructions", ScreenState::instructions}, {"btnCredits", ScreenState::credits}}) {
        tap("btnSettings");
        tap(button);
        EXPECT_EQ(state(), view);
        expectClickHeard();
        tap("btnClose");
        EXPECT_EQ(state(), ScreenState::welcome);
        expectClickHeard();

        tap("btnSettings");
        tap(button);
        cues().clear();
        game().backKey();
        EXPECT_EQ(state(), ScreenState::welcome);
        EXPECT_THAT(cues(), IsEmpty());
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(host().loadedObject()->view().children().size(), 1U);
    }
}

TEST_F(Title, EachLinkOpensItsOwnPage) {
    const Sites sites = buildSettings().sites;
    // With this portal URLHandler sends game links to AZS, yet the first two buttons must still
    // open GP pages.
    host().links().setPortal("AZS");
    // The credits must be open before their links can be found, as child throws for a missing
    // name. Settings and Credits open no page, so eight taps give six.
    for (const char* name : {"btnRateUs", "btnMoreGames", "btnSettings", "btnCredits", "ourURL", "btnWQNUrl",
                             "btnKVDUrl", "btnQPUrl"}) {
        tap(name);
    }
    EXPECT_THAT(pages(), ElementsAre(HasSubstr(sites.GP + "/store/apps/details"),
                                     HasSubstr(sites.GP + "/store/apps/developer"), HasSubstr(sites.company),
                                     sites.WQN, sites.KVD, sites.QP));
}

}  // namespace
}  // namespace nolie

namespace nolie {
namespace {

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Everything written on the credits panel, as one line, with plain apostrophes and in small letters.
std::string creditsText() {
    const std::string svg = textOf(std::filesystem::path(NOLIE_SOURCE) / "assets/title/panels.svg");
    const std::size_t from = svg.find("id=\"Credits\""), to = svg.find("</g></g>", from);
    const std::regex words(">([^<>]+)</text>");
    // A space follows each piece, so a phrase split over two text elements can still be found
    // whole.
    std::string text;
    for (auto found = std::sregex_iterator(svg.begin() + from, svg.begin() + to, words);
         found != std::sregex_iterator(); ++found)
        text += (*found)[1].str() + " ";
    return text;
}

std::string plain(std::string text) {
    for (const std::string_view curly : {"\u2019", "`"}) {
        for (std::size_t at; (at = text.find(curly)) != std::string::npos;)
            text.replace(at, curly.size(), curly == "`" ? "" : "'");
    }
    // tolower needs a value that fits unsigned char; bytes outside ASCII may be negative as plain
    // char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(Credits, NameWhatTheReadmeSaysWentIntoTheGameWithTheirLicences) {
    const std::string readme = textOf(std::filesystem::path(NOLIE_SOURCE) / "README.md");
    // Captures the first and third columns. The spaces inside the bars are required, so a rule
    // written |---|---|---| is no row.
    const std::regex row(R"(\n\| ([^|]+) \| [^|]+ \| ([^|]+) \|)");
    const std::string credits = plain(creditsText());
    int rows = 0;
    for (auto found = std::sregex_iterator(readme.begin() + readme.find("## Made with"), readme.end(), row);
         found != std::sregex_iterator(); ++found, ++rows) {
        const std::string what = plain((*found)[1]), licence = plain((*found)[2]);
        if (what == "what") continue;
        EXPECT_THAT(credits, HasSubstr(what.starts_with("the ") ? what.substr(4) : what));
        EXPECT_THAT(credits, HasSubstr(licence)) << what;
    }
    // The loop also counts the heading row it skips, so with that row five means at least four
    // entries. Without this check a table that matched nothing would pass.
    EXPECT_GE(rows, 5);
    EXPECT_THAT(credits, testing::Not(HasSubstr("all made for this game")));
}

}  // namespace
}  // namespace nolie

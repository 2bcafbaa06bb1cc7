// Which atlas pages are in memory: those of what the stage shows, read before they are drawn, and let go
// before the next scene's are read; and those that it can show later, read ahead.

#include "stage/test_stage.h"
#include "support/fakes.h"

namespace nolie {
namespace {

// Counts each upload and copies its pixels before passing it on, so that a test can tell a page
// that was kept from one read again, and compare what reached the canvas with the file.
class CountingCanvas : public NotingCanvas {
public:
    std::unique_ptr<Texture> upload(const Image& image) override {
        ++uploads;
        uploaded.push_back(image.pixels);
        return NotingCanvas::upload(image);
    }
    int uploads = 0;
    std::vector<Bytes> uploaded;
};

/// Three drawings in three files, so on three pages, and clips that show them in turn.
class Pages : public testing::Test {
protected:
    /// These pages are tiny: unless a test gives room, what nothing shows goes at every release.
    Pages() { stage.setIdleTexturesKept(0); }

    // The box is shown by the day's first frame, the sun by both and the moon by the second, so
    // going from one frame to the other hides one page and needs another. No clip has the star: a
    // test that wants a page beyond the three makes it itself.
    static std::filesystem::path build(const TestAssets& into) {
        into.write("a.svg",
                   R"(<g id="box" data-symbol="drawing"><rect width="40" height="40" fill="#F00"/></g>)");
        into.write("b.svg", R"(<g id="sun" data-symbol="drawing"><circle r="60" fill="#FC0"/></g>)");
        into.write("c.svg", R"(<g id="moon" data-symbol="drawing"><circle r="40" fill="#CCE"/></g>)");
        into.write("d.svg", R"(<g id="star" data-symbol="drawing"><circle r="4" fill="#FE4"/></g>)");
        into.write("a.clips",
                   "clip day 2 stopped\n  + box frames=1\n  + sun frames=1-2\n  + moon frames=2\n"
                   "clip first 1\n  + box\n  + sun\n"
                   "clip second 1\n  + sun\n  + moon\n");
        into.build();
        return into.built();
    }

    /// Which of the box's, the sun's and the moon's pages are loaded: "ab-", say.
    std::string loaded() const {
        std::string pages;
        for (const char* file : {"art/t/a-0.page", "art/t/b-0.page", "art/t/c-0.page"}) {
            const auto& all = library.table().pages;
            // A file that the table lacks gives an index equal to the number of pages, which the
            // next line tests before it asks the library. The seventh character of the path is the
            // file's letter.
            const auto page = static_cast<int>(std::ranges::find(all, file) - all.begin());
            pages += page < std::ssize(all) && library.isLoaded(page) ? file[6] : '-';
        }
        return pages;
    }

    // Returns a reference, not a share. A clip that is to be used after its removal from the root
    // has to be held first, as with share(day) below.
    Clip& show(const std::string& name) {
        const auto clip = stage.build("t/" + name);
        stage.root().add(clip);
        return *clip;
    }

    std::filesystem::path moonPage() const { return assets.built() / "art/t/c-0.page"; }
    /// Bounded, as every wait in a test is.
    static void waitForReadAhead(Library& library) {
        // A failed assertion leaves this helper only; the test that called it runs on and is
        // reported as failed.
        ASSERT_TRUE(library.readAheadDone(std::chrono::seconds(10))) << "the reader never rested";
    }

    // The order matters. The library's initializer writes and builds the assets and takes the
    // canvas, and the stage takes the library and the random source. In destruction the stage goes
    // first and the folder last.
    TestAssets assets;
    CountingCanvas canvas;
    Library library{build(assets), &canvas};
    Random random{1};
    Stage stage{library, random};
};

TEST_F(Pages, WhatIsShownIsReadAsItIsMadeOrAtTheEndOfTheFrameThatShowsItAndGoesWhenAskedOnceNothingShowsIt) {
    Clip& day = show("day");
    EXPECT_EQ(loaded(), "ab-") << "the moon comes only in the second frame";
    day.show(2);
    // The second frame no longer shows the box, but its page stays until a release is asked for.
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "abc") << "read before it is drawn; nothing goes unasked";

    // This only asks; the pages go at the end of the frame run next.
    stage.releaseTexturesAfterFrame();
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "-bc");

    // A removed clip holds nothing, and is drawn whole when it comes back.
    const auto kept = share(day);
    day.remove();
    stage.releaseTexturesAfterFrame();
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "---");
    EXPECT_EQ(library.textureBytes(), 0U);
    stage.root().add(kept);
    // No frame is run between adding the clip and painting, so painting itself has to read the
    // missing pages.
    stage.paint(canvas);
    EXPECT_EQ(loaded(), "-bc");
    EXPECT_EQ(canvas.notes.size(), 2U * 5) << "the sun and the moon";
}

TEST_F(Pages, ALargeSceneIsReadOnlyOnceTheOneBeforeHasGoneAndWhatBothShowIsNotReadAgain) {
    // With nothing allowed to be held while building, even these tiny pages count as a large
    // scene, and the release before building takes effect.
    stage.setHeldWhileBuilding(0);
    Clip& first = show("first");
    stage.runFrames(1);
    ASSERT_EQ(loaded(), "ab-");

    const std::size_t before = library.textureBytes();
    first.remove();
    stage.releaseTexturesBeforeBuilding();
    // The peak starts afresh after the first scene has been removed, so it measures the building
    // of the second alone.
    library.resetPeak();
    show("second");
    EXPECT_EQ(loaded(), "-bc");
    // Had the moon been read first, the peak would be all three pages together, more than either
    // scene.
    EXPECT_EQ(library.peakTextureBytes(), std::max(before, library.textureBytes()))
        << "the box went before the moon came";
    EXPECT_EQ(canvas.uploads, 3) << "the sun stayed";

    stage.runFrames(1);
    EXPECT_EQ(loaded(), "-bc");
}

TEST_F(Pages, ALargeSceneBuiltInPartsTakesBackUnreadWhatItShowsAgainAndWhatItDoesNotGoesAtTheEndOfTheFrame) {
    stage.setHeldWhileBuilding(0);
    Clip& first = show("first");
    stage.runFrames(1);
    const std::size_t before = library.textureBytes();
    first.remove();
    stage.releaseTexturesBeforeBuilding();
    library.resetPeak();

    // The next scene's first part shows neither the box nor the sun: both are set aside, and reading the
    // moon frees the larger of them. Its next part shows the box.
    const auto moon = stage.make("t/moon");
    stage.root().add(moon);
    const auto box = stage.make("t/box");
    stage.root().add(box);
    EXPECT_EQ(loaded(), "a-c");
    // The three are the box, the sun and the moon, once each.
    EXPECT_EQ(canvas.uploads, 3) << "the box was taken back unread";
    EXPECT_LE(library.peakTextureBytes(), before) << "no more is held than before";

    // The box and the moon. A page set aside still counts in textureBytes though loaded() shows a
    // dash for it, which is how the checks below tell setting aside from freeing.
    const std::size_t both = library.textureBytes();
    moon->remove();
    box->remove();
    stage.releaseTexturesBeforeBuilding();
    stage.root().add(stage.make("t/box"));
    EXPECT_EQ(loaded(), "a--");
    EXPECT_EQ(library.textureBytes(), both) << "the moon is only set aside";
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "a--");
    EXPECT_LT(library.textureBytes(), both) << "and goes at the end of the frame";
}

TEST_F(Pages, ASmallSceneStaysUntilTheNextHasBeenBuiltWhichMayShowItAgain) {
    // The room for holding pages while building is left as the stage has it, unlike in the two
    // tests above.
    Clip& first = show("first");
    stage.runFrames(1);
    first.remove();
    stage.releaseTexturesBeforeBuilding();
    show("second");
    EXPECT_EQ(loaded(), "abc") << "nothing goes while the next is built";
    // The second scene does not show the box. Making it before the frame ends is what saves its
    // page.
    const auto box = stage.make("t/box");
    stage.root().add(box);
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "abc") << "the box came back in the same frame";
    EXPECT_EQ(canvas.uploads, 3) << "and was not read again";

    box->remove();
    stage.releaseTexturesBeforeBuilding();
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "-bc") << "what nothing shows goes at the end of the frame";
}

TEST_F(Pages, APageShownAgainAfterAReleaseIsFoundUploadedWhileThereIsRoom) {
    const auto showAndHideTheBox = [this] {
        auto box = stage.make("t/box");
        stage.root().add(box);
        stage.runFrames(1);
        box->remove();
        box.reset();  // gone, so that nothing can show it again
        stage.releaseTexturesAfterFrame();
        stage.runFrames(1);
    };
    // A gibibyte, far more than these pages need.
    stage.setIdleTexturesKept(std::size_t{1} << 30);
    for (int time = 1; time <= 3; ++time) {
        showAndHideTheBox();
        EXPECT_EQ(loaded(), "a--") << "time " << time;
    }
    EXPECT_EQ(canvas.uploads, 1) << "read once";
    EXPECT_THAT(library.pagesReadAgain(), testing::IsEmpty());

    // Without room, it is read again each time it comes back, and the library counts it.
    stage.setIdleTexturesKept(0);
    // The page is still uploaded from the rounds above, so the first round here reads nothing and
    // lets it go at its end. The second and third read it, which makes three reads with the very
    // first, and that total is what pagesReadAgain gives.
    for (int time = 1; time <= 3; ++time) showAndHideTheBox();
    EXPECT_EQ(loaded(), "---");
    EXPECT_EQ(canvas.uploads, 3);
    EXPECT_THAT(library.pagesReadAgain(),
                testing::ElementsAre(std::pair<std::string, int>("art/t/a-0.page", 3)));
}

TEST_F(Pages, OverWhatIsKeptThePageShownLongestAgoGoesFirstAndNothingShownGoes) {
    std::map<std::string, std::shared_ptr<Node>> shown;
    std::map<std::string, std::size_t> bytes;
    for (const char* name : {"box", "sun", "moon"}) {
        // Each drawing is added alone, so the growth in uploaded bytes is the size of its page.
        const std::size_t before = library.uploadedBytes();
        shown[name] = stage.make(std::string("t/") + name);
        stage.root().add(shown[name]);
        stage.runFrames(1);
        bytes[name] = library.uploadedBytes() - before;
    }
    ASSERT_GT(bytes["sun"], bytes["box"]) << "the older is the smaller";

    // The box was shown longest ago: it goes, smaller or not, and the sun, hidden later, stays.
    shown["box"]->remove();
    // A frame between the two removals makes the box the one shown longer ago.
    stage.runFrames(1);
    shown["sun"]->remove();
    // The limit takes in the moon, which is still shown: the three pages together are over it by
    // exactly the box.
    stage.setIdleTexturesKept(bytes["sun"] + bytes["moon"]);
    stage.releaseTexturesAfterFrame();
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "-bc");

    // Beside a scene larger than that, what was shown last stays up to the room for it.
    stage.setIdleTexturesKept(0, bytes["sun"]);
    stage.releaseTexturesAfterFrame();
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "-bc");

    // With no room at all, what is shown still stays.
    stage.setIdleTexturesKept(0);
    stage.releaseTexturesAfterFrame();
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "--c");
}

TEST_F(Pages, WhatAClipShowsInALaterFrameIsReadAheadAndTheFrameThatShowsItUploadsThatPageUnreadFromItsFile) {
    Clip& day = show("day");
    waitForReadAhead(library);
    EXPECT_EQ(loaded(), "ab-") << "read ahead is not loaded";
    EXPECT_GT(library.textureBytes(), library.uploadedBytes()) << "but it is counted";
    // The expected pixels are taken from the file and prepared by the canvas before the file is
    // deleted. After that, a second read of the page would fail, so the upload below has to come
    // from memory.
    Image moon = loadImage(moonPage());
    canvas.prepare(moon);
    std::filesystem::remove(moonPage());

    day.show(2);
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "abc");
    ASSERT_EQ(canvas.uploads, 3);
    EXPECT_EQ(canvas.uploaded.back(), moon.pixels);
    // The copy read ahead is dropped once its texture exists; otherwise the moon would count
    // twice.
    EXPECT_EQ(library.textureBytes(), library.uploadedBytes()) << "held once, not twice";
}

TEST_F(Pages, WhatIsReadAheadForAClipThatHasGoneGoesWithIt) {
    Clip& day = show("day");
    waitForReadAhead(library);
    day.remove();
    // What was read ahead also waits for a release to be asked for and for the frame to end.
    stage.releaseTexturesAfterFrame();
    stage.runFrames(1);
    EXPECT_EQ(library.textureBytes(), 0U);
}

TEST_F(Pages, ReadingAheadStopsAtTheCeilingAndFreesNothingThatIsShown) {
    show("first");
    stage.runFrames(1);
    // The first scene shows the same two pages as the day's first frame, so this is what the small
    // library holds before it reads ahead.
    const std::size_t boxAndSun = library.uploadedBytes();
    for (const std::size_t room : {std::size_t{0}, std::size_t{1}}) {
        CountingCanvas tight;
        // The last argument is the ceiling in bytes. One byte to spare is tried as well as none,
        // to catch a test for room that asks whether any is left and not whether the page fits.
        Library small(assets.built(), &tight, boxAndSun + room);
        Stage smallStage(small, random);
        const auto day = smallStage.build("t/day");
        smallStage.root().add(day);
        waitForReadAhead(small);
        EXPECT_EQ(small.textureBytes(), boxAndSun) << "no room for the moon, with " << room << " to spare";
        EXPECT_EQ(tight.uploads, 2) << "the box and the sun stay";

        // The ceiling holds back reading ahead, not what a frame has to show.
        day->show(2);
        smallStage.runFrames(1);
        EXPECT_EQ(tight.uploads, 3) << "the moon is read when it is shown";
    }
}

TEST_F(Pages, APageReadAheadMakesWayForOneUploadedUnaskedWhetherItWasUploadedAheadOrNot) {
    Clip& day = show("day");
    day.show(2);
    stage.runFrames(1);
    // No release was asked for, so this is the box, the sun and the moon together, and the moon
    // read ahead fills the small library exactly.
    const std::size_t ceiling = library.uploadedBytes();
    for (const bool uploadedAhead : {false, true}) {
        CountingCanvas tight;
        Library small(assets.built(), &tight, ceiling);
        Stage smallStage(small, random);
        const auto ahead = smallStage.build("t/day");
        smallStage.root().add(ahead);
        waitForReadAhead(small);
        if (uploadedAhead) {
            ASSERT_TRUE(smallStage.uploadAhead());
        }
        ASSERT_EQ(small.textureBytes(), ceiling) << "the moon fits";

        smallStage.root().add(smallStage.make("t/star"));
        EXPECT_LT(small.textureBytes(), ceiling) << "and goes for the star";
        ahead->show(2);
        smallStage.runFrames(1);
        // Box, sun, star and moon make four. If the moon had been uploaded ahead and then given up
        // for the star, its second upload is the fifth.
        EXPECT_EQ(tight.uploads, uploadedAhead ? 5 : 4) << "to be read when it is shown";
    }
}

TEST_F(Pages, APageReadAheadIsUploadedBetweenPicturesAndThePictureThatShowsItUploadsNothing) {
    Clip& day = show("day");
    waitForReadAhead(library);
    ASSERT_EQ(canvas.uploads, 2);
    // Uploads a page that has been read ahead and tells whether there was one, so a second call
    // with nothing ready returns false.
    EXPECT_TRUE(stage.uploadAhead());
    EXPECT_EQ(canvas.uploads, 3) << "the moon";
    EXPECT_FALSE(stage.uploadAhead()) << "nothing else is ready";
    EXPECT_EQ(loaded(), "ab-") << "nothing shows it yet";
    EXPECT_GT(library.textureBytes(), library.uploadedBytes()) << "counted as read ahead";

    day.show(2);
    stage.runFrames(1);
    EXPECT_EQ(loaded(), "abc");
    EXPECT_EQ(canvas.uploads, 3);
    EXPECT_EQ(library.textureBytes(), library.uploadedBytes());
}

TEST_F(Pages, AtAReleaseWhatMayBeShownAgainStaysUploadedWithinTheCeilingAndWhatCannotGoes) {
    // Shows the day and the star, goes to the frame without the box, drops the star and releases.
    // Returns the bytes then held and the uploads counted after going back to the box. The day
    // lives on and can show the box again, while resetting the last share of the star leaves
    // nothing that could.
    const auto dayAfterARelease = [this](Library& into, CountingCanvas& uploads) {
        Stage at(into, random);
        at.setIdleTexturesKept(0);
        const auto day = at.build("t/day");
        at.root().add(day);
        auto star = at.make("t/star");
        at.root().add(star);
        day->show(2);
        at.runFrames(1);
        star->remove();
        star.reset();
        at.releaseTexturesAfterFrame();
        at.runFrames(1);
        const std::size_t held = into.textureBytes();
        day->show(1);
        at.runFrames(1);
        return std::pair(held, uploads.uploads);
    };
    const auto [held, uploads] = dayAfterARelease(library, canvas);
    EXPECT_EQ(uploads, 4) << "the box stayed, as the day shows it again, and was not read twice";
    // The stage in the lambda is gone by now; the pages are the library's and outlast it.
    EXPECT_EQ(loaded(), "abc");

    // Where reading ahead has no room for it, it goes, and so does the star.
    CountingCanvas tight;
    // One byte less than the box, the sun and the moon need.
    Library small(assets.built(), &tight, held - 1);
    EXPECT_EQ(dayAfterARelease(small, tight).second, 5) << "the box, read again";
}

TEST_F(Pages, APageReadAheadThatCannotBeReadThrowsWhenItIsShownAsAnyOther) {
    std::ofstream(moonPage(), std::ios::trunc) << "not a page";
    Clip& day = show("day");
    // The failed read ends the wait like any other and throws nothing here; the error comes out in
    // the frame that needs the page.
    waitForReadAhead(library);
    EXPECT_EQ(loaded(), "ab-");
    day.show(2);
    EXPECT_THROW(stage.runFrames(1), AssetError);
}

TEST_F(Pages, WhatAComingScreensFolderCanShowIsReadAheadAndKeptUntilAnotherFolderIsNamed) {
    // No clip has been built, so the folder's name alone brings the reading about.
    stage.readAheadFolder("t");
    waitForReadAhead(library);
    EXPECT_EQ(library.uploadedBytes(), 0U);
    EXPECT_GT(library.textureBytes(), 0U);
    // With the file gone, showing the moon later works only if the release in between kept what
    // was read ahead.
    std::filesystem::remove(moonPage());
    stage.releaseTexturesAfterFrame();
    stage.runFrames(1);
    Clip& second = show("second");
    EXPECT_EQ(loaded(), "-bc") << "the moon was kept, as it was read ahead";

    stage.readAheadFolder("elsewhere");
    // Both steps are needed to empty the library: naming another folder gives up the claim on this
    // one's pages, and removing the clip stops it from showing the sun and the moon.
    second.remove();
    stage.releaseTexturesAfterFrame();
    stage.runFrames(1);
    EXPECT_EQ(library.textureBytes(), 0U);
}

TEST_F(Pages, WithoutACanvasNothingIsReadAhead) {
    Library blind(assets.built(), nullptr);
    Stage blindStage(blind, random);
    blindStage.readAheadFolder("t");
    blindStage.root().add(blindStage.build("t/day"));
    // A wait of no length succeeds only if the reader is already at rest.
    EXPECT_TRUE(blind.readAheadDone(std::chrono::milliseconds(0)));
    EXPECT_EQ(blind.textureBytes(), 0U);
}

}  // namespace
}  // namespace nolie

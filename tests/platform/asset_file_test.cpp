// Whatever stands in an asset's place, reading it never waits.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "platform/audio/loopback_mixer.h"
#include "stage/archive.h"
#include "stage/library.h"
#include "support/fakes.h"

namespace nolie {
namespace {

namespace fs = std::filesystem;

/// The game's assets, linked, in a folder of their own in which one file has been taken away.
struct AssetsWithout {
    explicit AssetsWithout(const fs::path& file) {
        std::string pattern = testing::TempDir() + "nolie-assets-XXXXXX";
        // mkdtemp writes the folder's name over the X's in place, so it needs a string that it may
        // change.
        folder = mkdtemp(pattern.data());
        mirror(NOLIE_ASSETS, folder, file);
    }
    // Removes the links and not what they point to, so the real assets stay.
    ~AssetsWithout() { fs::remove_all(folder); }

    /// Links all that is in `from` but the folders on the way to `left`, which it mirrors in turn.
    static void mirror(const fs::path& from, const fs::path& to, const fs::path& left) {
        // With left as art/ui/overlays-0.page, first is art: a real folder art is made, and the
        // call goes on inside it with ui/overlays-0.page. At the end left is overlays-0.page
        // alone, equal to first, and neither branch takes it, so its place stays empty.
        const fs::path first = *left.begin();
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path name = entry.path().filename();
            if (name == first && left != first) {
                // A real folder and not a link: through a link, what a test puts in the empty
                // place would land among the real assets.
                fs::create_directory(to / name);
                mirror(entry.path(), to / name, left.lexically_relative(first));
            } else if (name != first) {
                // The link's target is made absolute, so it holds even where the path of the
                // assets is relative to the working directory.
                fs::create_symlink(fs::canonical(entry.path()), to / name);
            }
        }
    }

    fs::path folder;
};

/// What the game says when it reads the file; it has not waited for more than a second to say it.
std::string tried(const std::function<std::string()>& read, const fs::path& pipe) {
    // A thread of its own, which is let go if it never ends.
    auto said = std::make_shared<std::promise<std::string>>();
    // A future got from a promise does not wait when it is destroyed, as one from std::async
    // would, so this function can return while the reader is stuck.
    std::future<std::string> saying = said->get_future();
    // The thread holds its own copies of the reader and the promise's pointer, which it may need
    // after this function has returned. An exception that left the reader would end the whole test
    // program, so the readers catch AssetError and return its text.
    std::thread([read, said] { said->set_value(read()); }).detach();
    if (saying.wait_for(std::chrono::seconds(1)) == std::future_status::ready) return saying.get();
    // Something that writes and is gone lets a reader that waits on the pipe go on.
    ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    if (saying.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return "it waited on the pipe, and then said: " + saying.get();
    // Holds neither a file's name nor the reason the test looks for, so a reader still stuck fails
    // it.
    return "it waits on the pipe still";
}

TEST(AssetFile, APipeOrAFolderInAnAssetsPlaceIsRefusedAtOnceWithALineThatNamesIt) {
    const struct {
        std::string file;
        std::function<std::string(const fs::path& assets)> read;
    } cases[] = {
        {"symbols.bin",
         [](const fs::path& assets) {
             try {
                 Library library(assets, nullptr);
                 return std::string("it was read");
             } catch (const AssetError& error) {
                 return std::string(error.what());
             }
         }},
        {"art/ui/overlays-0.page",
         [](const fs::path& assets) {
             NotingCanvas canvas;
             // Made outside the try block: only the page has been replaced, so the table is
             // expected to load.
             Library library(assets, &canvas);
             try {
                 const auto& pages = library.table().pages;
                 // A texture is asked for by its index, found here by name so that the order of
                 // the pages does not matter.
                 library.texture(
                     static_cast<int>(std::ranges::find(pages, "art/ui/overlays-0.page") - pages.begin()));
                 return std::string("it was read");
             } catch (const AssetError& error) {
                 return std::string(error.what());
             }
         }},
        {"audio/effects/click.ogg",
         [](const fs::path& assets) {
             LoopbackMixer mixer(assets / "audio");
             // Starts after the mixer is made, so that the text returned holds what is logged by
             // playing and not by setting up.
             testing::internal::CaptureStderr();
             const bool plays = mixer.play({.file = "effects/click.ogg"}).has_value();
             return (plays ? "it plays: " : "") + testing::internal::GetCapturedStderr();
         }},
    };
    for (const auto& [file, read] : cases) {
        for (const bool pipe : {true, false}) {
            const AssetsWithout assets(file);
            const fs::path path = assets.folder / file;
            if (pipe) {
                mkfifo(path.c_str(), 0644);
            } else {
                fs::create_directory(path);
            }
            // The folder's path is captured by copy, since a stuck reader may outlive the assets
            // object of this round.
            const std::string said = tried([read, folder = assets.folder] { return read(folder); }, path);
            EXPECT_THAT(said, testing::HasSubstr(file)) << file;
            EXPECT_THAT(said, testing::HasSubstr("not a plain file"))
                << file << (pipe ? ", a pipe" : ", a folder");
        }
    }
}

/// What the library says of its table; empty if it reads it.
std::string whyTableRefused(const fs::path& assets) {
    try {
        Library library(assets, nullptr);
        return "";
    } catch (const AssetError& error) {
        return error.what();
    }
}

/// Whether the mixer plays the sound, and what it logs.
std::string played(const fs::path& assets, const fs::path& sound) {
    LoopbackMixer mixer(assets / "audio");
    testing::internal::CaptureStderr();
    // The mixer's root is already the audio folder, so audio/music/welcome.ogg is asked for as
    // music/welcome.ogg.
    const bool plays = mixer.play({.file = sound.lexically_relative("audio").string()}).has_value();
    return (plays ? "it plays: " : "") + testing::internal::GetCapturedStderr();
}

TEST(AssetFile, AnotherFileOrOneCutShortInAnAssetsPlaceIsRefusedWithALineThatNamesIt) {
    const auto copy = [](const fs::path& from) {
        // Captures the path by value, because the returned function runs long after the outer
        // call's argument is gone.
        return [from](const fs::path& to) { fs::copy_file(fs::path(NOLIE_ASSETS) / from, to); };
    };
    const auto cutShort = [](const fs::path& file) {
        return [file](const fs::path& to) {
            // A copy and not a link, for shortening through a link would cut the real asset in
            // half.
            fs::copy_file(fs::path(NOLIE_ASSETS) / file, to);
            fs::resize_file(to, fs::file_size(to) / 2);
        };
    };
    const auto sound = [](const fs::path& file) {
        return [file](const fs::path& assets) { return played(assets, file); };
    };
    const struct {
        std::string what;
        fs::path file;
        std::function<void(const fs::path& to)> put;
        std::function<std::string(const fs::path& assets)> read;
        std::string said;
    } cases[] = {
        {"a page in the table's place", "symbols.bin", copy("art/ui/intro-0.page"), whyTableRefused,
         "another version of the game, or is another file"},
        {"a sound in the table's place", "symbols.bin", copy("audio/effects/click.ogg"), whyTableRefused,
         "damaged"},
        {"the finale's music cut short", "audio/ClimaxMusic.mp3", cutShort("audio/ClimaxMusic.mp3"),
         sound("audio/ClimaxMusic.mp3"), "cut short"},
        {"a tune cut short", "audio/music/welcome.ogg", cutShort("audio/music/welcome.ogg"),
         sound("audio/music/welcome.ogg"), "cut short"},
    };
    for (const auto& [what, file, put, read, said] : cases) {
        const AssetsWithout assets(file);
        put(assets.folder / file);
        const std::string told = read(assets.folder);
        EXPECT_THAT(told, testing::HasSubstr(file.filename().string())) << what;
        EXPECT_THAT(told, testing::HasSubstr(said)) << what;
        // A sound could be complained of in the log and still play; the prefix that played() puts
        // first shows that.
        EXPECT_FALSE(told.starts_with("it plays")) << what;
    }
}

}  // namespace
}  // namespace nolie

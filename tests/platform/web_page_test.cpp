/*
 * Checks which addresses count as web addresses, and that opening one either succeeds silently or
 * fails with a single line on stderr. The first test is a plain table. The second swaps PATH
 * between two temporary folders, so the result doesn't depend on the openers installed on the
 * machine. PATH belongs to the whole process, so the folders' owner also puts the old value back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/desktop/desktop_device.h"

namespace nolie {
namespace {

TEST(WebAddress, IsHttpOrHttpsWithAHostAndNoBlanksOrControlsWhateverTheProcessor) {
    // Where plain char is signed, bytes above 127 are negative, and a bare comparison with the
    // blank would take them for controls. The split literal ends the escape \x9F before the "e",
    // which is itself a hex digit.
    const std::pair<std::string, bool> cases[] = {
        {"https://example.org/games", true},
        {"http://example.org", true},
        {"https://example.org/sp\xC3\xA4\xC3\x9F"
         "e",
         true},  // bytes above 127 are neither blank nor control
        {"https://\xE4\xBE\x8B.example", true},
        {"https://example.org/a b", false},
        {"https://example.org/\x7F", false},
        {"https://example.org/\t", false},
        {"https://", false},
        {"https:///no-host", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [address, accepted] : cases) EXPECT_EQ(isWebAddress(address), accepted) << address;
}

/// Two folders, each to stand for the whole search path: one with an opener of web pages, one without.
/// They stay to the end, since an opener that has been started may not yet have read its script.
struct SearchPaths {
    SearchPaths() {
        // mkdtemp writes the folder's final name over the X's, so it needs a writable string.
        std::string pattern = testing::TempDir() + "nolie-path-XXXXXX";
        folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder / "without");
        std::filesystem::create_directories(folder / "with");
        std::ofstream(folder / "with/xdg-open") << "#!/bin/sh\nexit 0\n";
        // A new file has no execute permission, and a search of PATH passes over such a file.
        std::filesystem::permissions(folder / "with/xdg-open", std::filesystem::perms::owner_all);
        if (const char* old = getenv("PATH")) kept = old;
    }
    ~SearchPaths() {
        setenv("PATH", kept.c_str(), 1);
        std::filesystem::remove_all(folder);
    }
    void use(bool withOpener) const {
        // Replaces PATH instead of extending it, so an opener elsewhere isn't found; the script
        // names /bin/sh in full and needs no search.
        setenv("PATH", (folder / (withOpener ? "with" : "without")).c_str(), 1);
    }

    std::filesystem::path folder;
    std::string kept;
};

TEST(WebPage, ItsOpeningFailsWithOneLineWhenThereIsNoOpenerOrNoWebAddress) {
    // The last case has an opener at hand, so its failure comes from the address alone.
    const struct {
        bool opener;
        std::string address;
        bool opened;
    } cases[] = {
        {true, "https://example.org/games", true},
        {false, "https://example.org/games", false},
        {true, "mailto:someone@example.org", false},
    };
    const SearchPaths paths;
    for (const auto& [opener, address, opened] : cases) {
        paths.use(opener);
        testing::internal::CaptureStderr();
        EXPECT_EQ(openWebPage(address), opened) << address << (opener ? " with" : " without") << " an opener";
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(log, '\n'), opened ? 0 : 1) << log;
        if (!opened) {
            EXPECT_THAT(log, testing::HasSubstr(address));
        }
    }
}

}  // namespace
}  // namespace nolie

/*
 * Checks which folder userDataFolder chooses and creates, under several values of XDG_DATA_HOME
 * and with HOME inside a temporary folder. A scoped guard puts each variable back after its case,
 * and the working directory is moved into the temporary folder for the length of the test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/desktop/desktop_device.h"

namespace nolie {
namespace {

namespace fs = std::filesystem;

/// Sets a variable, or unsets it, until it goes.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied before the variable is set, since setting it may invalidate the pointer from
        // getenv.
        if (const char* kept = std::getenv(name)) kept_ = kept;
        set(value);
    }
    ~Variable() { set(kept_); }

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> kept_;
};

TEST(DataFolder, IsUnderAnAbsoluteXdgDataHomeAndElseUnderTheHomesLocalShare) {
    std::string pattern = testing::TempDir() + "nolie-data-XXXXXX";
    const fs::path folder = mkdtemp(pattern.data());
    const fs::path started = fs::current_path();
    fs::current_path(folder);  // where a relative folder would be made
    const fs::path home = folder / "home", ownData = folder / "own/data";
    const fs::path usual = home / ".local/share/Baby Game";

    const std::pair<std::optional<std::string>, fs::path> cases[] = {
        {ownData.string(), ownData / "Baby Game"},
        {"relative/data", usual},
        {"", usual},
        {std::nullopt, usual},
    };
    for (const auto& [chosen, expected] : cases) {
        const Variable homeVariable("HOME", home.string());
        const Variable dataHome("XDG_DATA_HOME", chosen);
        const std::string what = chosen.value_or("unset");
        // Joining an empty path ends both sides in a separator, so a trailing one makes no
        // difference.
        EXPECT_EQ(userDataFolder("Baby Game") / "", expected / "") << what;
        EXPECT_TRUE(fs::is_directory(expected)) << what;
        EXPECT_FALSE(fs::exists(folder / "relative")) << what;
        EXPECT_EQ(fs::status(expected).permissions() & fs::perms::all, fs::perms::owner_all) << what;
        // Three cases share one folder, so each must find it absent to prove that it gets created.
        fs::remove_all(expected);
    }
    fs::current_path(started);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace nolie

/*
 * Tests the saved game from the bytes on the disk up to GameData, mostly by making something go
 * wrong. Disks that fail, refuse or are crowded sit beneath a FileStore, and a SaveRecord above it
 * turns the data into JSON and back. Results are mostly read through a second SaveRecord on the
 * same store, so they show what was really stored. Cases that could end the process or that change
 * its limits run in a forked child, whose exit status tells how it went.
 */
#include "host/save_record.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "host/prize.h"
#include "platform/desktop/file_store.h"
#include "platform/memory_store.h"
#include "support/child_process.h"

namespace nolie {
namespace {

/// Fails one of its calls, and writes in small pieces.
struct FailingDisk : Disk {
    using Path = std::filesystem::path;
    // The counter stays with the test, which can set it again after the disk has been handed to
    // the store.
    explicit FailingDisk(int& calls) : callsLeft(calls) {}
    bool fails() {
        errno = EIO;
        // With 0 the next call fails, with 2 the third one does. The count then goes below zero,
        // so one setting causes one failure, and a start at -1 causes none.
        return callsLeft-- == 0;
    }
    int open(const Path& file, int flags) override { return fails() ? -1 : Disk::open(file, flags); }
    long write(int file, std::string_view bytes) override {
        // At most 300 bytes go out at a time, so a longer record needs several writes, and each of
        // them can be the one that fails.
        return fails() ? -1 : Disk::write(file, bytes.substr(0, 300));
    }
    // Nothing is really synced: the tests read back through the same system, which already sees
    // what was written.
    int sync(int) override { return fails() ? -1 : 0; }
    // The real close comes first, so the descriptor is given back even when a failure is reported.
    int close(int file) override { return Disk::close(file) != 0 || fails() ? -1 : 0; }
    int rename(const Path& from, const Path& to) override { return fails() ? -1 : Disk::rename(from, to); }

    int& callsLeft;
};

namespace fs = std::filesystem;

/// A folder of its own for a test's records, which goes with it.
struct SaveFolder {
    SaveFolder() {
        std::string pattern = testing::TempDir() + "nolie-save-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    // Links in the folder are removed as links, so what they point to is left alone.
    ~SaveFolder() { fs::remove_all(path); }
    fs::path path;
};

// A file that cannot be opened gives an empty text, not an error.
std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Puts something where the next save opens its new file, just before it does.
struct CrowdedDisk : Disk {
    int open(const fs::path& file, int flags) override {
        // The function is taken out before it is called, so it strikes once: a second attempt
        // under another name finds the way free.
        if ((flags & O_CREAT) != 0 && crowd) std::exchange(crowd, nullptr)(file);
        return Disk::open(file, flags);
    }
    std::function<void(const fs::path&)> crowd;
};

// The store must notice that its new file's name is taken, leave what is there as it was, and
// still save the record.
TEST(FileStore, ASaveNeitherWritesThroughNorWaitsForNorReplacesWhatIsInTheWay) {
    const struct {
        std::string what;
        std::function<void(const fs::path& in, const fs::path& outside, int& reader)> put;
        std::function<bool(const fs::path& in, const fs::path& outside)> isIntact;
    } cases[] = {
        {"a pipe",
         [](const fs::path& in, const fs::path&, int& reader) {
             mkfifo(in.c_str(), 0644);
             reader = ::open(in.c_str(), O_RDONLY | O_NONBLOCK);  // so that an open to write would not wait
         },
         [](const fs::path& in, const fs::path&) { return fs::is_fifo(in); }},
        {"a link to another file",
         [](const fs::path& in, const fs::path& outside, int&) {
             std::ofstream(outside) << "mine";
             fs::create_symlink(outside, in);
         },
         [](const fs::path& in, const fs::path& outside) {
             return fs::is_symlink(in) && textOf(outside) == "mine";
         }},
        {"another game's save",
         [](const fs::path& in, const fs::path&, int&) { std::ofstream(in) << "theirs"; },
         [](const fs::path& in, const fs::path&) { return textOf(in) == "theirs"; }},
        {"a folder", [](const fs::path& in, const fs::path&, int&) { fs::create_directory(in); },
         [](const fs::path& in, const fs::path&) { return fs::is_directory(in); }},
    };
    for (const auto& [what, put, isIntact] : cases) {
        SaveFolder folder;
        const fs::path outside = folder.path / "elsewhere";
        fs::create_directory(outside);
        auto disk = std::make_unique<CrowdedDisk>();
        // The store takes over the disk, so this reference is kept to reach it later; it holds for
        // as long as the store lives.
        CrowdedDisk& crowded = *disk;
        FileStore store(folder.path / "records", std::move(disk));
        fs::create_directory(folder.path / "records");
        // Nothing is in the way yet, so the second save has an older record to replace.
        store.write("Marvessa1", "old");

        fs::path in;
        int reader = -1;
        // The name of the new file is learned only here, as the store opens it, and is kept for
        // the check afterwards.
        crowded.crowd = [&](const fs::path& file) {
            in = file;
            put(file, outside / "file", reader);
        };
        EXPECT_NO_THROW(store.write("Marvessa1", "new")) << what;
        EXPECT_EQ(store.read("Marvessa1"), "new") << what;
        EXPECT_TRUE(isIntact(in, outside / "file")) << what;
        // The pipe's reading end stays open until after the save. Only the pipe case sets it.
        if (reader >= 0) ::close(reader);
    }
}

// A leftover is known by the process number in its name: 4711 gives "Marvessa1.4711-4.tmp". It is
// cleared only if it is a plain file and that process has ended, so a save by a running game, a
// link and the other names must stay.
TEST(FileStore, WhatSavesOfGamesThatHaveGoneLeftIsClearedAndNothingElse) {
    const pid_t gone = fork();
    // The child ends at once without running the tests' own exit handlers; its number then belongs
    // to a game that has gone.
    if (gone == 0) _exit(0);
    statusAtEnd(gone, std::chrono::seconds(10));
    const auto leftover = [](pid_t game) { return fmt::format("Marvessa1.{}-4.tmp", game); };
    const struct {
        std::string name;
        bool link;
        bool cleared;
    } cases[] = {
        {leftover(gone), false, true},
        {leftover(getpid()), false, false},  // a save that is going on
        {leftover(gone), true, false},
        {"Marvessa1.tmp", false, false},
        {"Marvessa1.unreadable-1.json", false, false},
    };
    for (const auto& [name, link, cleared] : cases) {
        SaveFolder folder;
        const fs::path file = folder.path / name;
        if (link) {
            std::ofstream(folder.path / "elsewhere") << "mine";
            fs::create_symlink(folder.path / "elsewhere", file);
        } else {
            std::ofstream(file) << "half a record";
        }
        // Making the store does the clearing; nothing is read or written through it.
        FileStore store(folder.path);
        // The status is that of the link itself, so a link that had been removed would be noticed
        // although its target is still there.
        EXPECT_EQ(fs::exists(fs::symlink_status(file)), !cleared) << name << (link ? " as a link" : "");
    }
}

TEST(FileStore, WhatCannotBeARecordIsSetAsideAndANewGameBegins) {
    const struct {
        std::string what;
        std::function<void(const fs::path& record)> put;
    } cases[] = {
        {"a sparse file of 2 GB", [](const fs::path& record) { fs::resize_file(record, 2LL << 30); }},
        {"a whole record, but too large",
         [](const fs::path& record) {
             // This is proper JSON, filled up with spaces before the closing brace, so its size is
             // the only ground for refusing it.
             std::ofstream(record) << R"({"step1Played": true, "Number_Of_Total_Coins": 40)"
                                   << std::string(FileStore::kLargestRecord, ' ') << "}";
         }},
        {"a pipe",
         [](const fs::path& record) {
             fs::remove(record);
             // Nobody writes to this pipe, so an ordinary open to read it would wait for ever.
             mkfifo(record.c_str(), 0644);
         }},
        {"a folder",
         [](const fs::path& record) {
             fs::remove(record);
             fs::create_directory(record);
         }},
        {"a link to itself",
         [](const fs::path& record) {
             fs::remove(record);
             // The target is the link's own name in the same folder, so following it never reaches
             // a file.
             fs::create_symlink(record.filename(), record);
         }},
    };
    for (const auto& [what, put] : cases) {
        SaveFolder folder;
        FileStore store(folder.path);
        const fs::path record = folder.path / "Marvessa1.json";
        // An empty file comes first, for put to enlarge, overwrite or remove.
        std::ofstream(record).close();
        put(record);

        testing::internal::CaptureStderr();
        SaveRecord saves(store);
        GameData data = saves.initSharedObject();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("a new one begins")) << what;
        EXPECT_TRUE(data == GameData{}) << what;
        // The new game has to be saved in the place of what was there, so it gets a value that
        // tells it from an empty one.
        data.Total_Coins = 5;
        saves.updateSharedObject(data);
        EXPECT_TRUE(SaveRecord(store).initSharedObject() == data) << what;
        // What was there has been moved, not deleted. The link to itself can only be found by its
        // own status, as following it fails.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.path / "Marvessa1.unreadable-1.json"))) << what;
    }
}

// Each round stores the older data, lets one call of the next save fail, and looks at what is
// left; the failing call moves on by one each time.
TEST(SaveRecord, AFailureAtAnyStepLeavesAWholeRecordAndTheNextSaveTriesAgain) {
    const auto folder = std::filesystem::temp_directory_path() / ("nolie-save-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Below zero nothing fails, so the store is set up undisturbed.
    int callsLeft = -1;
    FileStore store(folder, std::make_unique<FailingDisk>(callsLeft));
    SaveRecord record(store);
    GameData older, newer;
    older.Total_Coins = 20;
    newer.played(10) = true;
    newer.Current_Wig = "spoiled_hair";

    // A save makes a few calls: each of them fails in turn, until the save that makes fewer.
    constexpr int kMostCalls = 100;
    int step = 0;
    for (; step < kMostCalls; ++step) {
        // The failure of the round before has left the count below zero, so this save goes
        // through.
        record.updateSharedObject(older);
        callsLeft = step;
        record.updateSharedObject(newer);
        // The count was not used up, so no call failed and every call of a save has had its turn.
        // If a save makes 7 calls, steps 0 to 6 each break one, and step 7 ends here with 0 left.
        if (callsLeft >= 0) break;
        const GameData found = SaveRecord(store).initSharedObject();
        // The failure may come before or after the new record takes the old one's place, so either
        // is right, but never a mixture or a default record.
        EXPECT_TRUE(found == older || found == newer) << step;
        // The same data is handed over again. A failed save must not count as done, or this one
        // would be skipped as unchanged.
        record.updateSharedObject(newer);
        EXPECT_TRUE(SaveRecord(store).initSharedObject() == newer) << step;
    }
    EXPECT_LT(step, kMostCalls) << "a save that never ends";
    callsLeft = 5;
    record.updateSharedObject(newer);
    // The data is already stored, so the save must not touch the disk at all; one call would have
    // left 4.
    EXPECT_EQ(callsLeft, 5) << "nothing had changed";
    std::filesystem::remove_all(folder);
}

/// Fails to open or to read the record, as a failing disk or a permission refused may, until it is mended;
/// and refuses new files, as a folder that cannot be written does.
struct RefusingDisk : Disk {
    // Sets errno and returns -1 in one expression, as a failing system call does.
    static int fail(int error) {
        errno = error;
        return -1;
    }
    int open(const fs::path& file, int flags) override {
        // O_RDONLY is 0 and cannot be tested as a bit, so the access mode is masked out first. The
        // store's new files end in .tmp and are not caught by this.
        const bool opensRecord = file.extension() == ".json" && (flags & O_ACCMODE) == O_RDONLY;
        if (opensRecord && openError != 0) return fail(openError);
        // Files that exist can still be opened; only making new ones is refused.
        if ((flags & O_CREAT) != 0 && refusesNewFiles) return fail(EACCES);
        return Disk::open(file, flags);
    }
    long read(int file, char* into, std::size_t size) override {
        return readError != 0 ? fail(readError) : Disk::read(file, into, size);
    }
    void mend() {
        openError = readError = 0;
        refusesNewFiles = false;
    }

    int openError = 0;
    int readError = 0;
    bool refusesNewFiles = false;
};

/// Step 2 played, 40 coins and a wig: what a child has won before.
GameData earlierProgress() {
    GameData data;
    data.played(2) = true;
    data.Total_Coins = 40;
    data.Current_Wig = "wig3";
    return data;
}

// A record that fails to open or read may be whole, so it must not be set aside or overwritten as
// a damaged one is. The game starts from defaults, and its gains are added to the record once that
// can be read.
TEST(SaveRecord, ARecordThatCannotBeReadNowIsLeftAsItIsAndGainsWhatTheGameWinsOnceItCanBeRead) {
    const struct {
        std::string what;
        int openError;
        int readError;
    } cases[] = {
        {"an I/O error as it opens", EIO, 0},
        {"a permission refused", EACCES, 0},
        {"an I/O error as it reads", 0, EIO},
    };
    for (const auto& [what, openError, readError] : cases) {
        SaveFolder folder;
        // An ordinary store writes the earlier record first. It lives until the end of the
        // statement, which is as long as the SaveRecord needs it.
        SaveRecord(*std::make_unique<FileStore>(folder.path)).updateSharedObject(earlierProgress());
        const std::string stored = textOf(folder.path / "Marvessa1.json");
        auto disk = std::make_unique<RefusingDisk>();
        RefusingDisk& refusing = *disk;
        refusing.openError = openError;
        refusing.readError = readError;
        FileStore store(folder.path, std::move(disk));

        testing::internal::CaptureStderr();
        SaveRecord saves(store);
        GameData data = saves.initSharedObject();
        // Defaults are what the game plays on with meanwhile, so the child's earlier progress is
        // not in data yet.
        EXPECT_TRUE(data == GameData{}) << what;
        data.played(1) = true;
        Prize::ofStep(1).addTo(data);
        saves.updateSharedObject(data);
        data.showAutoPan = false;
        saves.updateSharedObject(data);
        const std::string log = testing::internal::GetCapturedStderr();
        // Reading and two saves have met the same trouble, but it is reported once.
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << what << ": " << log;
        EXPECT_THAT(log, testing::HasSubstr("cannot read the saved game now")) << what;
        EXPECT_EQ(textOf(folder.path / "Marvessa1.json"), stored) << what;
        // Only the record itself is in the folder: no new file was left behind and nothing was set
        // aside.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1) << what;

        // As long as the record is unread there is nothing to hand over.
        EXPECT_FALSE(saves.takeRecordReadLate(data)) << what;

        refusing.mend();
        // This save finds the record readable and has to join the two: 40 coins from before and 20
        // won now make 60, step 2 stays played and step 1 is added.
        saves.updateSharedObject(data);
        GameData expected = earlierProgress();
        expected.played(1) = true;
        expected.showAutoPan = false;
        Prize::ofStep(1).addTo(expected);
        EXPECT_TRUE(SaveRecord(store).initSharedObject() == expected) << what;

        // The game goes on with all of it, and each prize is counted once.
        data = saves.takeRecordReadLate(data).value_or(GameData{});
        // Had nothing been handed over, data would now be a default record, and this would fail.
        EXPECT_TRUE(data == expected) << what;
        // The joined record is handed over once; after that the game already has it.
        EXPECT_FALSE(saves.takeRecordReadLate(data)) << what;
        // Another prize makes 80 coins. If the earlier 40 were still being added at each save, the
        // stored total would be higher than data's.
        Prize::ofStep(1).addTo(data);
        saves.updateSharedObject(data);
        EXPECT_TRUE(SaveRecord(store).initSharedObject() == data) << what;
    }
}

// The game must neither end nor repeat its message while saves are refused, and the first save
// after that must bring everything won in between.
TEST(SaveRecord, ASaveThatTheMachineRefusesFailsWithOneLineAndTheGamePlaysOnAndSavesOnceItCan) {
    const struct {
        std::string what;
        std::function<void(RefusingDisk&)> refuse;
        std::function<void(RefusingDisk&)> mend;
    } cases[] = {
        {"a folder that cannot be written", [](RefusingDisk& disk) { disk.refusesNewFiles = true; },
         [](RefusingDisk& disk) { disk.mend(); }},
        {"a file size limit",
         [](RefusingDisk&) {
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             // Only the soft limit is lowered; the hard one stays, so that mend can raise it
             // again. Writing past the limit raises a signal that by default ends the process.
             limit.rlim_cur = 100;  // smaller than a record
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [](RefusingDisk&) {
             rlimit limit{};
             getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = limit.rlim_max;
             setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
    for (const auto& [what, refuse, mend] : cases) {
        SaveFolder folder;
        SaveRecord(*std::make_unique<FileStore>(folder.path)).updateSharedObject(earlierProgress());
        const std::string stored = textOf(folder.path / "Marvessa1.json");
        const fs::path log = folder.path / "log";

        // A game of its own, so that a signal or a limit cannot reach the tests.
        const pid_t game = fork();
        if (game == 0) {
            // The child's messages go to a file, which the parent reads after its end. Exit status
            // 2 means that this file could not be opened, 3 that the old record was changed.
            if (!std::freopen(log.c_str(), "w", stderr)) _exit(2);
            auto disk = std::make_unique<RefusingDisk>();
            RefusingDisk& refusing = *disk;
            FileStore store(folder.path, std::move(disk));
            SaveRecord saves(store);
            GameData data = saves.initSharedObject();
            refuse(refusing);
            // Three saves are refused, each with one more prize of 20 coins and 10 diamonds.
            for (int save = 0; save < 3; ++save) {
                Prize::ofStep(1).addTo(data);
                saves.updateSharedObject(data);
            }
            // This is looked at while saving is still refused, before the last save may replace
            // the record.
            if (textOf(folder.path / "Marvessa1.json") != stored) _exit(3);
            mend(refusing);
            // The data is the same as in the last refused save and has to be written all the same.
            saves.updateSharedObject(data);
            // _exit does not flush the streams, so what is still held for the log is written out
            // first.
            std::fflush(stderr);
            _exit(0);
        }
        const int status = statusAtEnd(game, std::chrono::seconds(30));
        // This is false if a signal ended the child, which is how a file size limit would show
        // itself.
        ASSERT_TRUE(WIFEXITED(status)) << what << ": the game was ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << what;
        const std::string logged = textOf(log);
        EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << what << ": " << logged;
        EXPECT_THAT(logged, testing::HasSubstr("cannot save the game")) << what;
        GameData expected = earlierProgress();
        // Three prizes on top of the earlier 40 coins make 100, so the refused saves have lost
        // nothing.
        expected.Total_Coins += 60;
        expected.Total_Diamonds += 30;
        EXPECT_TRUE(SaveRecord(*std::make_unique<FileStore>(folder.path)).initSharedObject() == expected)
            << what;
    }
}

/// A whole record, as the game writes it, with step 2 played and one key changed, or left out if null.
std::string recordWith(const std::string& key, const nlohmann::ordered_json& value) {
    // The record is written by the game's own code, so all keys but the changed one are as it
    // writes them.
    MemoryStore store;
    GameData data;
    data.played(2) = true;
    SaveRecord(store).updateSharedObject(data);
    auto record = nlohmann::ordered_json::parse(*store.read("Marvessa1"));
    // Only a discarded value takes the key out. A JSON null, as in the ShowAutoPan row, is stored
    // as null.
    if (value.is_discarded()) {
        record.erase(key);
    } else {
        record[key] = value;
    }
    return record.dump();
}

// The value counts and not its spelling: 1e3, 1000.0 and "1000" are all 1000 coins. A fraction, a
// negative number or 2147483648, one more than an int32 holds, falls back to the default.
TEST(SaveRecord, AWholeNumberIsKeptHoweverItIsWrittenAndEachBadKeyIsLoggedAndTakesItsDefault) {
    using Json = nlohmann::ordered_json;
    const Json missing = Json::value_t::discarded;
    const struct {
        std::string key;
        Json stored;
        std::int32_t coins;  ///< what is kept, if the key is the coins
    } cases[] = {
        {"Number_Of_Total_Coins", 1000, 1000},
        {"Number_Of_Total_Coins", 1000.0, 1000},
        {"Number_Of_Total_Coins", Json::parse("1e3"), 1000},
        {"Number_Of_Total_Coins", Json::parse("2.147483647e9"), INT32_MAX},
        {"Number_Of_Total_Coins", "1000", 1000},
        {"Number_Of_Total_Coins", 1000.5, 0},
        {"Number_Of_Total_Coins", -5, 0},
        {"Number_Of_Total_Coins", 2147483648, 0},
        {"Number_Of_Total_Coins", Json::parse("1e300"), 0},
        {"Number_Of_Total_Coins", missing, 0},
        {"Number_Of_Total_Coins", "1000.5", 0},
        {"Number_Of_Total_Diamonds", "seven", 0},
        {"step1Played", 1, 0},
        {"ShowAutoPan", nullptr, 0},
        {"Current_Dress", "dress6", 0},
        {"Current_Wig", Json::array({"wig2"}), 0},
    };
    for (const auto& [key, stored, coins] : cases) {
        MemoryStore store;
        store.write("Marvessa1", recordWith(key, stored));
        GameData expected;
        expected.played(2) = true;
        expected.Total_Coins = coins;
        // In this table 0 coins stands for a value that is refused, so such a row also expects a
        // line in the log.
        const bool kept = coins != 0;

        testing::internal::CaptureStderr();
        const GameData found = SaveRecord(store).initSharedObject();
        const std::string log = testing::internal::GetCapturedStderr();
        // The whole record is compared, so step 2 must still be played: one bad key does not cost
        // the others.
        EXPECT_TRUE(found == expected) << key << " " << stored << ": " << found.Total_Coins << " coins";
        if (kept) {
            EXPECT_EQ(log, "") << stored;
        } else {
            EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
            EXPECT_THAT(log, testing::HasSubstr(key)) << stored;
        }
    }
}

// Neither text that breaks off, nor a list where an object is needed, nor bytes that are not UTF-8
// can be a record.
TEST(SaveRecord, AnUnreadableRecordIsSetAside) {
    for (const char* text : {"", R"({"step1Played": tr)", "[1]", "\xff\xfe"}) {
        MemoryStore store;
        store.write("Marvessa1", text);
        SaveRecord record(store);
        // A save follows the reading at once, and the old text must still be found, byte for byte,
        // under the other name.
        record.updateSharedObject(record.initSharedObject());
        EXPECT_EQ(store.read("Marvessa1.unreadable"), text);
    }
}

// The brackets nest 32,000 deep, so a reader that calls itself for each level would need a great
// deal of stack.
TEST(SaveRecord, ARecordNestedDeepIsSetAsideAsDamagedEvenOnASmallStack) {
    // 65 KB, under the largest record, in the record's place and under one of its keys.
    const std::string deep = std::string(32'000, '[') + std::string(32'000, ']');
    const std::string cases[] = {deep, R"({"step1Played": true, "Current_Wig": )" + deep + "}"};
    for (const std::string& text : cases) {
        MemoryStore store;
        store.write("Marvessa1", text);
        // A game of its own, so that a stack that overflows ends only it.
        const pid_t game = fork();
        if (game == 0) {
            rlimit stack{};
            getrlimit(RLIMIT_STACK, &stack);
            // 4 << 20 is 4 MB, set for the child alone.
            stack.rlim_cur = 4 << 20;
            setrlimit(RLIMIT_STACK, &stack);
            std::freopen("/dev/null", "w", stderr);
            SaveRecord record(store);
            const GameData data = record.initSharedObject();
            record.updateSharedObject(data);
            // The child reports 0 only if the game began anew and the whole text was set aside; 3
            // means that one of the two did not happen.
            _exit(data == GameData{} && store.read("Marvessa1.unreadable") == text ? 0 : 3);
        }
        const int status = statusAtEnd(game, std::chrono::seconds(30));
        // An overflowing stack ends the child by a signal, so it fails here and not in the check
        // of the exit status.
        ASSERT_TRUE(WIFEXITED(status)) << text.substr(0, 30) << ": ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << text.substr(0, 30);
    }
}

// One below the maximum leaves room for a single diamond, and step 9 gives 250. The sum must stop
// at the maximum, as a signed overflow is undefined and could turn the total negative.
TEST(Prize, TotalsStopAtTheirMaximum) {
    GameData data;
    data.Total_Diamonds = INT32_MAX - 1;
    Prize::ofStep(9).addTo(data);
    EXPECT_EQ(data.Total_Diamonds, INT32_MAX);
}

}  // namespace
}  // namespace nolie

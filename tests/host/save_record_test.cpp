#include "host/save_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "host/prize.h"
#include "platform/desktop/file_store.h"
#include "platform/memory_store.h"

namespace nolie {
namespace {

/// Fails one of its calls, and writes in small pieces.
struct FailingDisk : Disk {
    using Path = std::filesystem::path;
    explicit FailingDisk(int& calls) : callsLeft(calls) {}
    bool fails() {
        errno = EIO;
        return callsLeft-- == 0;
    }
    int open(const Path& file, int flags) override { return fails() ? -1 : Disk::open(file, flags); }
    long write(int file, std::string_view bytes) override {
        return fails() ? -1 : Disk::write(file, bytes.substr(0, 300));
    }
    int sync(int) override { return fails() ? -1 : 0; }
    int close(int file) override { return Disk::close(file) != 0 || fails() ? -1 : 0; }
    int rename(const Path& from, const Path& to) override { return fails() ? -1 : Disk::rename(from, to); }

    int& callsLeft;
};

TEST(SaveRecord, AFailureAtAnyStepLeavesAWholeRecordAndTheNextSaveTriesAgain) {
    const auto folder = std::filesystem::temp_directory_path() / ("nolie-save-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    int callsLeft = -1;
    FileStore store(folder, std::make_unique<FailingDisk>(callsLeft));
    SaveRecord record(store);
    GameData older, newer;
    older.Total_Coins = 20;
    newer.played(10) = true;
    newer.Current_Wig = "spoiled_hair";

    for (int step = 0;; ++step) {
        record.updateSharedObject(older);
        callsLeft = step;
        record.updateSharedObject(newer);
        if (callsLeft >= 0) break;
        const GameData found = SaveRecord(store).initSharedObject();
        EXPECT_TRUE(found == older || found == newer) << step;
        record.updateSharedObject(newer);
        EXPECT_TRUE(SaveRecord(store).initSharedObject() == newer) << step;
    }
    callsLeft = 5;
    record.updateSharedObject(newer);
    EXPECT_EQ(callsLeft, 5) << "nothing had changed";
    std::filesystem::remove_all(folder);
}

TEST(SaveRecord, ABadKeyTakesItsDefaultAndTheOthersAreKept) {
    GameData expected;
    expected.played(2) = true;
    for (const std::string bad : {R"("step1Played": 1)", R"("ShowAutoPan": null)",
                                  R"("Number_Of_Total_Coins": -5)", R"("Number_Of_Total_Coins": 2147483648)",
                                  R"("Number_Of_Total_Diamonds": "7")", R"("Current_Dress": "dress6")"}) {
        MemoryStore store;
        store.write("Marvessa1", R"({"step2Played": true, )" + bad + "}");
        EXPECT_TRUE(SaveRecord(store).initSharedObject() == expected) << bad;
    }
}

TEST(SaveRecord, AnUnreadableRecordIsSetAside) {
    for (const char* text : {"", R"({"step1Played": tr)", "[1]", "\xff\xfe"}) {
        MemoryStore store;
        store.write("Marvessa1", text);
        SaveRecord record(store);
        record.updateSharedObject(record.initSharedObject());
        EXPECT_EQ(store.read("Marvessa1.unreadable"), text);
    }
}

TEST(Prize, TotalsStopAtTheirMaximum) {
    GameData data;
    data.Total_Diamonds = INT32_MAX - 1;
    Prize::ofStep(9).addTo(data);
    EXPECT_EQ(data.Total_Diamonds, INT32_MAX);
}

}  // namespace
}  // namespace nolie

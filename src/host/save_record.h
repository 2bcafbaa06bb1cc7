#pragma once

#include <optional>
#include <string>

#include "host/game_data.h"
#include "platform/store.h"

namespace nolie {

/// Keeps the stored fields of GameData in the record "Marvessa1", as JSON. Failures are logged, and the
/// game goes on.
class SaveRecord {
public:
    /// The store must outlive it.
    explicit SaveRecord(Store& store) : store_(store) {}

    /// Each key that is missing, mistyped or out of range takes its default, with a line in the log. A
    /// damaged record gives the defaults, and is set aside before the next save. A record that cannot be read
    /// now gives the defaults too, but stays where it is: see `updateSharedObject`.
    GameData initSharedObject();
    /// Writes the whole record, unless the store already holds it. After a failure the next call tries again;
    /// a run of failures is logged once. While the record could not be read, each call first tries to read
    /// it again and saves nothing until it can; then what this game has won is added to what it holds.
    void updateSharedObject(const GameData& data);
    /// Once a record that could not be read when the game began has been read, `data` with what the record
    /// held, for the game to go on with; from then on the saves write the game's data as it is. Nothing
    /// before then, and nothing ever after.
    std::optional<GameData> takeRecordReadLate(const GameData& data);

private:
    enum class Found { nothing, record, damaged };
    /// Reads the record into `data`, and logs what is wrong with it.
    /// Throws StoreError if the record cannot be read now.
    Found read(GameData& data);
    /// Whether the record that could not be read has been read now, or is gone or damaged.
    bool readAgain();

    Store& store_;
    std::string stored_;
    /// A damaged record is still in its place, and must not be overwritten.
    bool mustSetAside_ = false;
    /// The record could not be read when the game began.
    bool unread_ = false;
    /// What the game began with, and what the record held when it could at last be read.
    GameData begun_;
    std::optional<GameData> readLate_;
    bool failing_ = false;
};

}  // namespace nolie

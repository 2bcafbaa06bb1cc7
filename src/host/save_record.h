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

    /// Each key that is missing, mistyped or out of range takes its default, with a line in the log. An
    /// unreadable record gives the defaults, and is set aside before the next save.
    GameData initSharedObject();
    /// Writes the whole record, unless the store already holds it. After a failure the next call tries again.
    void updateSharedObject(const GameData& data);

private:
    Store& store_;
    std::string stored_;
    /// An unreadable record is still in its place, and must not be overwritten.
    bool mustSetAside_ = false;
};

}  // namespace nolie

#include "host/save_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace nolie {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRecordName = "Marvessa1";

/// How deep values may lie in one another. The game's own lie one deep; reading one that lies thousands deep
/// would be harmless, but writing it to the log, or copying it, takes a stack as deep.
constexpr int kDeepest = 8;

/// What a stored choice may be: `stem` with a number from 1 to `count`, or one of the `others`.
struct Choices {
    std::string_view stem;
    int count;
    std::vector<std::string_view> others;

    bool allow(std::string_view value) const {
        for (int number = 1; number <= count; ++number) {
            if (value == fmt::format("{}{}", stem, number)) return true;
        }
        return std::ranges::find(others, value) != others.end();
    }
};

/// Calls `visit` with the key and the field of everything that is stored.
template <class Data, class Visitor>
void forEachStored(Data& data, Visitor visit) {
    for (int step = 1; step <= kStepCount; ++step) {
        visit(fmt::format("step{}Played", step), data.stepsPlayed[step - 1]);
    }
    visit("ShowAutoPan", data.showAutoPan);
    visit("firstTimeCoinnn", data.firstTimeCoin);
    visit("Number_Of_Total_Coins", data.Total_Coins);
    visit("Number_Of_Total_Diamonds", data.Total_Diamonds);
    visit("Current_Dress", data.Current_Dress, Choices{"dress", 5, {"default"}});
    visit("Current_Shoes", data.Current_Shoes, Choices{"shoes", 5, {"default"}});
    visit("Current_Wig", data.Current_Wig, Choices{"wig", 5, {"blank", "spoiled_hair"}});
    visit("Current_Hairband", data.Current_Hairband, Choices{"hairband", 5, {"blank"}});
    visit("SHOW_AUTOPAN_H_DRESS", data.SHOW_AUTOPAN_H_DRESS);
    visit("SHOW_AUTOPAN_H_HAIRBAND", data.SHOW_AUTOPAN_H_HAIRBAND);
    visit("SHOW_AUTOPAN_H_WIG", data.SHOW_AUTOPAN_H_WIG);
    visit("SHOW_AUTOPAN_H_POT", data.SHOW_AUTOPAN_H_POT);
    visit("SHOW_AUTOPAN_H_DESIGN", data.SHOW_AUTOPAN_H_DESIGN);
    visit("SHOW_AUTOPAN_H_COLOR", data.SHOW_AUTOPAN_H_COLOR);
    visit("Selected_Potion", data.Selected_Potion, Choices{"potion", 3, {}});
}

// Each takes the value if it suits the field, and tells whether it did.

bool take(const Json& value, bool& flag) {
    if (value.is_boolean()) flag = value.get<bool>();
    return value.is_boolean();
}

/// Any number that is exactly a whole one in range, however it is written: 1000, 1000.0, 1e3 and "1000"
/// alike, since a hand that edits the file may put it in quotes.
bool take(const Json& value, std::int32_t& total) {
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    if (value.is_string()) {
        const Json inQuotes = Json::parse(value.get<std::string>(), nullptr, false);
        return inQuotes.is_number() && take(inQuotes, total);
    }
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (number < 0 || number > kMost || std::trunc(number) != number) return false;
    total = static_cast<std::int32_t>(number);
    return true;
}

bool take(const Json& value, std::string& choice, const Choices& choices) {
    const bool suits = value.is_string() && choices.allow(value.get<std::string>());
    if (suits) choice = value.get<std::string>();
    return suits;
}

/// The value as it stands in the record, cut short if it is long.
std::string shown(const Json& value) {
    constexpr std::size_t kLongest = 40;
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

Json toJson(const GameData& data) {
    Json record;
    forEachStored(data,
                  [&](const std::string& key, const auto& field, const auto&...) { record[key] = field; });
    return record;
}

/// Takes each stored key of the record into `data`, or logs why it cannot.
void takeAll(const Json& record, GameData& data) {
    forEachStored(data, [&](const std::string& key, auto& field, const auto&... choices) {
        const Json fallback = field;
        if (!record.contains(key)) {
            logLine(fmt::format("the saved game has no {}, so it is {}", key, shown(fallback)));
        } else if (!take(record[key], field, choices...)) {
            logLine(fmt::format("the saved game's {} cannot be {}, so it is {}", key, shown(record[key]),
                                shown(fallback)));
        }
    });
}

/// What was stored, with what the game has won since it began from `begun`: the totals that it has added
/// to, and whatever else it has changed.
GameData withGains(const GameData& stored, const GameData& begun, const GameData& now) {
    const Json before = toJson(begun), after = toJson(now);
    Json whole = toJson(stored);
    for (const auto& [key, value] : after.items()) {
        if (value == before.at(key)) continue;
        if (value.is_number_integer()) {
            const auto sum = whole.at(key).get<std::int64_t>() + value.get<std::int64_t>() -
                             before.at(key).get<std::int64_t>();
            whole[key] = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max());
        } else {
            whole[key] = value;
        }
    }
    GameData data = now;  // and so the fields of this run only
    takeAll(whole, data);
    return data;
}

}  // namespace

GameData SaveRecord::initSharedObject() {
    GameData data;
    try {
        read(data);
    } catch (const StoreError& error) {
        logLine(fmt::format("cannot read the saved game now, so it is left as it is until it can be: {}",
                            error.what()));
        unread_ = true;
    }
    begun_ = data;
    return data;
}

SaveRecord::Found SaveRecord::read(GameData& data) {
    const auto damaged = [this](std::string_view why) {
        logLine(fmt::format("cannot read the saved game, so a new one begins: {}", why));
        mustSetAside_ = true;
        return Found::damaged;
    };
    std::optional<std::string> text;
    try {
        text = store_.read(kRecordName);
    } catch (const DamagedRecord& error) {
        return damaged(error.what());
    }
    if (!text) return Found::nothing;
    bool tooDeep = false;
    const auto keepShallow = [&tooDeep](int depth, Json::parse_event_t, const Json&) {
        tooDeep = tooDeep || depth > kDeepest;
        return !tooDeep;
    };
    const Json record = Json::parse(*text, keepShallow, false);
    if (tooDeep) return damaged(fmt::format("it is nested more than {} deep", kDeepest));
    if (!record.is_object()) return damaged("it is damaged");
    takeAll(record, data);
    stored_ = *text;
    return Found::record;
}

bool SaveRecord::readAgain() {
    GameData stored;
    try {
        if (read(stored) == Found::record) {
            logLine("the saved game can be read again, and what this game has won is added to it");
            readLate_ = stored;
        }
    } catch (const StoreError&) {
        return false;  // as was said when the game began
    }
    unread_ = false;
    return true;
}

std::optional<GameData> SaveRecord::takeRecordReadLate(const GameData& data) {
    if (!readLate_) return std::nullopt;
    return withGains(*std::exchange(readLate_, std::nullopt), begun_, data);
}

void SaveRecord::updateSharedObject(const GameData& data) {
    if (unread_ && !readAgain()) return;
    const std::string text = toJson(readLate_ ? withGains(*readLate_, begun_, data) : data).dump(2) + "\n";
    if (text == stored_) return;

    stored_.clear();  // after a failure, the store may hold either record
    try {
        if (mustSetAside_) store_.setAside(kRecordName);
        mustSetAside_ = false;
        store_.write(kRecordName, text);
        stored_ = text;
        failing_ = false;
    } catch (const StoreError& error) {
        // A folder that cannot be written fails every save alike.
        if (!std::exchange(failing_, true)) logLine(fmt::format("cannot save the game: {}", error.what()));
    }
}

}  // namespace nolie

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

}  // namespace

GameData SaveRecord::initSharedObject() {
    GameData data;
    try {
        const auto text = store_.read(kRecordName);
        if (!text) return data;
        const Json record = Json::parse(*text, nullptr, false);
        if (!record.is_object()) throw StoreError("it is damaged");
        forEachStored(data, [&](const std::string& key, auto& field, const auto&... choices) {
            const Json fallback = field;
            if (!record.contains(key)) {
                logLine(fmt::format("the saved game has no {}, so it is {}", key, shown(fallback)));
            } else if (!take(record[key], field, choices...)) {
                logLine(fmt::format("the saved game's {} cannot be {}, so it is {}", key, shown(record[key]),
                                    shown(fallback)));
            }
        });
        stored_ = *text;
    } catch (const StoreError& error) {
        logLine(fmt::format("cannot read the saved game, so a new one begins: {}", error.what()));
        mustSetAside_ = true;
    }
    return data;
}

void SaveRecord::updateSharedObject(const GameData& data) {
    Json record;
    forEachStored(data,
                  [&](const std::string& key, const auto& field, const auto&...) { record[key] = field; });
    const std::string text = record.dump(2) + "\n";
    if (text == stored_) return;

    stored_.clear();  // after a failure, the store may hold either record
    try {
        if (mustSetAside_) store_.setAside(kRecordName);
        mustSetAside_ = false;
        store_.write(kRecordName, text);
        stored_ = text;
    } catch (const StoreError& error) {
        logLine(fmt::format("cannot save the game: {}", error.what()));
    }
}

}  // namespace nolie

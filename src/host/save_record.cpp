#include "host/save_record.h"

#include <fmt/format.h>

#include <algorithm>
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

// Each leaves the field as it is unless the value suits it.

void take(const Json& value, bool& flag) {
    if (value.is_boolean()) flag = value.get<bool>();
}

void take(const Json& value, std::int32_t& total) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= kMost) total = value.get<std::int32_t>();
}

void take(const Json& value, std::string& choice, const Choices& choices) {
    if (value.is_string() && choices.allow(value.get<std::string>())) choice = value.get<std::string>();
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
            if (record.contains(key)) take(record[key], field, choices...);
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

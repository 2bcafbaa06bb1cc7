#pragma once

#include <map>

#include "platform/store.h"

namespace nolie {

/// Keeps its records only as long as it lives: for tools, tests, and machines without a data folder.
class MemoryStore : public Store {
public:
    std::optional<std::string> read(const std::string& name) override {
        const auto found = records.find(name);
        return found == records.end() ? std::nullopt : std::optional(found->second);
    }
    void write(const std::string& name, const std::string& text) override { records[name] = text; }
    void setAside(const std::string& name) override {
        if (const auto record = records.extract(name)) records[name + ".unreadable"] = record.mapped();
    }

    std::map<std::string, std::string> records;
};

}  // namespace nolie

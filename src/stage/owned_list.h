#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace nolie {

/// Tells whether the scope that owns something is still going.
using Owner = std::shared_ptr<const bool>;

/// Things that scopes have set going. Visiting one may add others or end any of them, itself too.
template <class T>
class OwnedList {
public:
    T& add(Owner owner, T item) {
        entries_.push_back(std::make_unique<Entry>(Entry{std::move(owner), std::move(item)}));
        return entries_.back()->item;
    }

    /// Visits those that were there when it began. `visitor` returns false for one that is finished.
    template <class Visitor>
    void visit(Visitor visitor) {
        for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
            Entry& entry = *entries_[index];
            if (entry.live() && !visitor(entry.item)) entry.finished = true;
        }
    }

    void finishAll() {
        for (const auto& entry : entries_) entry->finished = true;
    }

    std::size_t liveCount() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(entries_, [](const auto& entry) { return entry->live(); }));
    }

    /// Frees the ended ones. Not while visiting.
    void sweep() {
        std::erase_if(entries_, [](const auto& entry) { return !entry->live(); });
    }

private:
    struct Entry {
        Owner owner;
        T item;
        bool finished = false;

        bool live() const { return *owner && !finished; }
    };

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace nolie

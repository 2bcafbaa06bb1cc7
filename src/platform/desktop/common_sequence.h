#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace nolie {

/// The pairs of places, in `a` and in `b`, of a longest sequence of elements that both have in the same
/// order, where `same(a[i], b[j])` tells whether two elements may stand for each other.
template <class Element, class Same>
std::vector<std::pair<std::size_t, std::size_t>> commonSequence(std::span<const Element> a,
                                                                std::span<const Element> b, Same same) {
    const std::size_t wide = b.size() + 1;
    // longest[i * wide + j]: the longest common sequence of a[i...] and b[j...].
    std::vector<std::uint16_t> longest((a.size() + 1) * wide, 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            longest[i * wide + j] = same(a[i], b[j])
                                        ? static_cast<std::uint16_t>(longest[(i + 1) * wide + j + 1] + 1)
                                        : std::max(longest[(i + 1) * wide + j], longest[i * wide + j + 1]);
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (same(a[i], b[j])) {
            pairs.emplace_back(i++, j++);
        } else if (longest[(i + 1) * wide + j] >= longest[i * wide + j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

/// Where two lists may differ: all but what is the same at both ends, which needs no closer look, as most
/// of a picture is as it was. `first` is where both middles begin.
template <class Element>
struct Middles {
    std::size_t first = 0;
    std::span<const Element> a, b;
};

template <class Element>
Middles<Element> differingMiddles(const std::vector<Element>& a, const std::vector<Element>& b) {
    std::size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
    std::size_t last = 0;
    while (last < a.size() - first && last < b.size() - first &&
           a[a.size() - 1 - last] == b[b.size() - 1 - last])
        ++last;
    return {first, {a.begin() + first, a.end() - last}, {b.begin() + first, b.end() - last}};
}

}  // namespace nolie

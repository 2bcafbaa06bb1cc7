/*
 * Breaks text into words and reads numbers, frame numbers and ranges out of it. toFrame, toNumbers
 * and toRange all read through toNumber, so its strictness holds for them too. Text that is
 * refused ends in a BuildError with `where` and the text itself. No state is kept between calls.
 */
#include "assets/words.h"

#include <charconv>
#include <cmath>

#include "assets/build_error.h"

namespace nolie {

Words split(std::string_view text, std::string_view separators) {
    Words words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word `end` is npos: substr has stopped at the end of the text, and this
        // search finds nothing, which ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::pair<std::string, std::string> cut(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return {std::string(text), ""};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

float toNumber(std::string_view text, const std::string& where) {
    float value = 0;
    const char* const last = text.data() + text.size();
    // from_chars takes no leading plus, so one is stepped over.
    const auto [end, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, value);
    // Leftover characters are refused, as in "3px", and so are "inf" and "nan", which from_chars
    // can read.
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        throw BuildError(where, "\"{}\" is not a number", text);
    }
    return value;
}

int toFrame(std::string_view text, const std::string& where) {
    const float value = toNumber(text, where);
    if (value < 1 || value > 100'000 || value != std::floor(value)) {
        throw BuildError(where, "\"{}\" is not a frame number", text);
    }
    return static_cast<int>(value);
}

std::vector<float> toNumbers(std::string_view text, const std::string& where, std::size_t least,
                             std::size_t most) {
    std::vector<float> numbers;
    for (const std::string& word : split(text, " ,\t\r\n")) numbers.push_back(toNumber(word, where));
    if (numbers.size() < least || numbers.size() > most) {
        throw BuildError(where, "\"{}\" has the wrong count of numbers", text);
    }
    return numbers;
}

std::pair<float, float> toRange(std::string_view text, const std::string& where) {
    const auto [first, last] = cut(text, '-');
    // The cut is at the first hyphen, so "-3" has an empty start and throws, while "3-" reads as 3
    // to 3.
    const std::pair range{toNumber(first, where), toNumber(last.empty() ? first : last, where)};
    if (range.second < range.first) throw BuildError(where, "\"{}\" runs backwards", text);
    return range;
}

Words bothSides(const std::string& name) {
    if (!name.ends_with('*')) return {name};
    const std::string stem = name.substr(0, name.size() - 1);
    return {stem + 'L', stem + 'R'};
}

}  // namespace nolie

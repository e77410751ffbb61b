/*
 * Turns attribute text into typed values. Vec2 and Insets go through Numbers, which splits the
 * text and parses each piece as a float, and then judge it by how many numbers came back. A false
 * result does not promise an untouched value, so callers must go by the result.
 */
#include "engine/data/Parse.h"

#include <charconv>

namespace gm {
namespace {

constexpr std::string_view Space = " \t\r\n";

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
    // from_chars takes no leading white space or plus sign and stops at the first character it
    // cannot use, so the end is checked too: "12px" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    // One bad piece empties the whole list, which the callers then refuse by its count.
    for (const std::string_view piece : Split(text, " |"))
        if (!Parse(piece, numbers.emplace_back())) return {};
    return numbers;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // The last piece has no separator after it, so the skip is capped at what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        if (const size_t first = piece.find_first_not_of(Space); first != piece.npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(Space) + 1 - first));
    }
    return pieces;
}

std::vector<std::string_view> SplitList(std::string_view text) {
    return Split(text, text.find('|') == text.npos ? Space : "|");
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Parse(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool Parse(std::string_view text, int& value) { return ParseNumber(text, value); }

bool Parse(std::string_view text, int64_t& value) { return ParseNumber(text, value); }

bool Parse(std::string_view text, float& value) { return ParseNumber(text, value); }

bool Parse(std::string_view text, double& value) { return ParseNumber(text, value); }

bool Parse(std::string_view text, Vec2& value) {
    const auto numbers = Numbers(text);
    if (numbers.empty() || numbers.size() > 2) return false;
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Parse(std::string_view text, Color& value) {
    unsigned digits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
    if (!ParseNumber(text.substr(1), digits, 16)) return false;
    // With alpha, "#ff000080" shifts down to ff0000, and its low byte 128 becomes 128 / 255, about
    // 0.5.
    value = text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, static_cast<float>(digits & 255) / 255);
    return true;
}

bool Parse(std::string_view text, Insets& value) {
    auto numbers = Numbers(text);
    // The braces make a copy, since assign must not be given a reference into the vector it
    // overwrites.
    if (numbers.size() == 1) numbers.assign(4, float{numbers.front()});
    if (numbers.size() != 4) return false;
    // The text goes left, top, right, bottom, so "1 2 3 4" gives low {1, 4} and high {3, 2}.
    value = {{numbers[0], numbers[3]}, {numbers[2], numbers[1]}};
    return true;
}

}  // namespace gm

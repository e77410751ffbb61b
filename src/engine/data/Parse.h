#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

// How values are written in templates and tables. Each Parse is false for a text that is not such a value.
// Any type becomes a field type by having an overload of its own.
namespace gm {

// Margins, written as one number or as "left top right bottom".
struct Insets {
    Vec2 low{0, 0}, high{0, 0};
};

// The non-empty pieces between any of the separators, without the white space around them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
// The items of a list, which are separated by "|" if there is one and by white space otherwise.
std::vector<std::string_view> SplitList(std::string_view text);

bool Parse(std::string_view text, std::string& value);
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, int64_t& value);
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, double& value);
// "x y", or one number for both.
bool Parse(std::string_view text, Vec2& value);
// "#rrggbb" or "#rrggbbaa".
bool Parse(std::string_view text, Color& value);
bool Parse(std::string_view text, Insets& value);

// A member's name, or its number.
template <class Enum>
requires std::is_enum_v<Enum>
bool Parse(std::string_view text, Enum& value) {
    int number = 0;
    const std::optional<Enum> member = Parse(text, number) ? static_cast<Enum>(number) : EnumFrom<Enum>(text);
    if (member) value = *member;
    return member.has_value();
}

}  // namespace gm

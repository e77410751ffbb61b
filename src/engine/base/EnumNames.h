#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace gm {

// Members of a scoped enumeration are found from -1 up to this value. Specialise it for one that goes higher.
template <class Enum>
inline constexpr int EnumLimit = 47;

namespace detail {

// The compiler spells a member as "Enum::Name" and any other value as "(Enum)7".
template <auto Value>
constexpr std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    return text.front() == '(' && text.rfind(')') > text.rfind(':') ? "" : text.substr(text.rfind(':') + 1);
}

template <class Enum, int... Index>
constexpr auto SpelledNames(std::integer_sequence<int, Index...>) {
    return std::array{SpelledName<static_cast<Enum>(Index - 1)>()...};
}

template <class Enum>
inline constexpr auto EnumNames = SpelledNames<Enum>(std::make_integer_sequence<int, EnumLimit<Enum> + 2>{});

std::optional<int> FindEnumValue(std::span<const std::string_view> names, std::string_view name);

}  // namespace detail

// The member's name, or the number of a value that is no member.
template <class Enum>
std::string NameOf(Enum value) {
    const int index = static_cast<int>(value) + 1;
    const auto& names = detail::EnumNames<Enum>;
    if (index < 0 || index >= std::ssize(names) || names[index].empty()) return std::to_string(index - 1);
    return std::string(names[index]);
}

// The member of that name. Failing an exact match, case and hyphens are ignored: "out-back" finds OutBack.
template <class Enum>
std::optional<Enum> EnumFrom(std::string_view name) {
    const auto value = detail::FindEnumValue(detail::EnumNames<Enum>, name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace gm

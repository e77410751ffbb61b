/*
 * Looks a name up in an enumeration's table, first exactly and then with both sides folded to
 * lower-case letters and digits.
 */
#include "engine/base/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace gm::detail {
namespace {

std::string Folded(std::string_view name) {
    std::string folded;
    for (const unsigned char letter : name)
        if (std::isalnum(letter)) folded += static_cast<char>(std::tolower(letter));
    return folded;
}

}  // namespace

std::optional<int> FindEnumValue(std::span<const std::string_view> names, std::string_view name) {
    const std::string folded = Folded(name);
    // Numbers without a member have empty names in the table, which an empty name would match.
    if (folded.empty()) return std::nullopt;
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        found = std::find_if(names.begin(), names.end(), [&](auto other) { return Folded(other) == folded; });
    if (found == names.end()) return std::nullopt;
    // The table starts at value -1, so index 3 is value 2.
    return static_cast<int>(found - names.begin()) - 1;
}

}  // namespace gm::detail

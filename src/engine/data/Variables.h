#pragma once

#include <map>
#include <optional>
#include <string>

namespace gm {

// The parameters of a widget and the counters of the repeats around an element.
using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each "${name}" with the variable, and each "${i * 45 + 10}" with its result.
// Absent when one of them cannot be worked out.
std::optional<std::string> Substitute(std::string_view text, const Variables& variables);

}  // namespace gm

/*
 * Converts integer ranges from and to text, and interpolates between their bounds.
 */
#include "core/utility/Ranges.h"

#include <fmt/core.h>

#include <cmath>
#include <regex>
#include <stdexcept>

namespace gm {

IntRange IntRange::Parse(const std::string& text) {
    static const std::regex pattern(R"(\((\d+),(\d+)\))");
    std::smatch bounds;
    if (std::regex_search(text, bounds, pattern)) return {std::stoi(bounds[1]), std::stoi(bounds[2])};
    throw std::invalid_argument(
        fmt::format("Can't to parse \"{}\" to IntRange format. It must have next format: (int,int)", text));
}

// Runs from min to max as given, unsorted: (5,0) at 0 gives 5. Halves go to the even integer in
// the default rounding mode, so (0,5) at 0.5 gives 2.
int IntRange::Lerp(float t) const { return static_cast<int>(std::lrint(min + (max - min) * std::clamp(t, 0.f, 1.f))); }

std::string IntRange::ToString() const { return fmt::format("({},{})", min, max); }

}  // namespace gm

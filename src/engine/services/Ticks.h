#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gm {

// A local date, as 100 ns steps since the first moment of year 1; or a span of time in the same steps.
using Ticks = std::int64_t;

inline constexpr Ticks TicksPerSecond = 10'000'000;
inline constexpr Ticks TicksPerMinute = 60 * TicksPerSecond;
inline constexpr Ticks TicksPerHour = 60 * TicksPerMinute;
inline constexpr Ticks TicksPerDay = 24 * TicksPerHour;
// The last tick of the year 9999.
inline constexpr Ticks LastDate = 3'652'059 * TicksPerDay - 1;

// What the device's own clock shows.
Ticks LocalTimeNow();
// Dates as text read "2027-01-04T09:00:00", with up to seven decimals when the second is not whole.
std::string FormatDate(Ticks date);
std::optional<Ticks> ParseDate(std::string_view text);

}  // namespace gm

/*
 * Converts between ticks, the device clock and date text. Ticks already hold local time, so the
 * text functions use the UTC calendar calls, which add no second zone shift.
 */
#include "engine/services/Ticks.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace gm {
namespace {

// There are 719,162 days from the first day of year 1 to the first of 1970.
constexpr Ticks UnixEpoch = 719'162 * TicksPerDay;
constexpr int NanosecondsPerTick = 100;

// Takes nothing, or a point and one to seven digits: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
// 2,500,000 ticks.
std::optional<Ticks> ParseFraction(std::string_view text) {
    if (text.empty()) return 0;
    if (!text.starts_with('.') || text.size() < 2 || text.size() > 8) return std::nullopt;
    Ticks fraction = 0, place = TicksPerSecond;
    for (const char digit : text.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        place /= 10;
        fraction += (digit - '0') * place;
    }
    return fraction;
}

}  // namespace

Ticks LocalTimeNow() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return UnixEpoch + (now.tv_sec + local.tm_gmtoff) * TicksPerSecond + now.tv_nsec / NanosecondsPerTick;
}

std::string FormatDate(Ticks date) {
    date = std::clamp<Ticks>(date, 0, LastDate);
    // Dividing before subtracting rounds down even for dates before 1970, because the clamped date
    // is never negative.
    const std::time_t seconds = date / TicksPerSecond - UnixEpoch / TicksPerSecond;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1,
                                   parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    if (const Ticks fraction = date % TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // Half a second is 5,000,000 ticks, printed as ".5000000" and cut to ".5".
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

std::optional<Ticks> ParseDate(std::string_view text) {
    const std::string wholeSeconds(text.substr(0, text.find('.')));
    // The fraction is split off first because strptime reads whole seconds only.
    const auto fraction = ParseFraction(text.substr(wholeSeconds.size()));
    std::tm parts{};
    if (!fraction || !strptime(wholeSeconds.c_str(), "%Y-%m-%dT%H:%M:%S", &parts)) return std::nullopt;
    const Ticks date = UnixEpoch + timegm(&parts) * TicksPerSecond;
    // The C library lets the 31st of February, and trailing text, pass.
    if (FormatDate(date) != wholeSeconds) return std::nullopt;
    return date + *fraction;
}

}  // namespace gm

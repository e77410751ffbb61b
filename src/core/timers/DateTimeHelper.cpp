/*
 * Reads the device's clock and converts dates and spans to text and back. The two functions for
 * texts with an offset share one lookup of the device's time zone, which depends on the date
 * because of summer time.
 */
#include "core/timers/DateTimeHelper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/services/Platform.h"

namespace gm::DateTimeHelper {
namespace {

constexpr Ticks TicksPerMillisecond = TicksPerSecond / 1000;

// How far the device's time zone is ahead of UTC on that local date.
Ticks UtcOffset(Ticks date) {
    std::tm parts{};
    strptime(FormatDate(date).c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // Lets mktime find out whether summer time applies; 0 would claim standard time.
    parts.tm_isdst = -1;
    // Called only for its side effect of filling in tm_gmtoff.
    std::mktime(&parts);
    return parts.tm_gmtoff / 60 * TicksPerMinute;
}

}  // namespace

Ticks GetTimeNow() { return Platform::I().Now(); }

int TimeEndOfDay() {
    // At 23:59:58.500 there are 1.499 seconds left, which gives 1.
    return static_cast<int>((TicksPerDay - TicksPerMillisecond - GetTimeNow() % TicksPerDay) / TicksPerSecond);
}

Ticks YearBefore(Ticks date) {
    const std::string text = FormatDate(date);
    // A leap day has no twin in the year before; 366 days back is the 28th.
    return ParseDate(fmt::format("{:04}{}", std::stoi(text) - 1, text.substr(4)))
        .value_or(std::max<Ticks>(0, date - 366 * TicksPerDay));
}

Ticks SpanOfSeconds(double seconds) { return std::llround(seconds * 1000) * TicksPerMillisecond; }

std::string FormatSpan(Ticks span) {
    return fmt::format("{:02}:{:02}:{:02}", span / TicksPerHour, span / TicksPerMinute % 60,
                       span / TicksPerSecond % 60);
}

std::string FormatWithOffset(Ticks date) {
    if (date == 0) return FormatDate(date);
    // The sign is written apart, so the division works on a positive number: 210 minutes behind
    // UTC gives "-03:30".
    const Ticks offset = UtcOffset(date), minutes = std::abs(offset) / TicksPerMinute;
    return fmt::format("{}{}{:02}:{:02}", FormatDate(date), offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::optional<Ticks> ParseWithOffset(std::string_view text) {
    // Searching from the T keeps the hyphens of the date from passing for a sign.
    const size_t zone = text.find_first_of("+-Z", text.find('T'));
    const auto date = ParseDate(text.substr(0, zone));
    if (!date || zone == text.npos) return date;
    std::tm parts{};
    const std::string offset(text.substr(zone));
    const char* end = strptime(offset.c_str(), "%z", &parts);
    if (!end || *end) return std::nullopt;
    // For 09:00+07:00 on a device at +02:00 this gives 9 - 7 + 2 = 04:00.
    return std::clamp<Ticks>(*date - parts.tm_gmtoff * TicksPerSecond + UtcOffset(*date), 0, LastDate);
}

}  // namespace gm::DateTimeHelper

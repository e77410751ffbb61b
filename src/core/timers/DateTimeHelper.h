#pragma once

#include "engine/services/Ticks.h"

// The device's own clock, as opposed to the game clock, and dates and spans as text.
namespace gm::DateTimeHelper {

Ticks GetTimeNow();
// Whole seconds until the last millisecond of the calendar day.
int TimeEndOfDay();
Ticks YearBefore(Ticks date);
// To the nearest millisecond.
Ticks SpanOfSeconds(double seconds);

// "30:05:09": the hours are not limited to a day.
std::string FormatSpan(Ticks span);
// "2027-01-04T09:00:00+07:00". The date 0, which stands for never, has no offset.
std::string FormatWithOffset(Ticks date);
// The local date at that moment. A text without an offset is taken as local.
std::optional<Ticks> ParseWithOffset(std::string_view text);

}  // namespace gm::DateTimeHelper

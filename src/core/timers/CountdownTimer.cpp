/*
 * Runs a countdown from one absolute end time on the game clock. Starting the task resumes a
 * stored end or follows the rules for a timer without one, a restart sets a new end, and the
 * scheduled call clears an end that has passed. The texts are worked out from the same end
 * whenever they are asked for.
 */
#include "core/timers/CountdownTimer.h"

#include <fmt/core.h>

#include "core/player/CurrentUser.h"
#include "core/timers/DateTimeHelper.h"
#include "core/timers/TrueTime.h"

namespace gm {

bool CountdownTimer::IsCounDown() const {
    return TrueTime::IsKnown() && ExpiredTime && *ExpiredTime >= TrueTime::Now();
}

// Needs a known game clock, because Now() throws without one.
void CountdownTimer::OnResetTimer() {
    if (IsCounDown()) return;
    if (rules_.beforeRestart) rules_.beforeRestart();
    ExpiredTime = TrueTime::Now() + rules_.delay;
    user_.Save();
    for (const auto& [delay, reminder] : rules_.reminders) reminder.ScheduleAt(DateTimeHelper::GetTimeNow() + delay);
}

std::optional<ScheduledTask::NextCall> CountdownTimer::OnStart(Ticks time) {
    // An end that passed while the game was closed is due at once, so the next pass clears it.
    if (ExpiredTime) return NextCall{*ExpiredTime, [this] { OnEnd(); }};
    if (rules_.start == TimerRules::Start::Count) ExpiredTime = time + rules_.delay;
    if (rules_.start != TimerRules::Start::Nothing) user_.Save();
    return std::nullopt;
}

void CountdownTimer::OnEnd() {
    // The end may have been moved since the call was set, and a later one is kept.
    if (ExpiredTime <= TrueTime::Now()) ExpiredTime.reset();
    TrueTime::Unschedule(*this);
}

std::string CountdownTimer::GetTimer() const { return Text(rules_.text); }

std::string CountdownTimer::GetTimerMinutesAndHour() const {
    // "05:05:09" becomes "05:05"; "..." has no colon and stays whole.
    const std::string clock = GetTimerMinutesAndHourAndSecond();
    return clock.substr(0, clock.rfind(':'));
}

// With 30 h 5 min 9 s left, TotalHours gives "30:05:09", Clock "06:05:09", Lettered "06H 05M 09S"
// and Days "1D 06H 05M".
std::string CountdownTimer::Text(TimerRules::Text form) const {
    using enum TimerRules::Text;
    if (!TrueTime::IsKnown() || !ExpiredTime) return "...";
    if (!IsCounDown() && (form == TotalHours || form == Days)) return "Timeup";
    const Ticks left = std::max<Ticks>(0, *ExpiredTime - TrueTime::Now());
    const Ticks hours = left / TicksPerHour % 24, minutes = left / TicksPerMinute % 60;
    if (form == Days) return fmt::format("{}D {:02}H {:02}M", left / TicksPerDay, hours, minutes);
    if (form == Lettered) return fmt::format("{:02}H {:02}M {:02}S", hours, minutes, left / TicksPerSecond % 60);
    return DateTimeHelper::FormatSpan(form == Clock ? left % TicksPerDay : left);
}

}  // namespace gm

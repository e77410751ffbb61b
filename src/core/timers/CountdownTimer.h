#pragma once

#include "core/timers/ScheduledTask.h"
#include "core/timers/Timers.h"

namespace gm {

class CurrentUser;

// A countdown that gates a reward or an offer. Only its end is stored, so it runs on while the game is closed.
class CountdownTimer : public ScheduledTask {
public:
    std::optional<Ticks> ExpiredTime;

    CountdownTimer(CurrentUser& user, const TimerRules& rules)
        : ScheduledTask(rules.uniqueID), user_(user), rules_(rules) {}

    bool IsCounDown() const;
    bool IsCountDown() const { return IsCounDown(); }
    // Starts a new countdown, unless one is running.
    void OnResetTimer();

    // Without an end the texts are "...". Past it, those that drop whole days show zeros and the others "Timeup".
    std::string GetTimer() const;
    std::string GetTimerMinutesAndHour() const;
    std::string GetTimerMinutesAndHourAndSecond() const { return Text(TimerRules::Text::Clock); }

private:
    std::optional<NextCall> OnStart(Ticks time) override;
    std::vector<StoredDate> StoredDates() override { return {{"time", ExpiredTime}}; }
    void OnEnd();
    std::string Text(TimerRules::Text form) const;

    CurrentUser& user_;
    const TimerRules& rules_;
};

}  // namespace gm

#pragma once

#include <vector>

#include "core/timers/Reminder.h"

namespace gm {

// What sets one countdown timer apart from the others.
struct TimerRules {
    // What a timer does when it starts without an end.
    enum class Start { Count, Save, Nothing };
    // 30:05:09, 05:05:09, 05H 05M 09S or 6D 23H 59M. The two in the middle drop whole days.
    enum class Text { TotalHours, Clock, Lettered, Days };

    struct DelayedReminder {
        Ticks delay;
        Reminder reminder;
    };

    std::string_view uniqueID;
    Ticks delay = 0;
    Start start = Start::Nothing;
    Text text = Text::TotalHours;
    void (*beforeRestart)() = nullptr;
    // Scheduled at every restart, on the device's clock.
    std::vector<DelayedReminder> reminders;
};

namespace Timers {

extern const TimerRules OnlineRewardSchedule, OnedaySchedule;
extern const TimerRules FreeCoinSchedule, FreeGemSchedule;
extern const TimerRules FreeCoinVideoSchedule, FreeGemVideoSchedule, FreeSpinVideoSchedule;
extern const TimerRules CommonChestSchedule, EpicChestSchedule;
extern const TimerRules X2SuperSaleSchedule, SaleHeroSchedule;

}  // namespace Timers
}  // namespace gm

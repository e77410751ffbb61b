#pragma once

#include "engine/scene/Singleton.h"
#include "engine/services/Ticks.h"

namespace gm {

class ScheduledTask;

// The game clock and the scheduler of timed tasks. It starts from the device's clock and then moves with the
// unscaled frame time, so that setting the device's clock during play gains nothing.
class TrueTime : public ComponentAssistant<TrueTime> {
public:
    // Seconds of game time played towards the online gifts. Stored at quit.
    int time_get_online_reward = 0;

    static bool IsKnown();
    // Throws until the clock is created.
    static Ticks Now();

    // Starts the task, in place of any with the same id; before the time is known, as soon as it is.
    // A task's action must not call this.
    static void Schedule(ScheduledTask& task);
    // Takes effect at the start of the next pass.
    static void Unschedule(ScheduledTask& task);
    // For a task that is being destroyed.
    static void Forget(ScheduledTask& task);
    // Back to how a run starts: the time unknown until a clock runs, and no task scheduled.
    static void ForgetTime();

    void OnResetTimeGetRewardOnline();

private:
    void Created() override;
    void Quitting() override;
    Routine RunClock();
    Routine CountOnlineSeconds();
};

}  // namespace gm

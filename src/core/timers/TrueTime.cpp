/*
 * Keeps the game's time in one static value, moves it on every frame and then updates the
 * scheduled tasks with it. Tasks that arrive before the time is known wait in a list of their own
 * until the clock starts. The lists hold plain pointers, so a task must leave them before it dies,
 * which its destructor does through Forget. A second routine counts the seconds played.
 */
#include "core/timers/TrueTime.h"

#include <stdexcept>

#include "core/player/StoredInt.h"
#include "core/timers/DateTimeHelper.h"
#include "core/timers/ScheduledTask.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

const StoredInt OnlineSeconds{"time_get_online_reward"};

std::optional<Ticks> now;
std::vector<ScheduledTask*> tasks, unscheduledTasks, waitingForTime;

void UpdateTasks() {
    // Removal waits until here because a task may unschedule itself during the loop below, where
    // erasing would invalidate the iteration.
    for (ScheduledTask* task : unscheduledTasks) std::erase(tasks, task);
    unscheduledTasks.clear();
    for (ScheduledTask* task : tasks) task->Update(*now);
}

}  // namespace

bool TrueTime::IsKnown() { return now.has_value(); }

Ticks TrueTime::Now() {
    if (!now) throw std::logic_error("Current time is unknow. NTP servers are not avaliable.");
    return *now;
}

void TrueTime::Schedule(ScheduledTask& task) {
    if (!now) return waitingForTime.push_back(&task);
    // Tasks with an empty id never replace one another.
    if (!task.uniqueID.empty())
        std::erase_if(tasks, [&](ScheduledTask* other) { return other->uniqueID == task.uniqueID; });
    tasks.push_back(&task);
    task.Initialize(*now);
}

void TrueTime::Unschedule(ScheduledTask& task) { unscheduledTasks.push_back(&task); }

void TrueTime::Forget(ScheduledTask& task) {
    // An unscheduled task stays in tasks until the next pass, so it can be in more than one list.
    for (auto* list : {&tasks, &unscheduledTasks, &waitingForTime}) std::erase(*list, &task);
}

void TrueTime::ForgetTime() {
    now.reset();
    for (auto* list : {&tasks, &unscheduledTasks, &waitingForTime}) list->clear();
}

void TrueTime::OnResetTimeGetRewardOnline() {
    time_get_online_reward = 0;
    OnlineSeconds.Reset();
}

void TrueTime::Created() {
    time_get_online_reward = OnlineSeconds.Get();
    Start(RunClock());
    Start(CountOnlineSeconds());
}

void TrueTime::Quitting() { OnlineSeconds.Set(time_get_online_reward); }

Routine TrueTime::RunClock() {
    // Must be set before the waiting tasks are scheduled, or Schedule would put them back in the
    // waiting list.
    now = DateTimeHelper::GetTimeNow();
    for (ScheduledTask* task : std::exchange(waitingForTime, {})) Schedule(*task);
    while (true) {
        *now += DateTimeHelper::SpanOfSeconds(Time::ExactUnscaledDelta());
        UpdateTasks();
        co_await NextFrame{};
    }
}

Routine TrueTime::CountOnlineSeconds() {
    while (true) {
        co_await Seconds{1};
        // The sum is made in 64 bits, so it cannot overflow before Saturated gets it.
        time_get_online_reward = Saturated(time_get_online_reward + int64_t{1});
    }
}

GM_COMPONENT(TrueTime);

}  // namespace gm

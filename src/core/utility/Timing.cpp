/*
 * Gates repeated requests and times laps, both on the tick clock of Platform. A gate stores the
 * tick at which it opens again, and a stopwatch stores its start and the elapsed time at each
 * mark, from which the report works out the laps.
 */
#include "core/utility/Timing.h"

#include "engine/base/Log.h"
#include "engine/services/Platform.h"

namespace gm {
namespace {

constexpr Ticks TicksPerMillisecond = TicksPerSecond / 1000;

}  // namespace

// The delay is rounded to whole milliseconds before it becomes ticks, so 0.0004 seconds gives no
// wait.
DelayedAccess::DelayedAccess(float delaySeconds, bool fromThisMoment)
    : timeSpan(std::llrint(delaySeconds * 1000) * TicksPerMillisecond) {
    if (fromThisMoment) ResetTimer();
}

bool DelayedAccess::GetAccess() {
    if (Platform::I().Now() < nextTime) return false;
    ResetTimer();
    return true;
}

void DelayedAccess::ResetTimer() { nextTime = Platform::I().Now() + timeSpan; }

ExecutionTimer::ExecutionTimer(std::string title) : start(Platform::I().Now()), title(std::move(title)) {}

ExecutionTimer::~ExecutionTimer() { Log::Debug("{}", Report()); }

void ExecutionTimer::Flash(std::string name) {
    if (name.empty()) name = "Checkpoint" + std::to_string(checkpoints.size());
    checkpoints.push_back({ElapsedMilliseconds(), std::move(name)});
}

std::string ExecutionTimer::Report() const {
    std::string report =
        fmt::format("{}:{}{:.15G} ms.", title, checkpoints.empty() ? " " : "\nTotal: ", ElapsedMilliseconds());
    double previous = 0;
    for (const auto& [time, name] : checkpoints) {
        // Marks count from the start: at 30 and 50 ms they give laps of 30 and 20.
        report += fmt::format("\n{}: {:.15G} ms.", name, time - previous);
        previous = time;
    }
    return report;
}

double ExecutionTimer::ElapsedMilliseconds() const {
    return static_cast<double>(Platform::I().Now() - start) / TicksPerMillisecond;
}

}  // namespace gm

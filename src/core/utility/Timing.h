#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/services/Ticks.h"

namespace gm {

// Grants a request at most once in each span of the device's clock.
class DelayedAccess {
public:
    DelayedAccess(float delaySeconds, bool fromThisMoment);

    bool GetAccess();
    void ResetTimer();
    // The next request is granted at once.
    void Break() { nextTime = 0; }

private:
    Ticks nextTime = 0, timeSpan;
};

// A stopwatch on the device's clock, which writes its report to the debug log when it goes.
class ExecutionTimer {
public:
    explicit ExecutionTimer(std::string title);
    ExecutionTimer(const ExecutionTimer&) = delete;
    ExecutionTimer& operator=(const ExecutionTimer&) = delete;
    ~ExecutionTimer();

    // Ends a lap.
    void Flash(std::string name = {});
    std::string Report() const;

private:
    struct Checkpoint {
        double time;
        std::string name;
    };

    double ElapsedMilliseconds() const;

    Ticks start;
    std::string title;
    std::vector<Checkpoint> checkpoints;
};

// A wait of a random number of frames, drawn anew on each read.
struct DelayAction {
    int minFrame = 0, maxFrame = 0;

    int delay() const { return Random::Range(minFrame, maxFrame); }

    void Describe(auto& f) {
        f("minFrame", minFrame);
        f("maxFrame", maxFrame);
    }
};

}  // namespace gm

/*
 * Decides when a suspended coroutine may go on and resumes it, passing both the question and the
 * resumption down to the innermost routine being awaited.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace gm {
namespace {

// Sums of sixtieths miss a round figure by a hair, which must not cost a whole frame.
constexpr double Tolerance = 1e-5;

}  // namespace

Deadline::Deadline(Seconds wait) : frame_(Time::Frame() + 1), time_(Time::Now() + wait.seconds) {}

Deadline::Deadline(RealSeconds wait)
    : frame_(Time::Frame() + 1), time_(Time::UnscaledNow() + wait.seconds), unscaled_(true) {}

bool Deadline::IsDue(Task::Phase phase) const {
    const double now = unscaled_ ? Time::UnscaledNow() : Time::Now();
    return phase == phase_ && Time::Frame() >= frame_ && now + Tolerance >= time_;
}

bool Routine::IsDue(Task::Phase phase) const {
    const promise_type& state = handle_.promise();
    return state.inner ? state.inner->IsDue(phase) : state.deadline.IsDue(phase);
}

void Routine::Resume(const Task& carrier) {
    Routine*& inner = handle_.promise().inner;
    // An inner routine that finishes lets the outer one go on within the same call, and a newly
    // awaited one starts at once, so nesting costs no extra frame.
    do {
        if (inner) {
            inner->Resume(carrier);
            if (!inner->IsDone() || !carrier.IsAlive()) return;
            inner = nullptr;
        }
        handle_.resume();
    } while (inner && carrier.IsAlive());
}

}  // namespace gm

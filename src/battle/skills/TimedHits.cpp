/*
 * Decides on contact whether a timed hit, the final hit or nothing is due.
 */
#include "battle/skills/TimedHits.h"

#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {

void TimedHits::Describe(Fields& f) {
    f("hitCount", hitCount);
    f("isOneHit", isOneHit);
    f("hitTimer", hitTimer);
    f("useHitTimerCustom", useHitTimerCustom);
    f("hitTimerCustom", hitTimerCustom);
}

void TimedHits::Restart() {
    hitTime = 0;
    lastHitTime = 0;
}

TimedHits::Due TimedHits::Next() {
    if (isOneHit || hitTime >= hitCount) return Due::Final;
    const bool custom = useHitTimerCustom && hitTime < std::ssize(hitTimerCustom);
    // With hitCount 5 and waits of 0.15 seconds, five contacts at least that far apart are Timed,
    // and the next contact is Final at once.
    if (Time::Now() - lastHitTime <= (custom ? hitTimerCustom[hitTime] : hitTimer)) return Due::Nothing;
    ++hitTime;
    lastHitTime = Time::Now();
    return Due::Timed;
}

}  // namespace gm

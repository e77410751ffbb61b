#pragma once

#include <vector>

namespace gm {

class Fields;

// The rhythm of a skill that lands a series of small hits, and then a final one without a wait.
struct TimedHits {
    enum class Due { Nothing, Timed, Final };

    int hitCount = 5;
    // The first contact gives the final hit.
    bool isOneHit = false;
    // Seconds that must pass between two timed hits.
    float hitTimer = 0.15f;
    // The wait before each hit in turn. Where the list runs out, hitTimer holds.
    bool useHitTimerCustom = false;
    std::vector<float> hitTimerCustom;

    void Describe(Fields& f);

    void Restart();
    // Call it on contact. A timed hit that is due counts as landed.
    Due Next();
    bool HasLanded() const { return hitTime > 0; }

private:
    int hitTime = 0;
    double lastHitTime = 0;
};

}  // namespace gm

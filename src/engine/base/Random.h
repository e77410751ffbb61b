#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace gm {

// A seeded source of uniform random numbers that gives the same sequence on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

    // From 0 up to, but not including, 1.
    float Value();
    // The upper bound is excluded; an empty range gives its lower bound.
    int Range(int from, int to);
    float Range(float from, float to);
    // A point inside the unit sphere, seen from the front.
    Vec2 InsideUnitSphere();

private:
    uint32_t Next();

    uint64_t state_;
};

// The stream that the game's rules draw from. Whatever is only decoration keeps a stream of its own.
namespace Random {

inline RandomStream stream;

inline void Seed(uint64_t seed) { stream = RandomStream(seed); }
inline float Value() { return stream.Value(); }
inline int Range(int from, int to) { return stream.Range(from, to); }
inline float Range(float from, float to) { return stream.Range(from, to); }
inline Vec2 InsideUnitSphere() { return stream.InsideUnitSphere(); }

}  // namespace Random
}  // namespace gm

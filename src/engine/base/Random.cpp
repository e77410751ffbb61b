/*
 * One 64-bit counter feeds Next, which mixes it into 32 bits, and the other methods reshape those
 * draws, so one extra draw shifts whatever follows.
 */
#include "engine/base/Random.h"

namespace gm {

// The standard distributions differ between libraries, and runs must repeat; so the bits are mixed here.
uint32_t RandomStream::Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

// A float holds 24 bits exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int RandomStream::Range(int from, int to) {
    if (to <= from) return from;
    // Widened first, since the difference may not fit an int. From 2 to 5, count is 3 and the high
    // half of the product is 0, 1 or 2.
    const auto count = static_cast<uint64_t>(int64_t{to} - from);
    return static_cast<int>(from + static_cast<int64_t>(Next() * count >> 32));
}

float RandomStream::Range(float from, float to) { return Lerp(from, to, Value()); }

Vec2 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        const float depth = Range(-1.f, 1.f);
        if (glm::dot(point, point) + depth * depth <= 1) return point;
    }
}

}  // namespace gm

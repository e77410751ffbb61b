#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/physics/Collider.h"

namespace gm {

// A set of physics layers. Templates list their numbers: "8 10".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0}; }

    constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

bool Parse(std::string_view text, LayerMask& mask);

// Good until the end of the frame.
struct CastHit {
    Collider* collider = nullptr;
    Vec2 point{0, 0};
    // From the start of the ray, or the centre of the shape, to the collider.
    float distance = 0;
};

// What a cast met, nearest first. It holds its own copies, so a loop over it may cast again or disable colliders.
class CastHits {
public:
    // Beyond this many, the farthest are left out.
    static constexpr int Capacity = 32;

    void Add(const CastHit& hit);
    std::optional<CastHit> Nearest() const { return empty() ? std::nullopt : std::optional(hits_[0]); }

    bool empty() const { return count_ == 0; }
    const CastHit* begin() const { return hits_.data(); }
    const CastHit* end() const { return hits_.data() + count_; }

private:
    std::array<CastHit, Capacity> hits_;
    int count_ = 0;
};

// Questions about the live colliders as they stand now. None allocates.
namespace Physics {

// A ray misses a collider that it starts inside. The direction may have any length but zero.
CastHits CastRay(Vec2 origin, Vec2 direction, float length, LayerMask mask);
// These two do not travel: they meet what they overlap, at a point that lies in both shapes.
CastHits CastBox(Vec2 center, Vec2 size, float degrees, LayerMask mask);
CastHits CastCircle(Vec2 center, float radius, LayerMask mask);

}  // namespace Physics
}  // namespace gm

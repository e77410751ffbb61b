/*
 * Vector, smoothing and affine helpers that give a defined result in degenerate cases such as a
 * zero vector, no time passed or a flattened transform.
 */
#include "engine/base/Math.h"

namespace gm {

Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

float MoveTowards(float from, float to, float maxStep) {
    // The last step lands exactly on the target: with steps of 3, 2 goes to 5, 8 and then 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// Solves a critically damped spring exactly for the step, so for a still target the frame rate
// hardly matters. The caller keeps velocity between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    const float stiffness = 2 / glm::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * (from - to)) * deltaTime;
    const float next = to + (from - to + drift) * decay;
    // Positive when next lies beyond the target: from 0 to 10 with next at 10.2 gives 10 * 0.2, so
    // it snaps to 10 and drops its speed.
    const bool overshoots = (to - from) * (next - to) > 0;
    velocity = overshoots ? 0 : (velocity - stiffness * drift) * decay;
    return overshoots ? to : next;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(from.x, to.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(from.y, to.y, velocity.y, smoothTime, deltaTime)};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    // Adding the absolute axes covers any turn: a 4 by 2 rectangle at 90 degrees gives half sizes
    // 1 and 2.
    const Vec2 half = (glm::abs(x * rect.Size().x) + glm::abs(y * rect.Size().y)) * 0.5f;
    return {center - half, center + half};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    // A zero scale flattens the plane and has no inverse; this avoids dividing by zero.
    if (determinant == 0) return Of(-origin);
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The axes are inverted first because the origin is carried through them.
    inverse.origin = -inverse.Turn(origin);
    return inverse;
}

}  // namespace gm

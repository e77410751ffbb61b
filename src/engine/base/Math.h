#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace gm {

using Vec2 = glm::vec2;

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

// The point a share of the way from one value to another. The share is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float share) {
    return from + (to - from) * share;
}

// The unit vector along v, or zero when v is too short to have a direction.
Vec2 Normalized(Vec2 v);
// Angles are degrees, counter-clockwise from +x.
Vec2 Direction(float degrees);
float AngleOf(Vec2 v);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
// Critically damped approach, which takes about smoothTime seconds and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float deltaTime);

struct Rect {
    Vec2 min{}, max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    Rect Grown(Vec2 by) const { return {min - by, max + by}; }
    bool operator==(const Rect&) const = default;
};

// A placement in the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), *this * inner.origin}; }
    Vec2 Turn(Vec2 offset) const { return x * offset.x + y * offset.y; }
    Rect Bounds(const Rect& rect) const;
    // A placement that collapses the plane has no inverse, and gives a plain shift back.
    Affine Inverse() const;
};

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float share) {
    return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
}

}  // namespace gm

/*
 * Answers ray, box and circle casts by testing the live colliders on the wanted layers, using
 * Box2D for its geometry alone, with no physics world. Boxes and circles are both described as a
 * core box with a rounding radius, so one distance test serves all overlaps. The hits go into a
 * CastHits, which keeps the nearest ones in order and drops the rest when it is full.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/data/Parse.h"

namespace gm {
namespace {

using Shape = Collider::Shape;

// Shapes this close to each other touch.
constexpr float Tolerance = 1e-3f;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

b2Transform PlacementOf(const Shape& shape) { return {ToBox2D(shape.center), b2Rot(Radians(shape.degrees))}; }

// The box without the radius. Box2D gives its polygons a thin skin, which only a simulation needs.
b2PolygonShape CoreOf(const Shape& shape) {
    b2PolygonShape box;
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y);
    box.m_radius = 0;
    return box;
}

// How far apart two shapes are, and the point of the second that is nearest to the first.
struct Gap {
    float distance;
    Vec2 point;
};

Gap GapBetween(const Shape& from, const Shape& to) {
    const b2PolygonShape fromCore = CoreOf(from), toCore = CoreOf(to);
    // Only the cores are measured here; the radii are taken off below. Circles of radius 1 and 2
    // with centres 5 apart have a gap of 5 - 1 - 2 = 2, and an overlap counts as 0.
    b2DistanceInput input{.transformA = PlacementOf(from), .transformB = PlacementOf(to), .useRadii = false};
    input.proxyA.Set(&fromCore, 0);
    input.proxyB.Set(&toCore, 0);
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return {glm::max(output.distance - from.radius - to.radius, 0.f),
            MoveTowards(Vec2{output.pointB.x, output.pointB.y}, Vec2{output.pointA.x, output.pointA.y}, to.radius)};
}

std::optional<float> ShareOfRay(const b2RayCastInput& ray, const Shape& shape) {
    b2CircleShape circle;
    circle.m_radius = shape.radius;
    b2RayCastOutput output{};
    // In Box2D a ray that starts inside a shape does not meet it.
    const bool met = shape.radius > 0 ? circle.RayCast(&output, ray, PlacementOf(shape), 0)
                                      : CoreOf(shape).RayCast(&output, ray, PlacementOf(shape), 0);
    return met ? std::optional(output.fraction) : std::nullopt;
}

CastHits Overlaps(const Shape& probe, LayerMask mask) {
    CastHits hits;
    for (Collider* collider : Collider::All()) {
        if (!mask.Has(collider->node->layer)) continue;
        const Shape shape = collider->WorldShape();
        const Gap gap = GapBetween(probe, shape);
        // Negated so that a distance that is not a number is skipped too.
        if (!(gap.distance <= Tolerance)) continue;
        // The side that faces the centre is where a blow seems to land, if the probe reaches it.
        const Gap facing = GapBetween({.center = probe.center}, shape);
        const bool reached = GapBetween({.center = facing.point}, probe).distance <= Tolerance;
        // Sorted by the distance from the probe's centre, as the gap is near zero for everything
        // that got this far.
        hits.Add({collider, reached ? facing.point : gap.point, facing.distance});
    }
    return hits;
}

}  // namespace

bool Parse(std::string_view text, LayerMask& mask) {
    // An empty text is a valid mask with no layers, while a number that gives no bit is refused.
    mask = {};
    for (const std::string_view item : SplitList(text)) {
        int layer = 0;
        if (!Parse(item, layer) || LayerMask::Of(layer).bits == 0) return false;
        mask = mask | LayerMask::Of(layer);
    }
    return true;
}

void CastHits::Add(const CastHit& hit) {
    // Equal distances keep the order in which they were added. With 1 and 3 stored, a 2 goes to
    // place 1.
    const auto place = std::ranges::upper_bound(begin(), end(), hit.distance, {}, &CastHit::distance) - begin();
    if (place == Capacity) return;
    // The count grows first to make room for the shift; when full it stays, and the farthest hit
    // falls off the end.
    count_ = std::min(count_ + 1, Capacity);
    std::shift_right(hits_.begin() + place, hits_.begin() + count_, 1);
    hits_[place] = hit;
}

CastHits Physics::CastRay(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const Vec2 span = Normalized(direction) * length;
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + span), 1};
    CastHits hits;
    for (Collider* collider : Collider::All()) {
        if (!mask.Has(collider->node->layer)) continue;
        // The share runs from 0 to 1 along the ray: 0.25 of a length of 10 is a hit at 2.5.
        if (const auto share = ShareOfRay(ray, collider->WorldShape()))
            hits.Add({collider, origin + span * *share, length * *share});
    }
    return hits;
}

CastHits Physics::CastBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    return Overlaps({.center = center, .halfSize = glm::abs(size) * 0.5f, .degrees = degrees}, mask);
}

CastHits Physics::CastCircle(Vec2 center, float radius, LayerMask mask) {
    return Overlaps({.center = center, .radius = radius}, mask);
}

}  // namespace gm

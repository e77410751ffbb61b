/*
 * Keeps the list of enabled colliders that casts walk through, and works out a collider's shape in
 * the world from its node's transform whenever it is asked.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Fields.h"

namespace gm {
namespace {

std::vector<Collider*> live;

// The lengths of the transformed axes give the scale without the rotation.
Vec2 Stretch(const Affine& toWorld) { return {glm::length(toWorld.x), glm::length(toWorld.y)}; }

}  // namespace

std::span<Collider* const> Collider::All() { return live; }

void Collider::Describe(Fields& f) { f("offset", offset); }

void Collider::Enabled() { live.push_back(this); }

void Collider::Disabled() { std::erase(live, this); }

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("box", size);
}

Collider::Shape BoxCollider::WorldShape() const {
    const Affine toWorld = node->LocalToWorld();
    return {.center = toWorld * offset,
            .halfSize = glm::abs(size) * Stretch(toWorld) * 0.5f,
            .degrees = AngleOf(toWorld.x)};
}

void CircleCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("radius", radius);
}

Collider::Shape CircleCollider::WorldShape() const {
    const Affine toWorld = node->LocalToWorld();
    const Vec2 stretch = Stretch(toWorld);
    // The shape has a single radius, so the larger stretch counts: 0.5 under a scale of {2, 3}
    // gives 1.5.
    return {.center = toWorld * offset, .radius = radius * glm::max(stretch.x, stretch.y)};
}

GM_COMPONENT(BoxCollider);
GM_COMPONENT(CircleCollider);

}  // namespace gm

#pragma once

#include "engine/scene/Component.h"

namespace gm {

// A shape that casts can meet, on its node's layer. It moves, turns and scales with the node, and pushes nothing.
class Collider : public Component {
public:
    // A turned box in the world, rounded by the radius: a circle is such a box with no size.
    struct Shape {
        Vec2 center{0, 0}, halfSize{0, 0};
        float degrees = 0, radius = 0;
    };

    Vec2 offset{0, 0};

    // The live colliders, in the order they were enabled.
    static std::span<Collider* const> All();

    void Describe(Fields& f) override;
    virtual Shape WorldShape() const = 0;

private:
    void Enabled() override;
    void Disabled() override;
};

// Its size is written "box" in templates, as "size" belongs to the node.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    void Describe(Fields& f) override;
    Shape WorldShape() const override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& f) override;
    Shape WorldShape() const override;
};

}  // namespace gm

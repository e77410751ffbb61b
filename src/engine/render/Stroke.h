#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Paint.h"

namespace gm {

// Something drawn from one point to another. Each end is a point in the node's space, or follows another node.
class Stroke : public Drawable {
public:
    Color color{};
    Material material = Material::Normal;
    float width = 4;

    void Describe(Fields& f) override;

    // Either way, the ends no longer follow nodes.
    void SetPoints(Vec2 from, Vec2 to);
    void SetWorldPoints(Vec2 from, Vec2 to);

    // In the node's space.
    Vec2 From() const { return startPoint_ ? Local(startPoint_->WorldPosition()) : from_; }
    Vec2 To() const { return endPoint_ ? Local(endPoint_->WorldPosition()) : to_; }

protected:
    Vec2 Local(Vec2 world) const { return node->LocalToWorld().Inverse() * world; }

private:
    Vec2 from_{0, 0}, to_{0, 0};
    Ref<Node> startPoint_, endPoint_;
};

}  // namespace gm

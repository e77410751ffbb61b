#pragma once

#include "engine/scene/Component.h"

namespace gm {

// Looks straight at the world from its node. With no camera the world is seen in canvas units.
class Camera : public Component {
public:
    // Half the height of the view, in world units.
    float orthographicSize = 100;
    Color clearColor{0, 0, 0};

    // The live camera that was enabled last, or null.
    static Camera* Main();

    void Describe(Fields& f) override;

    // The part of the world that is on screen.
    Rect View() const;
    Affine WorldToCanvas() const;
    // Screen points are Screen's pixels.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace gm

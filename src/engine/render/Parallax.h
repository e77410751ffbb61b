#pragma once

#include "engine/scene/Component.h"

namespace gm {

// Makes a layer of scenery look distant: it shares part of the main camera's movement and zoom.
class Parallax : public Component {
public:
    // From 0, which stays in the world like anything else, to 1, which stays on the screen like the sky.
    float follow = 0;
    // The camera's half height at which the layer has the scale it was given.
    float restSize = 100;

    void Describe(Fields& f) override;

private:
    void Created() override;
    void LateUpdate() override;

    Vec2 home_{0, 0}, restScale_{1, 1};
};

}  // namespace gm

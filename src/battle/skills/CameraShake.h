#pragma once

#include "engine/scene/Component.h"

namespace gm {

// Jolts its node, which hangs below the camera's rig so that the framing is never disturbed.
class CameraShake : public Component {
public:
    void Describe(Fields& f) override;

    // Each replaces a running shake.
    void Shake();
    void ShakeShort();

private:
    void Enabled() override { originalPos = node->position; }
    void Update() override;

    // In world units and in degrees alike.
    float maxShakeAmount = 0.7f, shakeAmount = 0;
    float shakeDuration = 0;
    Vec2 originalPos{0, 0};
};

}  // namespace gm

/*
 * Shakes by taking a new offset and turn around the resting place each frame, until the time set
 * by Shake or ShakeShort runs out.
 */
#include "battle/skills/CameraShake.h"

#include "engine/data/Fields.h"
#include "engine/render/Decoration.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

constexpr float NormalSeconds = 0.3f, ShortSeconds = 0.15f, FadePerSecond = 2;

}  // namespace

void CameraShake::Describe(Fields& f) { f("maxShakeAmount", maxShakeAmount); }

void CameraShake::Shake() {
    shakeDuration = NormalSeconds;
    shakeAmount = maxShakeAmount;
}

void CameraShake::ShakeShort() {
    shakeDuration = ShortSeconds;
    // Half the strength for half the time: from the default 0.7 this fades from 0.35 to about
    // 0.05, where a normal shake fades from 0.7 to about 0.1.
    shakeAmount = maxShakeAmount * 0.5f;
}

void CameraShake::Update() {
    if (Time::Scale() == 0) return;
    if (shakeDuration <= 0) {
        shakeDuration = 0;
        node->position = originalPos;
        node->rotation = 0;
        return;
    }
    node->position = originalPos + decoration.InsideUnitSphere() * shakeAmount;
    node->rotation = decoration.Value() * shakeAmount;
    shakeDuration -= Time::Delta();
    shakeAmount -= FadePerSecond * Time::Delta();
}

GM_COMPONENT(CameraShake);

}  // namespace gm

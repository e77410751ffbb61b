/*
 * Moves and scales the node after the main camera each late update, starting from the position and
 * scale kept at creation, so nothing builds up from frame to frame.
 */
#include "engine/render/Parallax.h"

#include "engine/data/Fields.h"
#include "engine/render/Camera.h"

namespace gm {

void Parallax::Describe(Fields& f) {
    f("follow", follow);
    f("restSize", restSize);
    if (restSize <= 0) f.Fail("restSize must be above zero");
}

void Parallax::Created() {
    home_ = node->position;
    restScale_ = node->scale;
}

void Parallax::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Affine toParent = node->Parent() ? node->Parent()->LocalToWorld().Inverse() : Affine{};
    const Vec2 eye = toParent * camera->node->WorldPosition();
    // With follow 0.5, restSize 100 and a half height of 200, zoom is 1.5; a home of 10 and an eye
    // at 40 then give 40 + (10 - 20) * 1.5 = 25.
    const float zoom = Lerp(1.f, camera->orthographicSize / restSize, follow);
    // Zooming about the eye keeps whatever is in the middle of the screen there.
    node->position = eye + (home_ - eye * (1 - follow)) * zoom;
    node->scale = restScale_ * zoom;
}

GM_COMPONENT(Parallax);

}  // namespace gm

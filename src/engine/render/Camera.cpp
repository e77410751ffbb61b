/*
 * Converts points between the world, the canvas and screen pixels. Enabling and disabling maintain
 * the list whose last entry is the main camera, and the conversions all derive from WorldToCanvas.
 */
#include "engine/render/Camera.h"

#include "engine/data/Fields.h"
#include "engine/scene/Screen.h"

namespace gm {
namespace {

std::vector<Camera*> live;

}  // namespace

Camera* Camera::Main() { return live.empty() ? nullptr : live.back(); }

void Camera::Describe(Fields& f) {
    f("orthographicSize", orthographicSize);
    f("clearColor", clearColor);
}

Rect Camera::View() const {
    const Vec2 half = Screen::CanvasSize() / 2.f;
    return WorldToCanvas().Inverse().Bounds({-half, half});
}

Affine Camera::WorldToCanvas() const {
    const Affine placed = node->LocalToWorld();
    // Only the node's position and angle are used, not its scale. On a canvas 800 high, a size of
    // 100 would give 0.25 world units per canvas unit.
    return Affine::Of(placed.origin, AngleOf(placed.x), Vec2(2 * orthographicSize / Screen::CanvasHeight)).Inverse();
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return Screen::CanvasToPixels() * WorldToCanvas() * world; }

Vec2 Camera::ScreenToWorld(Vec2 pixel) const { return (Screen::CanvasToPixels() * WorldToCanvas()).Inverse() * pixel; }

void Camera::Enabled() { live.push_back(this); }

void Camera::Disabled() { std::erase(live, this); }

GM_COMPONENT(Camera);

}  // namespace gm

#include "battle/fighters/FighterMoveController2D.h"

#include "battle/fighters/MapInfo.h"
#include "battle/skills/CameraFxHandle.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

constexpr float ContactDistance = 2;
constexpr float TeleportDistance = 20;

// Only the edge ahead counts, and a fighter who is already beyond it is brought back onto it.
float ClampStep(float step, float from, float low, float high) {
    if (step > 0) return std::min(step, high - from);
    return step < 0 ? std::max(step, low - from) : 0;
}

}  // namespace

void FighterMoveController2D::Describe(Fields& f) {
    f("EnemyMask", EnemyMask);
    f("colliderSize", colliderSize);
}

void FighterMoveController2D::Created() {
    mapInfo = MapInfo::Find();
    bodyBoxCollider = node->Find("BODY")->Get<BoxCollider>();
}

void FighterMoveController2D::Update() {
    const Rect map = MapBounds();
    const Vec2 lowGap = node->position - colliderSize * 0.5f - map.min;
    const Vec2 highGap = map.max - (node->position + colliderSize * 0.5f);
    wasGrounded_ = contacts_.below;
    contacts_ = {.right = highGap.x < ContactDistance,
                 .left = lowGap.x < ContactDistance,
                 .above = highGap.y < ContactDistance,
                 .below = lowGap.y < ContactDistance};
}

void FighterMoveController2D::move(Vec2 deltaMovement) { Apply(Clamped(deltaMovement)); }

void FighterMoveController2D::moveATK(Vec2 deltaMovement) { Apply(ShortOfOpponent(Clamped(deltaMovement))); }

void FighterMoveController2D::PlaceAt(Vec2 position) {
    const Rect room = MapBounds().Grown(-HalfBody());
    node->position = glm::clamp(position, room.min, room.max);
}

// Where the opponent stands has no say: landing in the ground is left to `PlaceAt`, which stands the fighter on it.
Vec2 FighterMoveController2D::CalDashPosition(Vec2 /*opPos*/) const {
    const float x = Random::Range(-1.f, 1.f);
    const float y = Random::Range(-1.f, 1.f);
    return Normalized({x, y}) * TeleportDistance;
}

Rect FighterMoveController2D::MapBounds() const {
    return Rect{{mapInfo->left, mapInfo->ground}, {mapInfo->right, mapInfo->sky}}.Grown({-mapInfo->wallInset, 0});
}

// The view reaches past the walls, where a thrown fighter would bounce back and forth on the spot.
Rect FighterMoveController2D::FightSpace() const {
    const CameraFxHandle& camera = CameraFxHandle::I();
    if (camera.skipUseFightSpace) return MapBounds();
    return MapBounds().Intersection({{camera.left(), mapInfo->ground}, {camera.right(), camera.top()}});
}

Vec2 FighterMoveController2D::Clamped(Vec2 delta) const {
    const Rect room = FightSpace().Grown(-HalfBody());
    const Vec2 from = node->position;
    return {ClampStep(delta.x, from.x, room.min.x, room.max.x), ClampStep(delta.y, from.y, room.min.y, room.max.y)};
}

Vec2 FighterMoveController2D::ShortOfOpponent(Vec2 delta) const {
    if (delta == Vec2(0)) return delta;
    const float length = glm::length(delta), halfWidth = HalfBody().x;
    const auto hit = Physics::CastRay(node->position, delta, length + halfWidth, EnemyMask).Nearest();
    return hit ? delta * std::max(hit->distance - halfWidth, 0.f) / length : delta;
}

void FighterMoveController2D::Apply(Vec2 delta) {
    node->position += delta;
    if (Time::Delta() > 0) velocity = delta / Time::Delta();
}

GM_COMPONENT(FighterMoveController2D);

}  // namespace gm

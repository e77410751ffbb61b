/*
 * Steers the battle camera. SetP binds the fighters; ShowP1, ShowP2 and ResetShow choose whom to
 * frame, as plain state that Update reads. Once loading is hidden, Update eases the size and the
 * position towards their targets, and publishes the view's edges last, so that they match where
 * the rig now stands. FollowCamera reads the rig's position to shift the background.
 */
#include "battle/skills/CameraFxHandle.h"

#include "battle/fighters/InGameManager.h"
#include "battle/fighters/MapInfo.h"
#include "battle/skills/CameraShake.h"
#include "core/match/Selection.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

// How far inside the view the first fighter stays when the second is out of it.
constexpr Vec2 EdgeMargin{5, 20};
// How far the view may reach past the map.
constexpr float MapSlack = 20;
constexpr float TutorialZoomOut = 1.2f;

}  // namespace

void CameraFxHandle::Describe(Fields& f) {
    f("orthographicSizeStart", orthographicSizeStart);
    f("orthographicSizeMin", orthographicSizeMin);
    f("orthographicSizeMax", orthographicSizeMax);
    f("smoothChangeSize", smoothChangeSize);
    f("smoothShowP1", smoothShowP1);
    f("smoothMove", smoothMove);
    f("smoothMoveP1", smoothMoveP1);
    f("minCamWidth", minCamWidth);
    f("mainCamera", mainCamera);
}

void CameraFxHandle::SetP(Node& p1, Node& p2) {
    mapInfo = MapInfo::Find();
    shake = node->GetInChildren<CameraShake>();
    playerP1 = &p1;
    npcP2 = &p2;
    ResetShow();
    if (TutorialState::isTutorial) orthographicSizeMin *= TutorialZoomOut;
    // Published at once, since Update returns early until loading is hidden and the edges would
    // stay at their defaults.
    PublishFightSpace();
}

void CameraFxHandle::ShowP1(float size) {
    // Stays in _zoomSize until another positive size or ResetShow replaces it.
    if (size > 0) _zoomSize = size;
    showOnlyP1 = true;
    showOnlyP2 = false;
}

void CameraFxHandle::ShowP2(float size) {
    if (size > 0) _zoomSize = size;
    showOnlyP1 = false;
    showOnlyP2 = true;
}

void CameraFxHandle::ResetShow() {
    showOnlyP1 = showOnlyP2 = false;
    _orthographicSizeMin = orthographicSizeMin;
    _orthographicSizeMax = orthographicSizeMax;
    _zoomSize = orthographicSizeStart;
}

// Moves the position alone: the size keeps easing, and the edges follow with the next Update. Both
// fighters must be bound.
void CameraFxHandle::Flash() { node->position = TargetPosition(FramedSubjects()); }

void CameraFxHandle::ShakeNormal() {
    if (shake) shake->Shake();
}

void CameraFxHandle::ShakeShort() {
    if (shake) shake->ShakeShort();
}

void CameraFxHandle::Update() {
    if (!playerP1 || !npcP2 || !InGameManager::I().hideLoading) return;
    const Subjects subjects = FramedSubjects();
    const Vec2 targetPosition = TargetPosition(subjects);
    float& size = mainCamera->orthographicSize;
    size = SmoothDamp(size, TargetSize(subjects), smoothOrthographic, showOnlyP1 ? smoothShowP1 : smoothChangeSize,
                      Time::Delta());
    node->position =
        SmoothDamp(node->position, targetPosition, _smoothVelo, showOnlyP1 ? smoothMoveP1 : smoothMove, Time::Delta());
    PublishFightSpace();
}

CameraFxHandle::Subjects CameraFxHandle::FramedSubjects() const {
    const Vec2 p1 = playerP1->position, p2 = npcP2->position;
    if (showOnlyP1) return {p1, p1};
    return {showOnlyP2 ? p2 : p1, p2};
}

float CameraFxHandle::TargetSize(Subjects subjects) const {
    const Vec2 apart = glm::abs(subjects.a - subjects.b);
    // A lone subject is zero apart from itself and so never gets the largest size. With 180 and an
    // aspect of 1.8, a gap of more than 100 in height is enough for it.
    if (apart.y > minCamWidth / Screen::Aspect() || apart.x > minCamWidth) return _orthographicSizeMax;
    return !InGameManager::I().isFighting || showOnlyP1 ? _zoomSize : _orthographicSizeMin;
}

Vec2 CameraFxHandle::TargetPosition(Subjects subjects) const {
    const auto [a, b] = subjects;
    const Vec2 half = HalfView();
    Vec2 target = (a + b) * 0.5f;
    for (const int axis : {0, 1}) {
        // While b is in view the midpoint holds. Otherwise a goes just inside the edge that faces
        // away from b. With a half width of 90, a at 0, b at 200 and the rig at 50, b is 150 away,
        // so the target is 85 and the left edge comes to -5.
        if (std::abs(b[axis] - node->position[axis]) <= half[axis]) continue;
        const float inward = half[axis] - EdgeMargin[axis];
        target[axis] = a[axis] > b[axis] ? a[axis] - inward : a[axis] + inward;
    }
    // With a half width of 90, a map from 0 to 400 keeps the target's x between 70 and 330.
    if (!mapInfo) return target;
    // On a map smaller than the view, the right and the top bound win.
    target = glm::max(target, Vec2(mapInfo->left, mapInfo->ground) - MapSlack + half);
    return glm::min(target, Vec2(mapInfo->right, mapInfo->sky) + MapSlack - half);
}

Vec2 CameraFxHandle::HalfView() const { return Vec2(Screen::Aspect(), 1) * mainCamera->orthographicSize; }

void CameraFxHandle::PublishFightSpace() { fightSpace_ = {node->position - HalfView(), node->position + HalfView()}; }

// A layer of the background that slides along with the rig.
class FollowCamera : public Component {
public:
    void Describe(Fields& f) override { f("ratio", ratio); }

private:
    // Set afresh from the rig and not added up, so no drift builds up. At a ratio of 0.5 the layer
    // moves half as far as the rig.
    void Update() override { node->position.x = CameraFxHandle::I().node->position.x * ratio; }

    float ratio = 0;
};

GM_COMPONENT(CameraFxHandle);
GM_COMPONENT(FollowCamera);

}  // namespace gm

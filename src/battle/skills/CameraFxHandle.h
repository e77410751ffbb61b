#pragma once

#include "engine/scene/Singleton.h"

namespace gm {

class Camera;
class CameraShake;
class MapInfo;

// The battle camera's rig. It keeps both fighters, or one of them, in view and within the map, and publishes the
// edges of what is seen: the fight space, which holds the fighters in.
class CameraFxHandle : public SingletonMono<CameraFxHandle> {
public:
    bool showOnlyP1 = false, showOnlyP2 = false;
    // The fighters are held by the map's edges instead.
    bool skipUseFightSpace = false;

    void Describe(Fields& f) override;

    // Binds the player's fighter and the opponent. The rig stands still until then.
    void SetP(Node& p1, Node& p2);
    // Frames one fighter alone. A size of 0 keeps the present zoom.
    void ShowP1(float size);
    void ShowP2(float size);
    // Back to framing both.
    void ResetShow();
    // Jumps to where the rig is heading.
    void Flash();
    void ShakeNormal();
    void ShakeShort();

    float top() const { return fightSpace_.max.y; }
    float bottom() const { return fightSpace_.min.y; }
    float right() const { return fightSpace_.max.x; }
    float left() const { return fightSpace_.min.x; }

private:
    // The two points to frame. The first always stays in view.
    struct Subjects {
        Vec2 a, b;
    };

    void Update() override;

    Subjects FramedSubjects() const;
    float TargetSize(Subjects subjects) const;
    Vec2 TargetPosition(Subjects subjects) const;
    Vec2 HalfView() const;
    void PublishFightSpace();

    float orthographicSizeStart = 0, orthographicSizeMin = 0, orthographicSizeMax = 0;
    float smoothChangeSize = 0, smoothShowP1 = 0, smoothMove = 0, smoothMoveP1 = 0;
    // Fighters farther apart than this, or than its share of the screen's height, are shown at the largest size.
    float minCamWidth = 180;

    Ref<Camera> mainCamera;
    Ref<CameraShake> shake;
    Ref<Node> playerP1, npcP2;
    Ref<MapInfo> mapInfo;
    float _orthographicSizeMin = 0, _orthographicSizeMax = 0, _zoomSize = 0;
    float smoothOrthographic = 0;
    Vec2 _smoothVelo{0, 0};
    Rect fightSpace_;
};

}  // namespace gm

#pragma once

#include "engine/physics/Physics.h"

namespace gm {

class MapInfo;

// Moves a fighter within the space that the camera shows, and knows which edges of the map it touches.
class FighterMoveController2D : public Component {
public:
    // The last move, in units a second.
    Vec2 velocity{0, 0};

    void Describe(Fields& f) override;

    // By that displacement, as far as the fight space allows.
    void move(Vec2 deltaMovement);
    // The same, but stopping short of the opponent's body.
    void moveATK(Vec2 deltaMovement);
    // At once, and as near as the map allows.
    void PlaceAt(Vec2 position);
    // A random offset of the teleport's length from the opponent, for a teleport to end at.
    Vec2 CalDashPosition(Vec2 opPos) const;

    // As found at the start of this frame.
    bool isGrounded() const { return contacts_.below; }
    bool wasGroundedLastFrame() const { return wasGrounded_; }
    bool becameGroundedThisFrame() const { return contacts_.below && !wasGrounded_; }
    bool hitWall() const { return contacts_.left || contacts_.right; }
    bool hitSky() const { return contacts_.above; }

private:
    struct Contacts {
        bool right = false, left = false, above = false, below = false;
    };

    void Created() override;
    void Update() override;
    Vec2 HalfBody() const { return bodyBoxCollider->size * 0.5f; }
    Rect MapBounds() const;
    Rect FightSpace() const;
    Vec2 Clamped(Vec2 delta) const;
    Vec2 ShortOfOpponent(Vec2 delta) const;
    void Apply(Vec2 delta);

    Ref<MapInfo> mapInfo;
    Ref<BoxCollider> bodyBoxCollider;
    LayerMask EnemyMask;
    Vec2 colliderSize{0, 0};
    Contacts contacts_;
    bool wasGrounded_ = false;
};

}  // namespace gm

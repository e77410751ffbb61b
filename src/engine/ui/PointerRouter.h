#pragma once

#include "engine/scene/Component.h"

namespace gm {

// A component that takes the touches which begin on its node, or on a blocking node inside it.
// Positions are in canvas units.
class PointerTarget : public Component {
public:
    bool BlocksPointer() const override { return true; }

    virtual void PointerDown(Vec2) {}
    virtual void PointerMoved(Vec2) {}
    // The touch is over. It is a tap if it ended on this target and was neither cancelled nor taken over.
    virtual void PointerUp(bool /*isTap*/) {}
    // Whether this target takes over a touch that began on a target inside it, and has moved this far.
    virtual bool TakesDrag(Vec2 /*offset*/) const { return false; }
};

// Hands each touch to the topmost target under it.
class PointerRouter {
public:
    // The topmost node at the point that blocks touches, or null.
    static Node* HitTest(Vec2 point);
    // The target that a touch at the point would go to, or null.
    static PointerTarget* TargetAt(Vec2 point);
    static void Dispatch();
};

}  // namespace gm

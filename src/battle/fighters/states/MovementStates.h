/*
 * Declares the standing state and the abstract flight state, whose subclasses supply the steering
 * while the base turns it into motion, animation and dust.
 */
#pragma once

#include "battle/fighters/states/BasicState.h"
#include "engine/base/Math.h"

namespace gm {

class IdleState : public BasicState {
public:
    explicit IdleState(BaseCharacter& parent) : BasicState(parent, StateID::IdleStateID) {}

    void EnterState() override;
    void ExcuseState() override;
};

// Flight in the direction that the fighter is steered.
class MoveState : public BasicState {
public:
    explicit MoveState(BaseCharacter& parent) : BasicState(parent, StateID::MoveStateID) {}

    void LoadData() override;
    void ExcuseState() override;

protected:
    // A unit vector, or zero.
    virtual Vec2 Steering() const = 0;

    // Persists between visits to the state, so a subclass may want to seed it on entry.
    Vec2 _velocity{0, 0};

private:
    void UpdateAnimation(Vec2 steering);
    void SpawmMoveForwardFX(bool mirrored);
    void SpawmMoveBackFX();
    bool MayRaiseDust() const;

    Vec2 moveSpeed{0, 0};
    // Seconds until dust may rise again, shared by forward and backward flight.
    float timeSpamFX = 0;
};

}  // namespace gm

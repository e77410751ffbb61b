#pragma once

#include "battle/fighters/states/BasicState.h"
#include "engine/base/Math.h"

namespace gm {

// A state that the fight is over for: the fighter sinks to the ground, and stays there.
class FallingState : public BasicState {
protected:
    explicit FallingState(BaseCharacter& parent) : BasicState(parent, StateID::NullStateID) {}

    void Fall(float gravity);

    Vec2 _velocity{0, 0};
};

class DeadState : public FallingState {
public:
    explicit DeadState(BaseCharacter& parent) : FallingState(parent) {}

    void EnterState() override;
    void ExcuseState() override;

private:
    void Land();
};

class WinState : public FallingState {
public:
    explicit WinState(BaseCharacter& parent) : FallingState(parent) {}

    void EnterState() override;
    void ExcuseState() override;
};

}  // namespace gm

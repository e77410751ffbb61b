#pragma once

#include "battle/fighters/states/BasicState.h"
#include "engine/base/Math.h"

namespace gm {

struct HitData;

// A reaction to a hit: the fighter is knocked back and stunned. A further hit of its kind re-enters it.
class HitState : public BasicState {
public:
    // The hit being suffered, which the fighter sets before it enters or re-enters.
    const HitData* hitData = nullptr;

    using BasicState::BasicState;

    void CheckNextState() override;

protected:
    void BeginKnockBack();
    bool IsKnockedBack() const;
    void SlideBack();

    Vec2 hitDirection{0, 0};
    float _runStateTime = 0;

private:
    float _hitSpeed = 0;
};

class HitNormalState : public HitState {
public:
    explicit HitNormalState(BaseCharacter& parent) : HitState(parent, StateID::HitNormalStateID) {}

    void EnterState() override;
    void ExcuseState() override;
    void ReloadState(const ReloadStateParam& reloadData) override;

private:
    void Flinch();
};

// The fighter flies off, bounces from the walls and the sky, and is open to a teleport attack until it lands.
class HitHardState : public HitState {
public:
    explicit HitHardState(BaseCharacter& parent) : HitState(parent, StateID::HitHardStateID) {}

    void EnterState() override;
    void ExcuseState() override;
    void ReloadState(const ReloadStateParam& reloadData) override;
    void ExitState() override;

private:
    void FlyOff();
    void Bounce();
};

}  // namespace gm

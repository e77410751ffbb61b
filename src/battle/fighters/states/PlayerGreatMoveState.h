#pragma once

#include "battle/fighters/states/SkillStates.h"

namespace gm {

class PlayerControl;

// The hero's ultimate or ultra, staged for the player: slow motion, a close-up and a cut-in in place of the HUD.
// Each tap on the screen pushes in a clash.
class PlayerGreatMoveState : public GreatMoveState {
public:
    PlayerGreatMoveState(PlayerControl& player, StateID id);

    void EnterState() override;
    void ExitState() override;

private:
    void Release() override;
    bool Pushes() override;
    void OnClashBegan() override;
    HitDataIndexName LosingHit() const override;

    void SetCinematic(bool on);
    void StartCoolDown();
    void Fire();

    const PlayerControl& player_;
};

}  // namespace gm

#pragma once

#include "battle/fighters/states/SkillStates.h"

namespace gm {

class PlayerControl;

// The hero's ultimate, staged for the player: slow motion, a close-up and a cut-in in place of the HUD.
// Each tap on the screen pushes in a clash.
class PlayerUltimateMoveState : public GreatMoveState {
public:
    explicit PlayerUltimateMoveState(PlayerControl& player, StateID id = StateID::UltimateMoveStateID);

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

// The ultra is staged as the ultimate; only its data and its button differ.
class PlayerUltraMoveState : public PlayerUltimateMoveState {
public:
    explicit PlayerUltraMoveState(PlayerControl& player) : PlayerUltimateMoveState(player, StateID::UlTraMoveStateID) {}
};

}  // namespace gm

#pragma once

#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/InputManager.h"

namespace gm {

// The hero, steered by the on-screen controls.
class PlayerControl : public BaseCharacter {
public:
    InputManager inputCtr;

    void InitFighter(std::vector<CharacterInfo> lvPowerInfo) override;
    bool IsPlayer() const override { return true; }
    // The opponent is told of every change.
    void ChangeState(BasicState& nextState) override;
    void OnGetHit(const HitData& hit, Vec2 position) override;
    Vec2 MoveSpeed() const override;
    // The colour of the hero's rank.
    Color GhostColor() const override;

private:
    void Update() override;
    void LoadLevelPower();
    void UpdateInputNote();
    int MaxHPAt(const CharacterInfo& level) const override;
    float MaxKIAt(const CharacterInfo& level) const override;
    std::optional<float> DamageOf(const HitData& hit, float share) const override;
    void OnDead() override;
};

}  // namespace gm

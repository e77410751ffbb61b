#pragma once

#include "battle/fighters/BaseCharacter.h"

namespace gm {

class AIControl;

// The opponent, steered by its AI.
class NpcControl : public BaseCharacter {
public:
    Ref<AIControl> aiControl;

    void InitFighter(std::vector<CharacterInfo> lvPowerInfo) override;
    void AlertAI(StateID id) override;
    void AlertUltimateMove() override;
    void StandBy() override;
    void OnStunned() override;
    void OnRecovered() override;
    Vec2 MoveSpeed() const override;
    // Exactly full: a landed blow can leave the KI above its maximum, which does not count.
    bool IsMaxKi() const { return KI() == MaxKI(); }
    // The opponent's skills fly straight at the player.
    Vec2 GetSkillDirection() const { return GetOpDirection(); }

private:
    void Update() override;
    int MaxHPAt(const CharacterInfo& level) const override;
    float MaxKIAt(const CharacterInfo& level) const override;
    std::optional<float> DamageOf(const HitData& hit, float share) const override;
    void OnDead() override;
    Routine KnockOut();
    // Unless a survival chain has another opponent to bring in.
    bool EndsTheBattle() const;
    void MakeFSM();

    // The player bought the power booster against this opponent.
    bool isBoosterPower = false;
};

}  // namespace gm

#pragma once

#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/InputManager.h"

namespace gm {

struct HeroDataRecord;

// The hero, steered by the on-screen controls.
class PlayerControl : public BaseCharacter {
public:
    // The level, counted from 0, at which a hero learns its ultra.
    static constexpr int UltraLevel = 9;

    InputManager inputCtr;

    // Of the hero who is chosen to fight.
    static const HeroDataRecord& Hero();
    static bool KnowsUltra();
    static Color RankColor();

    void Describe(Fields& f) override;
    void InitFighter(std::vector<CharacterInfo> lvPowerInfo) override;
    bool IsPlayer() const override { return true; }
    Color GhostColor() const override { return RankColor(); }
    // The opponent is told of every change.
    void ChangeState(BasicState& nextState) override;
    void OnGetHit(const HitData& hit, Vec2 position) override;
    Vec2 MoveSpeed() const override;

private:
    void Update() override;
    void LoadLevelPower();
    void MakeFSM();
    void UpdateInputNote();
    int MaxHPAt(const CharacterInfo& level) const override;
    float MaxKIAt(const CharacterInfo& level) const override;
    std::optional<float> DamageOf(const HitData& hit, float share) const override;
    void OnDead() override;

    // The hero sits out every frame.
    bool _isPause = false;
};

}  // namespace gm

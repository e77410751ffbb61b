#pragma once

#include "battle/fighters/states/BasicState.h"
#include "battle/fighters/states/Spawning.h"

namespace gm {

// The ki blast, thrown with each hand in turn.
class NormalMoveState : public BasicState {
public:
    explicit NormalMoveState(BaseCharacter& parent) : BasicState(parent, StateID::NormalMoveStateID) {}

    void LoadData() override;
    bool CanEnterState() const override;
    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override { isLeftHand = !isLeftHand; }
    // Throws the next blast without leaving the state.
    void ResetMove();

protected:
    bool IsOver() const { return _runStateTime > stateData->endTime; }
    // Where the blasts fly.
    virtual Vec2 SkillAim() const;

private:
    void Throw(std::string_view animation);

    const NormalMoveData* stateData = nullptr;
    float _runStateTime = 0;
    bool isLeftHand = false, isSpawnParticle = false, isSpawnProjectile = false;
};

// The ultimate or the ultra: the fighter gathers energy, launches a skill, and may have to push it through a clash.
class GreatMoveState : public BasicState {
public:
    // The ID says which of the two it is.
    using BasicState::BasicState;

    void LoadData() override;
    bool CanEnterState() const override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ReloadState(const ReloadStateParam& reloadData) override;
    void ExitState() override;

protected:
    // The gathering is over: step to the opponent if the move asks for it, and spawn the projectile.
    virtual void Release() = 0;
    // Asked in every frame of a clash.
    virtual bool Pushes() = 0;
    virtual void OnClashBegan() {}
    // What the fighter suffers when it loses a clash.
    virtual HitDataIndexName LosingHit() const { return HitDataIndexName::ULTIMATE_MOVE_LOSE; }
    // Where the move is aimed as it begins.
    virtual Vec2 SkillAim() const;

    bool IsUltra() const { return ID() == StateID::UlTraMoveStateID; }
    // An ultra's projectile may keep the orientation of its template.
    bool AimsProjectile() const;
    // Where the step before the launch ends.
    Vec2 FlashTarget() const;
    void SpawnProjectile(Vec2 aim);

    const SkillMoveData* stateData = nullptr;
    // Taken at entry, and fixed for the whole move.
    Vec2 atkDirection{0, 0};

private:
    using Instances = std::vector<Ref<Node>>;

    void SpawnEffects(TimeTable& table, std::span<const SpawnData> entries, Instances& held);
    void GiveBack(Instances& held);
    void LoseClash();

    float _runStateTime = 0;
    TimeTable prepareTable_, auraTable_;
    Instances prepareFxSpawn, auraFxSpawn;
    Ref<BaseSkill> superSkill;
    bool isSpawnProjectile = false;
    // A clash is on, and the move no longer ends by time.
    bool hitUltimateMove = false;
};

}  // namespace gm

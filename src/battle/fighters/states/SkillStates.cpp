/*
 * Drives the ki blast and the great moves by a clock that restarts with each move. As it passes
 * the times in the tuning data, effects and projectiles are spawned. GreatMoveState leaves the
 * launch and the pushing to its subclasses, while ReloadState takes the reports that begin a
 * clash, end the move or lose it. Instances that do not destroy themselves are held in two lists
 * and given back at the launch or on exit. LoadData must come first, since the other methods read
 * stateData.
 */
#include "battle/fighters/states/SkillStates.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/screens/InGameGUI.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/FighterEffectSpam.h"
#include "core/heroes/SoundData.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

constexpr int PreloadedBlasts = 5, PreloadedBlastEffects = 3;

}  // namespace

void NormalMoveState::LoadData() {
    stateData = &_parent.currentPowerData().normalMoveData;
    Preload(_parent, stateData->projectile, PreloadedBlasts);
    Preload(_parent, stateData->particleFx, PreloadedBlastEffects);
}

// Energy equal to the cost is enough: 20 against a cost of 20 enters and leaves 0.
bool NormalMoveState::CanEnterState() const { return _parent.KI() >= stateData->kiCost; }

void NormalMoveState::EnterState() { Throw(isLeftHand ? stateData->anim0 : stateData->anim1); }

void NormalMoveState::ResetMove() {
    // ExitState swaps the hand between visits. No exit happens here, so the swap is made before
    // the animation is chosen.
    isLeftHand = !isLeftHand;
    Throw(isLeftHand ? AnimationIndex::NORMAL_SKILL_0 : AnimationIndex::NORMAL_SKILL_1);
}

void NormalMoveState::Throw(std::string_view animation) {
    // The cost is taken without a check, so whoever repeats the blast has to ask CanEnterState
    // first.
    _parent.SetKI(_parent.KI() - stateData->kiCost);
    _parent.ForceFacingEnemy();
    _parent.PlaySound(SoundIndex::NORMAL_SKILL);
    _parent.PlayAnimation(animation);
    _runStateTime = 0;
    // Both flags must fall with the clock, or a repeated blast would play its animation and spawn
    // nothing.
    isSpawnParticle = isSpawnProjectile = false;
}

Vec2 NormalMoveState::SkillAim() const { return _parent.GetOpDirection(); }

void NormalMoveState::ExcuseState() {
    _runStateTime += Time::Delta();
    // The flag limits the effect to one per throw. With times of 0.1 and 0.2, a long frame from
    // 0.05 to 0.25 spawns effect and projectile together, the effect first.
    if (!isSpawnParticle && _runStateTime > stateData->particleFx.timeCreate) {
        isSpawnParticle = true;
        Spawn(_parent, stateData->particleFx, SkillAim());
    }
    if (!isSpawnProjectile && _runStateTime > stateData->projectile.timeCreate) {
        isSpawnProjectile = true;
        // The aim is read at the moment of the spawn, not at entry as in the great moves. Launch
        // accepts the null that Spawn may return.
        Launch(_parent, Spawn(_parent, stateData->projectile, SkillAim()));
    }
}

void GreatMoveState::LoadData() {
    const CharacterInfo& data = _parent.currentPowerData();
    stateData = &data.ultimateMoveData;
    if (IsUltra()) stateData = &data.ultraMoveData;
    Preload(_parent, stateData->prepareFx);
    Preload(_parent, stateData->auraFx);
    Preload(_parent, stateData->projectile);
}

bool GreatMoveState::CanEnterState() const { return _parent.KI() >= stateData->kiCost; }

void GreatMoveState::EnterState() {
    _parent.ForceFacingEnemy();
    _parent.SetKI(_parent.KI() - stateData->kiCost);
    _parent.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
    _parent.PlayAnimation(stateData->anim);
    atkDirection = SkillAim();
    _runStateTime = 0;
    isSpawnProjectile = hitUltimateMove = false;
    // The tables remember how many entries they have spawned; without the rewind a second use of
    // the move would skip them.
    prepareTable_.Rewind();
    auraTable_.Rewind();
}

void GreatMoveState::ExcuseState() {
    const bool isGathering = _runStateTime < stateData->chargeEnergyTime;
    // canBeDashAtk still holds the previous frame's value, so the opponent is alerted only on the
    // first gathering frame. ExitState clears it, which lets the next move alert again.
    if (isGathering && !_parent.canBeDashAtk) _parent._oppenent->AlertUltimateMove();
    _parent.canBeDashAtk = isGathering;

    SpawnEffects(prepareTable_, stateData->prepareFx, prepareFxSpawn);
    SpawnEffects(auraTable_, stateData->auraFx, auraFxSpawn);
    if (!isSpawnProjectile && _runStateTime > stateData->projectile.timeCreate) {
        isSpawnProjectile = true;
        Release();
    }
    // Pushes comes after the clash flag, so an override with side effects runs only in a clash,
    // though it runs even when superSkill is null.
    if (hitUltimateMove && Pushes() && superSkill) superSkill->OwnerPushSpeed(stateData->pushSpeed);
    // The clock advances last, so the first frame runs at zero. As the comparison is strict, a
    // projectile with timeCreate 0 is released in the second frame.
    _runStateTime += Time::Delta();
}

void GreatMoveState::CheckNextState() {
    if (!hitUltimateMove && _runStateTime > stateData->endTime) _parent.ChangeState(*_parent.idleState);
}

void GreatMoveState::ReloadState(const ReloadStateParam& reloadData) {
    const auto* report = dynamic_cast<const SuperSkillReloadParam*>(&reloadData);
    // Reports of another type give a null cast and are ignored.
    if (!report) return;
    // The order matters if several flags are set: a loss outranks the end of the skill, and both
    // outrank the start of a clash.
    if (report->isLosehitFight) {
        LoseClash();
    } else if (report->isEndSkill) {
        _parent.ChangeState(*_parent.idleState);
    } else if (report->isHitSuperSkill) {
        hitUltimateMove = true;
        OnClashBegan();
    }
}

void GreatMoveState::LoseClash() {
    InGameGUI::I().pushBtn->SetActive(false);
    if (const HitData* hit = _parent.RequireHitData(LosingHit())) {
        _parent.OnGetHit(*hit, {0, 0});
    } else {
        // Without hit data the move still has to end here, because the clash flag keeps
        // CheckNextState from ending it by time.
        _parent.ChangeState(*_parent.idleState);
    }
}

void GreatMoveState::ExitState() {
    _parent.canBeDashAtk = false;
    GiveBack(auraFxSpawn);
    GiveBack(prepareFxSpawn);
}

Vec2 GreatMoveState::SkillAim() const { return _parent.GetOpDirection(); }

bool GreatMoveState::AimsProjectile() const {
    // stateData shows only what both moves share, so the ultra's own flag is read from the full
    // record.
    return !IsUltra() || _parent.currentPowerData().ultraMoveData.rightProjectile;
}

Vec2 GreatMoveState::FlashTarget() const {
    // The step stops short of the opponent, on the fighter's side: with the opponent at x 10,
    // direction (1, 0) and a flashDelta of 2, it ends at x 8.
    return _parent._oppenent->Position() - _parent.GetOpDirection() * stateData->flashDelta;
}

void GreatMoveState::SpawnProjectile(Vec2 aim) {
    _parent.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    Node* instance = Spawn(_parent, stateData->projectile, AimsProjectile() ? std::optional(aim) : std::nullopt);
    // A lasting projectile joins the aura list, which is held until exit. The prepare list is
    // given back just below and would take the projectile with it.
    if (instance && !stateData->projectile.isAutoDestroy) auraFxSpawn.push_back(instance);
    superSkill = Launch(_parent, instance);
    GiveBack(prepareFxSpawn);
}

void GreatMoveState::SpawnEffects(TimeTable& table, std::span<const SpawnData> entries, Instances& held) {
    table.ForEachDue(entries, _runStateTime, [&](const SpawnData& entry) {
        Node* instance = Spawn(_parent, entry, atkDirection);
        if (instance && !entry.isAutoDestroy) held.push_back(instance);
    });
}

void GreatMoveState::GiveBack(Instances& held) {
    _parent.effectSpam->DespawnPrefabs(held);
    // ExitState gives both lists back again after the launch, so a list must be emptied or its
    // instances would be returned twice.
    held.clear();
}

}  // namespace gm

/*
 * Takes a blow from contact to lost HP. The attacker's hitOpponent looks up the record chosen by
 * SetHitDataIndex, shows the guarded or landed result on its own side, then passes the record to
 * the opponent's OnGetHit. There the defender blocks, counters or suffers it, and damage reaches
 * SetHP through OnGetDame. Records are passed on by address and stay in the fighter's own data.
 */
#include <algorithm>

#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/FighterAnimator.h"
#include "battle/fighters/InGameManager.h"
#include "battle/fighters/states/HitStates.h"
#include "battle/skills/CameraFxHandle.h"
#include "battle/skills/FighterEffectSpam.h"
#include "core/heroes/CharacterInfo.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

// How a fighter deals hits and takes them.
namespace gm {
namespace {

using enum StateID;

constexpr float GuardedShare = 0.1f;
// A spark shows this far beyond the point of contact, on the body rather than on the edge of its box.
constexpr float SparkDepth = 10;

}  // namespace

const HitData* BaseCharacter::GetHitData(HitDataIndexName index) const {
    const std::vector<HitData>& hits = currentPowerData().hitDataList;
    const auto found = std::ranges::find(hits, index, &HitData::index);
    return found == hits.end() ? nullptr : &*found;
}

const HitData* BaseCharacter::RequireHitData(HitDataIndexName index) const {
    const HitData* hit = GetHitData(index);
    if (!hit) Log::Error("{} has no hit record {}", node->name, NameOf(index));
    return hit;
}

void BaseCharacter::hitOpponent(Vec2 position) {
    // A combo beats the strong attack.
    if (stateID() == SuperMoveStateID && _oppenent->stateID() == AtkComboStateID) return;
    const HitData* hit = RequireHitData(currentHitDataIndex);
    if (!hit) return;

    if (_oppenent->stateID() == BlockStateID && !hit->canBreakBlock) {
        OnBlowGuarded();
    } else if (!_oppenent->Counters(*hit)) {
        OnBlowLanded(*hit, position);
    }
    // The push reloads the attacker's state even when the blow has been countered.
    if (currentHitDataIndex == HitDataIndexName::SUPER_ATK_PUSH) currentState->ReloadState({});
    // Comes last because it can change the opponent's state, which the checks above must read as
    // it was at contact.
    _oppenent->OnGetHit(*hit, position);
}

void BaseCharacter::OnBlowGuarded() {
    currentState->ReloadState(AtkReloadParam(false, true));
    if (stateID() != AtkComboStateID) return;
    effectSpam->SpawnBlockFX(_oppenent->Position());
    PlaySound(SoundIndex::HIT_3);
}

void BaseCharacter::OnBlowLanded(const HitData& hit, Vec2 position) {
    SpawnHitEffect(hit, position + SparkDepth * GetOpDirection());
    PlaySound(hit.hitSound);
    if (stateID() == AtkComboStateID) currentState->ReloadState(AtkReloadParam(true, false));
}

void BaseCharacter::OnGetHit(const HitData& hit, Vec2 position) {
    // A Broken hit skips both block and counter, and ends in the normal reaction, since only Hard
    // picks the other.
    const bool canBeStopped = hit.hitType != HitType::Broken;
    if (canBeStopped && stateID() == BlockStateID) {
        OnGetDame(hit, true);
        currentState->ReloadState({});
    } else if (canBeStopped && Counters(hit)) {
        Counter(hit, position);
    } else {
        Suffer(hit, hit.hitType == HitType::Hard ? *hitHardState : *hitNormalState);
    }
    if (hit.hitDirection != HitDirection::None) CameraFxHandle::I().ShakeShort();
}

bool BaseCharacter::Counters(const HitData& hit) const {
    return canCounterAtk && stateID() == CounterStateID && hit.canCounter;
}

void BaseCharacter::Counter(const HitData& hit, Vec2 position) {
    const HitData* answer = GetHitData(HitDataIndexName::COUNTER);
    // The answer goes straight to OnGetHit, so the record chosen for this fighter's next blow is
    // untouched. Without a COUNTER record the incoming hit is still cancelled, but nothing strikes
    // back.
    if (answer) _oppenent->OnGetHit(*answer, {0, 0});
    currentState->ReloadState({});
    if (answer && hit.hitType == HitType::Normal) SpawnHitEffect(*answer, position + GetOpDirection());
}

void BaseCharacter::Suffer(const HitData& hit, HitState& reaction) {
    OnGetDame(hit, false);
    animator->Flash();
    reaction.hitData = &hit;
    // A fighter already in this reaction restarts it without leaving the state. If the damage
    // above has led to OnDead, ChangeState does nothing and deadState stays.
    currentState == &reaction ? reaction.ReloadState({}) : ChangeState(reaction);
}

void BaseCharacter::OnGetDame(const HitData& hit, bool isHitBlock) {
    if (trainingMode || isIEDead || InGameManager::I().IsKnockOutPending()) return;
    // The cost is cut to a whole number and is at least one: 7.9 takes 7 HP and 0.4 takes 1. No
    // value at all takes nothing.
    if (const auto damage = DamageOf(hit, isHitBlock ? GuardedShare : 1))
        SetHP(_hp - static_cast<int>(std::max(*damage, 1.f)));
}

void BaseCharacter::SpawnHitEffect(const HitData& hit, Vec2 position) { effectSpam->SpawnPrefab(hit.hitFx, position); }

}  // namespace gm

/*
 * Carries out the close attacks: one step of the combo, the teleport and the rush. Each takes its
 * tuning from the current power level in LoadData, which must come before entry. A combo step and
 * a rush drive forward until moveTime or contact, and learn of contact through ReloadState. The
 * teleport vanishes for waitTime and then appears beside the opponent.
 */
#include "battle/fighters/states/MeleeStates.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/states/Friction.h"
#include "battle/skills/CameraFxHandle.h"
#include "battle/skills/FighterEffectSpam.h"
#include "core/heroes/SoundData.h"

namespace gm {
namespace {

const std::string& AnimationOfStep(const AtkStateData& data, int step) {
    // There are four names, so step must lie between 0 and 3.
    const std::string* names[] = {&data.animATK_0, &data.animATK_1, &data.animATK_2, &data.animATK_3};
    return *names[step];
}

// The blow that suits a fighter who has appeared at that offset from the opponent.
std::string_view TeleportBlow(Vec2 offset) {
    using namespace AnimationIndex;
    // The longer axis decides, and a tie counts as vertical. An offset of (3, 1) gives the back
    // blow, (1, -2) the upward one and (2, 2) the downward one.
    if (std::abs(offset.x) > std::abs(offset.y)) return offset.x > 0 ? TELEPORT_ATK_BACK : TELEPORT_ATK_FORWARD;
    return offset.y > 0 ? TELEPORT_ATK_DOWN : TELEPORT_ATK_UP;
}

}  // namespace

// Throws if the power level has no row for this step.
void AtkComboState::LoadData() { stateData = &_parent.currentPowerData().atkData.at(_comboIndex); }

void AtkComboState::EnterState() {
    _runStateTime = 0;
    _atkSpeed = stateData->spdMax;
    _atkDirection = _parent.GetAtkDirection();
    _isHitOP = _isHitBlock = false;
    _parent.PlayAnimation(AnimationOfStep(*stateData, _comboIndex));
    _parent.UpdateFacingEnemy();
    _parent.RunGhost();
    _parent.PlaySound(stateData->atkSound);
}

void AtkComboState::ExcuseState() {
    // A landed or guarded blow ends the advance at once, even with moveTime left.
    if (!_isHitOP && !_isHitBlock && _runStateTime < stateData->moveTime) {
        _parent.moveHandler->moveATK(_atkDirection * _atkSpeed * Time::Delta());
        // Friction is a fixed loss per second, unlike in Slowed: speed 10 with friction 20 falls
        // by 0.4 in a frame of 0.02 s, whatever the speed.
        _atkSpeed = _atkSpeed > 0 ? _atkSpeed - stateData->friction * Time::Delta() : 0;
    } else {
        _parent.StopGhost();
    }
    _runStateTime += Time::Delta();
}

void AtkComboState::ReloadState(const ReloadStateParam& reloadData) {
    // Reports of other kinds leave the outcome untouched.
    if (const auto* outcome = dynamic_cast<const AtkReloadParam*>(&reloadData)) {
        _isHitOP = outcome->isHitOP;
        _isHitBlock = outcome->isHitBlock;
    }
}

void AtkComboState::ExitState() {
    // The reward is paid on leaving, so a step earns it once however often its hit was reported.
    if (_isHitOP && _parent.KI() < _parent.MaxKI()) _parent.RecoveryKI();
    _parent.StopGhost();
}

void DashState::LoadData() { stateData = &_parent.currentPowerData().dashStateData; }

// EnterState subtracts the cost without testing it again, so entering past this check could take
// more KI than there is.
bool DashState::CanEnterState() const { return _parent.KI() >= stateData->kiCost; }

void DashState::EnterState() {
    _parent.PlayAnimation(AnimationIndex::TELEPORT);
    isAtk = false;
    _runStateTime = 0;
    _parent.PlaySound(SoundIndex::TELEPORT);
    _parent.effectSpam->SpawnTeleportFX();
    _parent.SetKI(_parent.KI() - stateData->kiCost);
}

void DashState::ExcuseState() {
    // isAtk keeps the fighter from being placed again in later frames.
    if (!isAtk && _runStateTime > stateData->waitTime) Reappear();
    _runStateTime += Time::Delta();
}

void DashState::Reappear() {
    // The position is read on reappearing, not at entry, so the teleport follows an opponent who
    // is still flying.
    const Vec2 target = _parent._oppenent->Position();
    const Vec2 offset = _parent.moveHandler->CalDashPosition(target);
    _parent.moveHandler->PlaceAt(target + offset);
    _parent.effectSpam->SpawnTeleportFX();
    // The facing depends on where the fighter now stands, so it comes after PlaceAt.
    _parent.UpdateFacingEnemy();
    _parent.PlayAnimation(TeleportBlow(offset));
    isAtk = true;
}

void SuperMoveState::LoadData() { stateData = &_parent.currentPowerData().superMoveData; }

void SuperMoveState::EnterState() {
    _runStateTime = 0;
    _pushSpeed = stateData->spdMax;
    _atkDirection = _parent.GetAtkDirection();
    _isHitOP = false;
    _parent.PlayAnimation(AnimationIndex::SUPER_ATK_DASH);
    _parent.RunGhost();
    _parent.PlaySound(stateData->pushSound);
    CameraFxHandle::I().ShakeShort();
}

void SuperMoveState::ExcuseState() {
    if (!_isHitOP && _runStateTime < stateData->moveTime) {
        _parent.moveHandler->moveATK(_atkDirection * _pushSpeed * Time::Delta());
        // Here friction takes a share of the speed: 10 with friction 2 loses 0.4 in a frame of
        // 0.02 s, and 5 loses 0.2.
        _pushSpeed = Slowed(_pushSpeed, stateData->friction);
    } else {
        _parent.StopGhost();
    }
    _runStateTime += Time::Delta();
}

void SuperMoveState::ReloadState(const ReloadStateParam&) {
    // The blow gets a clock of its own from the moment of contact, and _isHitOP stops the rush.
    _runStateTime = 0;
    _isHitOP = true;
    _parent.StopGhost();
    _parent.PlayAnimation(AnimationIndex::SUPER_ATK);
    _parent.PlaySound(stateData->atkSound);
}

// A rush can be cut short before its ghost trail has been stopped.
void SuperMoveState::ExitState() { _parent.StopGhost(); }

}  // namespace gm

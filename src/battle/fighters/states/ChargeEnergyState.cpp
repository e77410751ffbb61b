/*
 * Refills a fighter's KI, or raises its power level when KI is already full at entry. EnterState
 * chooses between a wind-up, a transformation and, at full KI on the top level, nothing at all.
 * The first two count down the same waitTime in ExcuseState, after which StartFlow opens the flow
 * and Flow adds KI frame by frame. Once full, isMaxKi stops the work until the state is left.
 */
#include "battle/fighters/states/ChargeEnergyState.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/FighterMoveController2D.h"
#include "battle/skills/CameraFxHandle.h"
#include "battle/skills/FighterEffectSpam.h"
#include "core/heroes/CharacterInfo.h"
#include "core/heroes/SoundData.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

constexpr float TransformationCost = 50;

}  // namespace

void ChargeEnergyState::EnterState() {
    isMaxKi = isActiveCharge = false;
    if (_parent.KI() < _parent.MaxKI()) {
        _parent.PlayAnimation(AnimationIndex::CHARGE);
        waitTime = _parent.currentPowerData().chargeEnergyData.waitTime;
    } else if (_parent.isMaxPowerLevel()) {
        isMaxKi = true;
        _parent.PlayAnimation(AnimationIndex::IDLE);
    } else {
        Transform();
    }
}

void ChargeEnergyState::Transform() {
    // Full KI of 100 drops to 50 here, so the flow has something to refill afterwards. The colour
    // and the time below are read after PowerUpLevel and belong to the new level.
    _parent.SetKI(_parent.KI() - TransformationCost);
    _parent.PowerUpLevel();
    _parent.effectSpam->ShowAuraTranform(true, _parent.currentPowerData().kiColor);
    _parent.PlayAnimation(AnimationIndex::TRANSFORM);
    _parent.PlaySound(SoundIndex::TRANSFORM);
    _parent.effectSpam->ActiveSuperAuraFX();
    waitTime = _parent.currentPowerData().chargeEnergyData.tranformTime;
}

void ChargeEnergyState::ExcuseState() {
    if (!isMaxKi && isActiveCharge) {
        Flow();
    } else if (!isMaxKi) {
        // The test precedes the countdown, so the flow opens in the frame after waitTime has
        // fallen below zero.
        if (waitTime < 0) StartFlow();
        waitTime -= Time::Delta();
    }
    _parent.UpdateFacingEnemy();
}

void ChargeEnergyState::StartFlow() {
    isActiveCharge = true;
    CameraFxHandle::I().ShakeNormal();
    _parent.PlayAnimation(AnimationIndex::CHARGE);
    _parent.effectSpam->ShowAuraTranform(false, {});
    _parent.effectSpam->ShowAura(true, _parent.moveHandler->isGrounded(), _parent.currentPowerData().kiColor);
}

void ChargeEnergyState::Flow() {
    if (_parent.KI() < _parent.MaxKI()) {
        const float rate = _parent.currentPowerData().chargeEnergyData.recoverySpd;
        // The rate is KI per second: 20 adds 0.4 in a frame of 0.02 s.
        if (MayGainKi()) _parent.SetKI(_parent.KI() + Time::Delta() * rate);
        return;
    }
    // Runs once per charge, because isMaxKi, set next, keeps Flow from being called again.
    OnFilled();
    isMaxKi = true;
    _parent.effectSpam->ShowAura(false, false, {});
    _parent.PlayAnimation(AnimationIndex::IDLE);
}

void ChargeEnergyState::ExitState() {
    // The state can be left during the transformation or the flow, so both auras are put out.
    _parent.effectSpam->ShowAuraTranform(false, {});
    _parent.effectSpam->ShowAura(false, false, {});
}

}  // namespace gm

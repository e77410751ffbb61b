/*
 * Plays out the light and the hard reaction to a hit. BeginKnockBack starts the clock and the
 * push, SlideBack moves the fighter until moveTime, and the stun lasts on until stunTime. A
 * further blow runs the same start again through ReloadState, so the stun counts from the latest
 * one: with 0.5 s of stun, a second blow at 0.4 s delays recovery to about 0.9 s.
 */
#include "battle/fighters/states/HitStates.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/FighterAnimator.h"
#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/states/Friction.h"
#include "core/heroes/HitData.h"

namespace gm {

void HitState::CheckNextState() {
    if (_runStateTime > hitData->stunTime) _parent.OnRecovered();
}

void HitState::BeginKnockBack() {
    // Fixed once per blow, so the opponent's later movement does not bend the flight.
    hitDirection = -_parent.GetOpDirection();
    _runStateTime = 0;
    _hitSpeed = hitData->pushForce;
}

bool HitState::IsKnockedBack() const { return _runStateTime < hitData->moveTime; }

void HitState::SlideBack() {
    _parent.moveHandler->move(hitDirection * _hitSpeed * Time::Delta());
    _hitSpeed = Slowed(_hitSpeed, hitData->friction);
}

void HitNormalState::EnterState() {
    Flinch();
    // Reported at entry but not on a reload, where the fighter is stunned already.
    _parent.OnStunned();
}

void HitNormalState::ReloadState(const ReloadStateParam&) { Flinch(); }

void HitNormalState::Flinch() {
    _parent.ForceFacingEnemy();
    // A flinch already under way plays on through a further blow.
    if (hitData->hitDirection == HitDirection::Vertical) _parent.PlayAnimation(AnimationIndex::HIT_NORMAL_0);
    if (hitData->hitDirection == HitDirection::Horizontal) _parent.PlayAnimation(AnimationIndex::HIT_NORMAL_1);
    BeginKnockBack();
}

void HitNormalState::ExcuseState() {
    if (IsKnockedBack()) SlideBack();
    _runStateTime += Time::Delta();
}

void HitHardState::EnterState() {
    // Set at entry and not in FlyOff, so a further hard hit after the landing does not reopen the
    // fighter to teleports.
    _parent.canBeDashAtk = true;
    FlyOff();
    _parent.OnStunned();
}

void HitHardState::ReloadState(const ReloadStateParam&) {
    FlyOff();
    _parent.UpdateFacingEnemy();
}

void HitHardState::FlyOff() {
    _parent.ForceFacingEnemy();
    _parent.PlayAnimation(AnimationIndex::HIT_HARD);
    _parent.RunGhost();
    BeginKnockBack();
}

void HitHardState::ExcuseState() {
    if (IsKnockedBack()) {
        // The direction has to be turned before SlideBack moves the fighter again.
        Bounce();
        SlideBack();
    } else {
        _parent.StopGhost();
    }
    _runStateTime += Time::Delta();
}

void HitHardState::Bounce() {
    const FighterMoveController2D& mover = *_parent.moveHandler;
    if (mover.hitWall()) hitDirection.x = -hitDirection.x;
    if (mover.hitSky()) hitDirection.y = -hitDirection.y;
    if (!mover.becameGroundedThisFrame()) return;
    hitDirection.x = 0;
    _parent.canBeDashAtk = false;
    _parent.SmashIntoGround();
}

void HitHardState::ExitState() {
    // The stun can end in mid-air, before Bounce has closed the opening.
    _parent.canBeDashAtk = false;
    _parent.StopGhost();
}

}  // namespace gm

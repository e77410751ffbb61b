/*
 * Runs a fighter's standing and steered flight. Each frame MoveState asks its subclass for a
 * steering vector, eases its velocity towards the matching speed, lets the move controller apply
 * the step, and takes back the velocity the controller reports, so whatever the controller changed
 * carries into the next frame. The steering, not the velocity, picks the animation and the dust.
 */
#include "battle/fighters/states/MovementStates.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/FighterMoveController2D.h"
#include "battle/skills/FighterEffectSpam.h"
#include "core/heroes/CharacterInfo.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

constexpr float smoothedMovementFactor = 20;
// Extra speed for a fighter that climbs or dives towards its opponent.
constexpr float ClosingSpeed = 50;
constexpr float ForwardDustInterval = 0.1f, BackDustInterval = 0.2f;

}  // namespace

void IdleState::EnterState() { _parent.PlayAnimation(_parent.currentPowerData().animIdle); }

void IdleState::ExcuseState() { _parent.UpdateFacingEnemy(); }

void MoveState::LoadData() { moveSpeed = _parent.MoveSpeed(); }

void MoveState::ExcuseState() {
    const Vec2 steering = Steering();
    // The product is positive only when both vertical parts share a sign. With the opponent above
    // (0.6) and steering up (1) it is 0.6, so the bonus applies; a level opponent gives 0 and no
    // bonus.
    const bool isClosing = _parent.GetOpDirection().y * steering.y > 0;
    const Vec2 target = steering * Vec2(moveSpeed.x, isClosing ? moveSpeed.y + ClosingSpeed : moveSpeed.y);
    // A frame of 0.02 s covers 0.4 of the gap. Beyond 0.05 s the factor would pass 1 and overshoot
    // the target, hence the clamp.
    _velocity = Lerp(_velocity, target, Clamp01(Time::Delta() * smoothedMovementFactor));

    FighterMoveController2D& mover = *_parent.moveHandler;
    mover.move(_velocity * Time::Delta());
    _velocity = mover.velocity;

    _parent.UpdateFacingEnemy();
    UpdateAnimation(steering);
    if (mover.becameGroundedThisFrame()) _parent.effectSpam->SpawnJumpFX();
    // Dust needs a timer strictly below zero, so the countdown also runs from exactly zero;
    // stopping there would block dust for good.
    if (timeSpamFX >= 0) timeSpamFX -= Time::Delta();
}

void MoveState::UpdateAnimation(Vec2 steering) {
    using namespace AnimationIndex;
    if (steering == Vec2(0)) return;
    if (std::abs(steering.y) > std::abs(steering.x)) {
        _parent.PlayAnimation(steering.y > 0 ? MOVE_UP : _parent.moveHandler->isGrounded() ? IDLE : MOVE_DOWN);
    } else if ((steering.x > 0) == _parent.isFacingRight) {
        _parent.PlayAnimation(MOVE_FORWARD);
        SpawmMoveForwardFX(steering.x < 0);
    } else {
        _parent.PlayAnimation(MOVE_BACK);
        SpawmMoveBackFX();
    }
}

void MoveState::SpawmMoveForwardFX(bool mirrored) {
    if (!MayRaiseDust()) return;
    _parent.effectSpam->SpawnMoveFX(mirrored);
    timeSpamFX = ForwardDustInterval;
}

void MoveState::SpawmMoveBackFX() {
    if (!MayRaiseDust()) return;
    _parent.effectSpam->SpawnSmokeFX();
    timeSpamFX = BackDustInterval;
}

bool MoveState::MayRaiseDust() const { return _parent.moveHandler->isGrounded() && timeSpamFX < 0; }

}  // namespace gm

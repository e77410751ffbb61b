/*
 * Brings both fighters to the ground once the fight is decided, and records its result. Fall
 * builds up speed frame by frame until the mover reports ground; the loser then smashes down and
 * signals the GUI, while the winner changes to the win pose.
 */
#include "battle/fighters/states/EndStates.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/FighterMoveController2D.h"
#include "battle/screens/InGameGUI.h"
#include "core/match/MatchState.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

constexpr float KnockOutThrow = 500, KnockOutFriction = 300, KnockOutGravity = 900;
constexpr float WinnerGravity = 500;

}  // namespace

void FallingState::Fall(float gravity) {
    FighterMoveController2D& mover = *_parent.moveHandler;
    if (mover.isGrounded()) return;
    _velocity.y -= gravity * Time::Delta();
    mover.move(_velocity * Time::Delta());
    // The next frame builds on what the mover made of this move, not on the speed that was asked
    // for.
    _velocity = mover.velocity;
}

void DeadState::EnterState() {
    // A fighter already on the ground gets no landing frame, so it must land here.
    if (_parent.moveHandler->isGrounded()) return Land();
    _parent.RunGhost();
    _parent.PlayAnimation(AnimationIndex::DEAD);
    _velocity.x = _parent.isFacingRight ? -KnockOutThrow : KnockOutThrow;
}

void DeadState::ExcuseState() {
    // Friction is taken per second, so the throw of 500 fades out after about 1.7 s if the fighter
    // is still in the air.
    _velocity.x = MoveTowards(_velocity.x, 0, KnockOutFriction * Time::Delta());
    Fall(KnockOutGravity);
    if (_parent.moveHandler->becameGroundedThisFrame()) Land();
}

void DeadState::Land() {
    _parent.StopGhost();
    _parent.SmashIntoGround();
    InGameGUI::I().startShowDeadOne = true;
}

void WinState::EnterState() {
    MatchState& match = MatchState::Current();
    match.isWin = _parent.IsPlayer();
    // HP is carried over from a player's win; after a defeat the stored value is left as it was.
    if (match.isWin) match.currentHP = _parent.HP();
    _parent.StopFacingEnemy();
    _parent.PlayAnimation(_parent.moveHandler->isGrounded() ? AnimationIndex::WIN : AnimationIndex::MOVE_DOWN);
}

void WinState::ExcuseState() {
    Fall(WinnerGravity);
    if (_parent.moveHandler->becameGroundedThisFrame()) _parent.PlayAnimation(AnimationIndex::WIN);
}

}  // namespace gm

/*
 * Stages the hero's ultimate and ultra on top of GreatMoveState, which keeps the clock and calls
 * the hooks defined here. Entry hides the HUD, zooms in and slows the fight. When the projectile
 * is due the base calls Release, which steps to the opponent if the move asks for it and ends in
 * Fire, where normal speed returns and the projectile is spawned. ExitState undoes the staging.
 */
#include "battle/fighters/states/PlayerUltimateMoveState.h"

#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/InGameManager.h"
#include "battle/fighters/InputNote.h"
#include "battle/screens/InGameGUI.h"
#include "battle/skills/CameraFxHandle.h"
#include "core/analytics/TrackingManager.h"
#include "core/match/Selection.h"
#include "engine/animation/Tween.h"

namespace gm {
namespace {

constexpr float SlowMotion = 0.3f;

}  // namespace

PlayerUltimateMoveState::PlayerUltimateMoveState(PlayerControl& player, StateID id)
    : GreatMoveState(player, id), player_(player) {}

void PlayerUltimateMoveState::EnterState() {
    GreatMoveState::EnterState();
    InGameGUI::I().OnHideUI();
    CameraFxHandle::I().ShowP1(stateData->zoomSize);
    SetCinematic(true);
    StartCoolDown();
}

void PlayerUltimateMoveState::ExitState() {
    InGameGUI::I().OnShowUI();
    InGameGUI::I().pushBtn->SetActive(false);
    CameraFxHandle::I().ResetShow();
    // This also covers a move cut short before Fire, which would otherwise leave the fight in slow
    // motion.
    SetCinematic(false);
    GreatMoveState::ExitState();
}

void PlayerUltimateMoveState::SetCinematic(bool on) {
    InGameManager::SetFightSpeed(on ? SlowMotion : 1);
    InGameManager::I().OnHightLightSkill(true, on);
    CameraFxHandle::I().skipUseFightSpace = on;
    _parent.isStrongSkill = on;
    InputManager::Vibrate();
}

void PlayerUltimateMoveState::StartCoolDown() {
    const CharacterInfo& data = _parent.currentPowerData();
    if (IsUltra()) {
        InputNote::I().coolDownUltra.Active(data.getCoolDownUltra(_parent.Level), true);
    } else {
        InputNote::I().coolDownZobri.Active(data.getCoolDownZobri(_parent.Level), true);
    }
}

void PlayerUltimateMoveState::Release() {
    if (!stateData->flash) return Fire();
    // Without a glide time the step is immediate, and a camera flash accompanies the jump.
    if (stateData->flashTime <= 0) {
        _parent.moveHandler->PlaceAt(FlashTarget());
        CameraFxHandle::I().Flash();
        return Fire();
    }
    // The ultra glides in slow motion.
    if (!IsUltra()) InGameManager::SetFightSpeed(1);
    // Fire waits for the glide: a flashTime of 0.2 delays the launch by that long. The target is
    // computed once, so an opponent who moves meanwhile is not followed. The base has already
    // marked the projectile as spawned, so Release is not called again during the glide.
    Tween::Move(&_parent, _parent.node, FlashTarget(), stateData->flashTime).With(Ease::InOutQuad).Then([this] {
        Fire();
    });
}

// An ultra's skill may slow the game and frame the hero again, so its close-up lasts until the move ends.
void PlayerUltimateMoveState::Fire() {
    InGameManager::SetFightSpeed(1);
    CameraFxHandle::I().ShakeShort();
    if (IsUltra()) {
        // The ultra aims from its spawn point at the opponent's present position: from (4, 5) to
        // (10, 2) the aim is (6, -3). The ultimate keeps the direction taken at entry.
        SpawnProjectile(_parent._oppenent->Position() - _parent.CalculatorSpawnPos(stateData->projectile.offset));
    } else {
        SpawnProjectile(atkDirection);
        CameraFxHandle::I().ResetShow();
    }
}

bool PlayerUltimateMoveState::Pushes() {
    // The base asks this only during a clash, so taps at other times are not tracked here.
    if (player_.inputCtr.screenTab) TrackingManager::I().TrackEvent("PUSH_BTN");
    return player_.inputCtr.screenTab;
}

void PlayerUltimateMoveState::OnClashBegan() {
    if (!TutorialState::isTutorial) InGameGUI::I().pushBtn->SetActive(true);
}

HitDataIndexName PlayerUltimateMoveState::LosingHit() const {
    return IsUltra() ? HitDataIndexName::ULTRA_MOVE : GreatMoveState::LosingHit();
}

}  // namespace gm

/*
 * Turns the on-screen controls into the hero's commands for one frame, held in public flags that
 * are narrowed in place. UpdateInput takes one of three paths: gated by the tutorial, filtered by
 * cooldowns and locks in a fight, or cleared. In the first two the raw read comes first, because
 * it overwrites the flags and the filters after it can only take commands away.
 */
#include "battle/fighters/InputManager.h"

#include "battle/fighters/InGameManager.h"
#include "battle/fighters/InputNote.h"
#include "battle/screens/TutorialScene.h"
#include "core/player/DataManager.h"
#include "engine/input/Controls.h"
#include "engine/scene/Time.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Platform.h"
#include "engine/text/Localization.h"

namespace gm {

using namespace BattleControl;

void InputManager::Vibrate() {
    if (DataManager::isVibrateOn()) Platform::I().Haptics().MediumImpact();
}

void InputManager::UpdateInput() {
    if (TutorialScene::isTutorial) {
        ReadInTutorial();
    } else if (InGameManager::I().IsFightingPhase()) {
        ReadInFight();
    } else {
        ForgetPresses();
    }
}

// A press of the frame in which the fight stopped would otherwise start a move of its own when a revived hero
// charges up again.
void InputManager::ForgetPresses() { attack = ki = zobri = ultra = teleport = blockPress = screenTab = false; }

// Normalizing gives a diagonal push of (1, 1) about 0.71 on each axis, so moving diagonally is no
// faster than moving straight.
void InputManager::ReadPad() {
    const Vec2 pad = Normalized({Controls::Axis(Horizontal), Controls::Axis(Vertical)});
    moveX = pad.x;
    moveY = pad.y;
}

void InputManager::ReadButtons() {
    attack = Controls::WasPressed(Attack);
    ki = Controls::WasPressed(Ki);
    zobri = Controls::WasPressed(Zobri);
    ultra = Controls::WasPressed(Ultra);
    teleport = Controls::WasPressed(Teleport);
    blockPress = Controls::WasPressed(Block);
    blockHold = Controls::IsHeld(Block);
    charge = Controls::IsHeld(Charge);
    screenTab = Controls::WasPressed(ScreenTab);
}

void InputManager::ReadInTutorial() {
    const TutorialScene& gates = TutorialScene::I();
    if (gates.objMoveJoystic.active) ReadPad();
    ReadButtons();
    attack &= gates.objATK.active;
    ki &= gates.objKi.active;
    zobri &= gates.objZobri.active;
    ultra &= gates.objUltra.active;
    teleport &= gates.objTeleport.active;
    blockPress &= gates.objBlock.active;
    blockHold &= gates.objBlock.active;
    charge &= gates.objCharge.active;
}

// The two cooldowns advance only here, so they stand still in the tutorial and whenever the
// fighting phase is off. A press during a cooldown is dropped before RefuseLocked sees it, and so
// brings no notice.
void InputManager::ReadInFight() {
    InputNote& note = InputNote::I();
    note.coolDownZobri.OnUpdate(Time::Delta());
    note.coolDownUltra.OnUpdate(Time::Delta());
    ReadPad();
    ReadButtons();
    zobri &= !note.coolDownZobri.Enable();
    ultra &= !note.coolDownUltra.Enable();
    if (ki || Controls::WasPressed(Charge) || (teleport && !note.lockFlash.Enable()) || screenTab) Vibrate();
    RefuseLocked();
}

// Takes back the commands whose buttons are locked, and tells the player why.
void InputManager::RefuseLocked() {
    InputNote& note = InputNote::I();
    // The missing level is noted before the flag is cleared, and the flag is cleared before the
    // energy check. A hero without the ultra who presses it therefore gets the level notice alone,
    // although lockUltra is on as well.
    const bool lacksLevel = ultra && !unlockUltra;
    ultra &= unlockUltra;

    bool lacksEnergy = false;
    const auto refuse = [&](bool& command, const LockInput& lock) {
        if (lock.Enable()) lacksEnergy |= std::exchange(command, false);
    };
    refuse(ki, note.lockKi);
    refuse(zobri, note.lockZobri);
    refuse(teleport, note.lockFlash);
    refuse(ultra, note.lockUltra);

    if (lacksEnergy) note.ShowNoti(Localization::Get("Battle.NotEnoughEnergy"));
    if (!lacksLevel) return;
    Vibrate();
    note.ShowNoti(Localization::Get("Battle.RequireLevel"));
}

}  // namespace gm

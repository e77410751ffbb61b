/*
 * Runs the guard and the counter stance. The guard strikes its pose and turns to the enemy at each
 * hit it takes. The counter steps forward on a fading speed until a caught blow calls ReloadState,
 * which restarts the clock and lets Answer release projectiles and effects as they fall due.
 */
#include "battle/fighters/states/DefenceStates.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/FighterMoveController2D.h"
#include "core/heroes/SoundData.h"
#include "engine/scene/Time.h"

namespace gm {

void BlockState::EnterState() {
    _parent.PlaySound(SoundIndex::JUMP);
    _parent.PlayAnimation(AnimationIndex::BLOCK);
}

void BlockState::ReloadState(const ReloadStateParam&) { _parent.ForceFacingEnemy(); }

void CounterState::LoadData() {
    stateData = &_parent.currentPowerData().counterStateData;
    Preload(_parent, stateData->particleFx);
    Preload(_parent, stateData->projectile);
}

void CounterState::EnterState() {
    // Stays up through the answer as well, until ExitState takes it down.
    _parent.canCounterAtk = true;
    _parent.PlayAnimation(AnimationIndex::COUNTER_PREPARE);
    _parent.RunGhost();
    _parent.PlaySound(SoundIndex::COUNTER);
    _runStateTime = 0;
    counterActive = false;
    // The tables serve each use of the state, so both start over at entry.
    projectiles_.Rewind();
    effects_.Rewind();
    _counterSpeed = stateData->spd;
    _counterDirection = _parent.GetAtkDirection();
}

void CounterState::ExcuseState() {
    if (counterActive) {
        Answer();
    } else if (_runStateTime < stateData->moveTime) {
        _parent.moveHandler->moveATK(_counterDirection * _counterSpeed * Time::Delta());
        // Friction here is the share of speed kept per frame: 10 with 0.9 becomes 9, then 8.1.
        _counterSpeed *= stateData->friction;
    } else {
        _parent.StopGhost();
    }
    _runStateTime += Time::Delta();
}

void CounterState::Answer() {
    const auto spawn = [this](const SpawnData& entry) { return Spawn(_parent, entry, _parent.GetAtkDirection()); };
    const auto fire = [&](const SpawnData& entry) { Launch(_parent, spawn(entry)); };
    projectiles_.ForEachDue(stateData->projectile, _runStateTime, fire);
    effects_.ForEachDue(stateData->particleFx, _runStateTime, spawn);
}

void CounterState::ReloadState(const ReloadStateParam&) {
    // The spawn times and counterTime count from the moment of the catch, not from the start of
    // the stance.
    _runStateTime = 0;
    counterActive = true;
    _parent.PlayAnimation(AnimationIndex::COUNTER);
    _parent.StopGhost();
    _parent.ForceFacingEnemy();
}

void CounterState::ExitState() {
    _parent.canCounterAtk = false;
    _parent.StopGhost();
}

}  // namespace gm

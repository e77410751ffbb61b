/*
 * Chooses the opponent's next task by percentage rolls against the rates of its AI level, and
 * turns that task into state changes. Idle thinking picks or pursues a task, move thinking closes
 * the distance, and the rest decide what follows a charge, a blow, a guard or a skill. The hero's
 * actions arrive as alerts, which can interrupt walking and charging. While a delayed change is
 * pending, isChangingState holds back the idle, move, charge, combo and dash thinking.
 */
#include "battle/fighters/ai/AIControl.h"

#include "battle/fighters/InGameManager.h"
#include "battle/fighters/ai/NpcStates.h"
#include "battle/fighters/states/MeleeStates.h"
#include "battle/fighters/states/SkillStates.h"
#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/Random.h"

namespace gm {
namespace {

using enum TaskIndex;

// Out of melee range the AI always charges below the first, and may charge below the second.
constexpr float EmptyKi = 30, LowKi = 100;
// How long the guard is kept up against each threat. The last is set anew by BlockStateThinking as
// long as a combo alert comes in.
constexpr float GuardAgainstBlast = 1.5f, GuardAgainstGreatMove = 3.5f, GuardAgainstCombo = 1, GuardProlonged = 0.4f;
constexpr float DelayAfterGuarded = 0.05f, DelayAfterMiss = 0.1f, DelayBeforeChase = 0.2f;
constexpr int RepeatBlastRate = 60, LongestVolley = 3;

int RollPercent() { return Random::Range(0, 10000) % 100; }

}  // namespace

void AIControl::InitData() {
    _parent = node->GetInParent<NpcControl>();
    // Points into the config table, which must therefore stay loaded while the AI runs.
    aiParam = &ConfigDataManager::configAI.value().records.at(MatchState::Current().GetEnemyAILevel());
    currentTask = None;
    normalMoveCount = 0;
}

// Rolls run from 0 to 99, so a rate of 0 never passes and a rate of 100 always does.
bool AIControl::WillActive(int rate) { return RollPercent() < rate; }

float AIControl::GetOpDistance() const { return glm::distance(_parent->Position(), _parent->_oppenent->Position()); }

bool AIControl::WillTeleport(int rate) const { return _parent->dashState->CanEnterState() && WillActive(rate); }

void AIControl::IdleStateThinking() {
    if (_parent->isTraining() || isChangingState || !InGameManager::I().isFighting) return;
    if (_parent->_oppenent->isDead()) {
        ForceExecuteState(*_parent->winState);
    } else {
        PursueTask();
    }
}

void AIControl::PursueTask() {
    switch (currentTask) {
        case None: return ChangeTask(GetNewTask());
        case WantToAtk: return Approach(aiParam->melee_range, *_parent->atkComboState[0]);
        case WantToStrongAtk: return Approach(aiParam->strong_atk_range, *_parent->superMoveState);
        case WantToCounter: return Approach(aiParam->melee_range, *_parent->counterState);
        case WantToNormalMove: return UseOrCharge(*_parent->normalMoveState);
        case WantToUltimateMove: return UseOrCharge(*_parent->ultimateMoveState);
        case WantToUltraMove: return UseOrCharge(*_parent->ultraMoveState);
        case WantToTransform:
        case WantToChargeEnergy: return ForceExecuteState(*_parent->chargeEnergyState);
    }
}

void AIControl::Approach(float range, BasicState& attack) {
    // In range the attack waits for action_delay; out of range the walk starts at once, and
    // MoveStateThinking carries the same task on.
    IsWithin(range) ? ExecuteState(attack, aiParam->action_delay) : ForceExecuteState(*_parent->moveState);
}

void AIControl::UseOrCharge(BasicState& skill) {
    ForceExecuteState(skill.CanEnterState() ? skill : *_parent->chargeEnergyState);
}

TaskIndex AIControl::GetNewTask() const {
    const bool canRise = !_parent->isMaxPowerLevel();
    // With full KI, a hero at the top power level makes the transformation certain; otherwise it
    // takes a roll.
    if (_parent->IsMaxKi() && canRise && (WillActive(aiParam->transorm_rate) || _parent->_oppenent->isMaxPowerLevel()))
        return WantToTransform;

    const bool isFar = GetOpDistance() > aiParam->melee_range;
    if (isFar) {
        if (_parent->KI() < EmptyKi) return WantToChargeEnergy;
        if (_parent->KI() < LowKi && WillActive(aiParam->charge_rate)) return WantToChargeEnergy;
        if (canRise && WillActive(aiParam->transorm_rate)) return WantToTransform;
    }
    // Each check rolls afresh, so a later rate applies only to what the earlier ones leave. With
    // melee_rate and normal_skill_rate both at 50, a far opponent that gets this far picks melee
    // half the time and the blast a quarter.
    if (WillActive(aiParam->melee_rate)) return ChooseMeleeTask();
    if (!isFar) return None;
    if (WillActive(aiParam->normal_skill_rate)) return WantToNormalMove;
    if (WillActive(aiParam->super_skill_rate)) return WantToUltimateMove;
    return WillActive(aiParam->ultra_skill_rate) ? WantToUltraMove : None;
}

TaskIndex AIControl::ChooseMeleeTask() const {
    // One roll is shared by the three. With rates of 50 and 30, 0 to 49 is a combo, 50 to 79 a
    // strong attack and 80 to 99 a counter.
    const int roll = RollPercent();
    if (roll < aiParam->atk_combo_rate) return WantToAtk;
    return roll < aiParam->atk_combo_rate + aiParam->atk_strong_rate ? WantToStrongAtk : WantToCounter;
}

// The first answer whose roll passes wins, and a failed roll falls through: a great move that is
// not dodged by teleport may still be guarded against. True means that the state has been changed,
// so the caller must decide nothing more.
bool AIControl::ReactToAlerts() {
    const bool isNear = IsWithin(aiParam->defend_move_range);
    if (alerts_.alertNormalMove && WillActive(aiParam->defend_rate)) {
        Guard(GuardAgainstBlast);
    } else if (alerts_.alertUltimateMove && WillTeleport(aiParam->dash_counter_rate)) {
        ForceExecuteState(*_parent->dashState);
    } else if (alerts_.alertUltimateMove && WillActive(aiParam->defend_rate)) {
        Guard(GuardAgainstGreatMove);
    } else if (alerts_.alertAtkCombo && isNear && WillActive(aiParam->counter_atk_rate)) {
        Guard(GuardAgainstCombo);
    } else if (alerts_.alertAtkStrong && isNear && WillActive(aiParam->counter_strong_atk_rate)) {
        ForceChangeTask(WantToAtk);
    } else if (alerts_.alertCounter && isNear && WillActive(aiParam->counter_counter_rate)) {
        ForceChangeTask(WantToStrongAtk);
    } else {
        return false;
    }
    return true;
}

void AIControl::Guard(float seconds) {
    // The time is set before the change, so that the block state has it on entry.
    static_cast<NPCBlockState&>(*_parent->blockState).SetBlockTime(seconds);
    ForceExecuteState(*_parent->blockState);
}

void AIControl::MoveStateThinking() {
    if (isChangingState || ReactToAlerts()) return;
    Vec2& direction = static_cast<NPCMoveState&>(*_parent->moveState).moveDirection;
    // Cleared first, so that every path but the last leaves the fighter without a walking
    // direction.
    direction = {0, 0};
    if (IsWithin(aiParam->melee_range)) {
        if (currentTask == WantToCounter) return ForceExecuteState(*_parent->counterState);
        if (currentTask == WantToAtk) return ForceExecuteState(*_parent->atkComboState[0]);
        EndCurrentTask();
    } else if (currentTask == WantToStrongAtk && IsWithin(aiParam->strong_atk_range)) {
        ForceExecuteState(*_parent->superMoveState);
    } else {
        direction = _parent->GetOpDirection();
    }
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (isChangingState || !InGameManager::I().isFighting) return;
    if (isMaxKi) return EndCurrentTask();
    if (ReactToAlerts()) return;
    if (IsWithin(aiParam->defend_move_range) && WillActive(aiParam->melee_rate)) ForceChangeTask(ChooseMeleeTask());
}

void AIControl::AtkComboThinking(int step, bool landed, bool guarded) {
    if (isChangingState) return;
    // Steps count from 0. Testing for the last one here keeps the index step + 1 below within the
    // combo.
    if (step + 1 == BaseCharacter::ComboSteps) {
        const bool chases = landed && WillTeleport(aiParam->dash_atk_combo_rate);
        return chases ? ExecuteState(*_parent->dashState, DelayBeforeChase) : CompleteTask();
    }
    BasicState& next = *_parent->atkComboState[step + 1];
    if (landed) {
        ForceExecuteState(next);
    } else if (guarded) {
        WillActive(aiParam->counter_block_rate) ? ForceChangeTask(WantToStrongAtk)
                                                : ExecuteState(next, DelayAfterGuarded);
    } else {
        WillActive(aiParam->stop_atk_rate) ? EndCurrentTask() : ExecuteState(next, DelayAfterMiss);
    }
}

void AIControl::DashAtkThinging() {
    if (isChangingState) return;
    // The old task is closed before a follow-up is chosen; closing it afterwards would undo the
    // new one.
    CompleteTask();
    if (_parent->ultimateMoveState->CanEnterState() && WillActive(aiParam->super_skill_rate)) {
        ForceChangeTask(WantToUltimateMove);
    } else if (_parent->ultraMoveState->CanEnterState() && WillActive(aiParam->ultra_skill_rate)) {
        ForceChangeTask(WantToUltraMove);
    } else if (_parent->dashState->CanEnterState()) {
        static_cast<DashState&>(*_parent->dashState).ResetDash();
    }
}

void AIControl::BlockStateThinking() {
    if (alerts_.alertAtkCombo) static_cast<NPCBlockState&>(*_parent->blockState).SetBlockTime(GuardProlonged);
    if (IsWithin(aiParam->melee_range) && WillActive(aiParam->block_counter_rate)) ForceChangeTask(ChooseMeleeTask());
}

void AIControl::NormalMoveThinging() {
    auto& blast = static_cast<NormalMoveState&>(*_parent->normalMoveState);
    ++normalMoveCount;
    // The count is already raised here, so 1 and 2 may repeat and 3 may not. A full volley of
    // three needs two rolls under 60, a chance of about 36 in 100.
    if (blast.CanEnterState() && WillActive(RepeatBlastRate) && normalMoveCount < LongestVolley)
        return blast.ResetMove();
    normalMoveCount = 0;
    EndCurrentTask();
}

void AIControl::StrongAtkThinging() {
    WillTeleport(aiParam->dash_atk_strong_rate) ? ForceExecuteState(*_parent->dashState) : EndCurrentTask();
}

void AIControl::CounterThinging() {
    // A hero still in melee range is met with a combo; otherwise a teleport may close the gap.
    if (IsWithin(aiParam->melee_range)) return ForceChangeTask(WantToAtk);
    WillTeleport(aiParam->dash_atk_counter_rate) ? ForceExecuteState(*_parent->dashState) : EndCurrentTask();
}

void AIControl::Alert(StateID id) {
    // Alerts add up until NpcControl::Update resets them, so a second change of state in the same
    // frame does not wipe out the first.
    alerts_.alertAtkCombo |= id == StateID::AtkComboStateID;
    alerts_.alertAtkStrong |= id == StateID::SuperMoveStateID;
    alerts_.alertNormalMove |= id == StateID::NormalMoveStateID;
    alerts_.alertCounter |= id == StateID::CounterStateID;
}

void AIControl::ForceStopTask() {
    CompleteTask();
    pendingChange.Stop();
    // A stopped routine never reaches its own reset, so the flag is cleared here. Left on, it
    // would keep idle thinking from ever choosing again.
    isChangingState = false;
}

void AIControl::ForceChangeTask(TaskIndex task) {
    // The task is set before the idle state is entered, so that idle thinking pursues it rather
    // than picking another.
    ChangeTask(task);
    ForceExecuteState(*_parent->idleState);
}

void AIControl::ForceExecuteState(BasicState& state) { _parent->ChangeState(state); }

void AIControl::ExecuteState(BasicState& state, float delay) { pendingChange = Start(ChangeLater(&state, delay)); }

Routine AIControl::ChangeLater(BasicState* state, float delay) {
    isChangingState = true;
    co_await Seconds{delay};
    // Cleared before the change, so that the new state can think as soon as it is entered.
    isChangingState = false;
    ForceExecuteState(*state);
}

GM_COMPONENT(AIControl);

}  // namespace gm

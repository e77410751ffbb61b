#pragma once

#include "battle/fighters/states/BasicState.h"
#include "engine/scene/Component.h"

namespace gm {

class NpcControl;
struct ConfigAIRecord;

// What the opponent means to do next.
enum class TaskIndex {
    None,
    WantToAtk,
    WantToStrongAtk,
    WantToCounter,
    WantToUltimateMove,
    WantToTransform,
    WantToChargeEnergy,
    WantToNormalMove,
    WantToUltraMove,
};

// The opponent's mind. It has no frame of its own: the opponent's states ask it at fixed moments, and every answer
// is a chain of distance tests and percent rolls against one row of the AI table.
class AIControl : public Component {
public:
    // Takes the table's row for the match's AI level.
    void InitData();
    TaskIndex CurrentTask() const { return currentTask; }

    // Asked in every frame of the state.
    void IdleStateThinking();
    void MoveStateThinking();
    void ChargeEnergyStateThinking(bool isMaxKi);
    // Asked when a move has come to its choice, or has run its course.
    void AtkComboThinking(int step, bool landed, bool guarded);
    void DashAtkThinging();
    void NormalMoveThinging();
    void StrongAtkThinging();
    void CounterThinging();
    // Asked at every guarded hit.
    void BlockStateThinking();

    void ChangeTask(TaskIndex task) { currentTask = task; }
    // Drops the task and goes to idle.
    void EndCurrentTask() { ForceChangeTask(TaskIndex::None); }
    // Drops the task and leaves the state alone.
    void CompleteTask() { ChangeTask(TaskIndex::None); }
    // Also calls off a delayed change of state.
    void ForceStopTask();

    // What the player has just begun. An alert lasts to the end of the opponent's next frame.
    void Alert(StateID id);
    void AlertUltimateMove() { alerts_.alertUltimateMove = true; }
    void ResetAlertData() { alerts_ = {}; }

private:
    struct Alerts {
        bool alertNormalMove = false, alertUltimateMove = false, alertAtkCombo = false, alertAtkStrong = false;
        bool alertCounter = false;
    };

    static bool WillActive(int rate);
    float GetOpDistance() const;
    bool IsWithin(float range) const { return GetOpDistance() < range; }
    bool WillTeleport(int rate) const;

    TaskIndex GetNewTask() const;
    TaskIndex ChooseMeleeTask() const;
    void PursueTask();
    void Approach(float range, BasicState& attack);
    void UseOrCharge(BasicState& skill);
    bool ReactToAlerts();
    void Guard(float seconds);

    void ForceChangeTask(TaskIndex task);
    void ForceExecuteState(BasicState& state);
    void ExecuteState(BasicState& state, float delay);
    Routine ChangeLater(BasicState* state, float delay);

    Ref<NpcControl> _parent;
    const ConfigAIRecord* aiParam = nullptr;
    TaskIndex currentTask = TaskIndex::None;
    bool isChangingState = false;
    Job pendingChange;
    Alerts alerts_;
    // Ki blasts thrown in a row.
    int normalMoveCount = 0;
};

}  // namespace gm

/*
 * Joins the shared fighter states to the opponent's AI. Entering, moving and animating stay mostly
 * with the shared states, while CheckNextState here passes what the state knows, such as the combo
 * step and its outcome or full KI, to the AI, which picks what follows. A rush that misses or a
 * counter that catches nothing ends the task instead. MakeFSM builds the set and needs the AI
 * control to exist by then, because the thinking states hold a reference to it.
 */
#include "battle/fighters/ai/NpcStates.h"

#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/NpcControl.h"
#include "battle/fighters/ai/AIControl.h"
#include "battle/fighters/states/ChargeEnergyState.h"
#include "battle/fighters/states/EndStates.h"
#include "battle/fighters/states/HitStates.h"
#include "battle/fighters/states/MeleeStates.h"
#include "battle/fighters/states/SkillStates.h"
#include "battle/skills/CameraFxHandle.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace gm {
namespace {

constexpr float LongestPushInterval = 0.4f;

struct NPCIdleState : Thinking<IdleState> {
    using Thinking::Thinking;

    void CheckNextState() override { ai.IdleStateThinking(); }
};

struct NPCAtkComboState : Thinking<AtkComboState> {
    using Thinking::Thinking;

    void EnterState() override {
        // The state object is reused for the fighter's whole life. Without this reset the AI would
        // be asked about this step the first time it is played and not again.
        isAiThinking = false;
        AtkComboState::EnterState();
    }

    void CheckNextState() override {
        // The AI is asked once, in the first frame past changeTime, with the outcome known by
        // then. If it starts nothing else, the step plays on to endTime and falls back to idle.
        // With 0.3 and 0.5, the question comes just after 0.3 s and idle just after 0.5 s.
        if (_runStateTime > stateData->endTime) {
            _parent.ChangeState(*_parent.idleState);
        } else if (_runStateTime > stateData->changeTime && !isAiThinking) {
            isAiThinking = true;
            ai.AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock);
        }
    }

    // The AI has been asked about this step.
    bool isAiThinking = false;
};

struct NPCDashState : Thinking<DashState> {
    using Thinking::Thinking;

    // canBeDashAtk is up while the other fighter flies from a hard hit, so the teleport is refused
    // outside that flight even when there is KI for it.
    bool CanEnterState() const override { return _parent._oppenent->canBeDashAtk && DashState::CanEnterState(); }

    void CheckNextState() override {
        if (_runStateTime > stateData->endTime) {
            ai.EndCurrentTask();
        } else if (_runStateTime > stateData->changeTime) {
            ai.DashAtkThinging();
        }
    }
};

struct NPCCounterState : Thinking<CounterState> {
    using Thinking::Thinking;

    void CheckNextState() override {
        // IsOver measures against counterTime once a blow has been caught and against endTime
        // before that, so the same test ends both the answer and an empty stance.
        if (IsOver()) counterActive ? ai.CounterThinging() : ai.EndCurrentTask();
    }
};

struct NPCChargeEnergyState : Thinking<ChargeEnergyState> {
    using Thinking::Thinking;

    void CheckNextState() override { ai.ChargeEnergyStateThinking(isMaxKi); }
};

struct NPCSuperMoveState : Thinking<SuperMoveState> {
    using Thinking::Thinking;

    void CheckNextState() override {
        if (IsOver()) _isHitOP ? ai.StrongAtkThinging() : ai.EndCurrentTask();
    }
};

struct NPCNormalMoveState : Thinking<NormalMoveState> {
    using Thinking::Thinking;

    // The cast holds because MakeFSM, which builds this state, hands it an NpcControl.
    Vec2 SkillAim() const override { return static_cast<const NpcControl&>(_parent).GetSkillDirection(); }

    void CheckNextState() override {
        if (IsOver()) ai.NormalMoveThinging();
    }
};

struct NPCUltimateMoveState : Thinking<GreatMoveState> {
    using Thinking::Thinking;

    Vec2 SkillAim() const override { return static_cast<const NpcControl&>(_parent).GetSkillDirection(); }

    void Release() override {
        if (stateData->flash) _parent.moveHandler->PlaceAt(FlashTarget());
        CameraFxHandle::I().ShakeShort();
        SpawnProjectile(atkDirection);
    }

    // Decides whether the AI pushes in this frame of a clash, and draws the next wait when it
    // does. A draw of 0.05 with frames of 0.02 s runs to 0.03, 0.01 and -0.01, so the fourth call
    // after it pushes. It counts frame time and so expects one call a frame.
    bool Pushes() override {
        const bool isDue = _pushUltimateMoveSpd < 0;
        _pushUltimateMoveSpd = isDue ? Random::Range(0.f, LongestPushInterval) : _pushUltimateMoveSpd - Time::Delta();
        return isDue;
    }

    void ExitState() override {
        // The state is already being left, so the task is dropped without EndCurrentTask, which
        // would ask for idle in the middle of the change.
        ai.CompleteTask();
        GreatMoveState::ExitState();
    }

    // Seconds until the next push. It carries over from one clash to the next.
    float _pushUltimateMoveSpd = 0;
};

struct NPCUltraMoveState : NPCUltimateMoveState {
    using NPCUltimateMoveState::NPCUltimateMoveState;

    void LoadData() override {
        GreatMoveState::LoadData();
        // A missing prefab is reported but does not stop the loading; CanEnterState then refuses
        // the move.
        if (!stateData->projectile.prefab) Log::Error("hero: {} not have data ultra skill", _parent.node->name);
    }

    bool CanEnterState() const override {
        return !_parent.LockUltraSkill && stateData->projectile.prefab && GreatMoveState::CanEnterState();
    }
};

// The reactions and the end of a fight are the same for both fighters; each has its own of them.
struct NPCHitNormalState : HitNormalState {
    using HitNormalState::HitNormalState;
};

struct NPCHitHardState : HitHardState {
    using HitHardState::HitHardState;
};

struct NPCDeadState : DeadState {
    using DeadState::DeadState;
};

struct NPCWinState : WinState {
    using WinState::WinState;
};

}  // namespace

void NPCMoveState::CheckNextState() { ai.MoveStateThinking(); }

void NPCBlockState::ExcuseState() { blockTime -= Time::Delta(); }

void NPCBlockState::CheckNextState() {
    // SetBlockTime keeps the larger value, so asking for 0.5 s with 0.2 s left gives 0.5 s, and
    // with 0.8 s left changes nothing.
    if (blockTime < 0) ai.EndCurrentTask();
}

void NPCBlockState::ReloadState(const ReloadStateParam& reloadData) {
    BlockState::ReloadState(reloadData);
    // The shared part turns the fighter first, since the AI's answer may already lead out of the
    // guard.
    ai.BlockStateThinking();
}

// The opponent's states, in which its AI decides what comes next.
void NpcControl::MakeFSM() {
    NpcControl& npc = *this;
    AIControl& ai = *npc.aiControl;
    npc.idleState = std::make_unique<NPCIdleState>(npc, ai);
    npc.moveState = std::make_unique<NPCMoveState>(npc, ai);
    // The step number picks the state's row of attack data and its animation, so it must match the
    // slot.
    for (int step = 0; step < BaseCharacter::ComboSteps; ++step)
        npc.atkComboState[step] = std::make_unique<NPCAtkComboState>(npc, ai, step);
    npc.dashState = std::make_unique<NPCDashState>(npc, ai);
    npc.blockState = std::make_unique<NPCBlockState>(npc, ai);
    npc.counterState = std::make_unique<NPCCounterState>(npc, ai);
    npc.chargeEnergyState = std::make_unique<NPCChargeEnergyState>(npc, ai);
    npc.superMoveState = std::make_unique<NPCSuperMoveState>(npc, ai);
    npc.normalMoveState = std::make_unique<NPCNormalMoveState>(npc, ai);
    // Both great moves share one base class, so their IDs are passed in to tell them apart.
    npc.ultimateMoveState = std::make_unique<NPCUltimateMoveState>(npc, ai, StateID::UltimateMoveStateID);
    npc.ultraMoveState = std::make_unique<NPCUltraMoveState>(npc, ai, StateID::UlTraMoveStateID);
    // The last four take no AI: the hits end through OnRecovered, and the end states have no way
    // out of their own.
    npc.hitNormalState = std::make_unique<NPCHitNormalState>(npc);
    npc.hitHardState = std::make_unique<NPCHitHardState>(npc);
    npc.deadState = std::make_unique<NPCDeadState>(npc);
    npc.winState = std::make_unique<NPCWinState>(npc);
}

}  // namespace gm

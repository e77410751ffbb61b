/*
 * Binds the hero's controls to the shared fighter states. Steered wraps a shared state and adds
 * the input and a set of Try helpers; the player states built on it override CheckNextState to
 * choose what follows from the controls and their own clock. Requests are chained with ||, so the
 * first one granted wins and later ones are not tried. MakeFSM builds the whole set on the same
 * player.
 */
#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/InGameManager.h"
#include "battle/fighters/InputNote.h"
#include "battle/fighters/states/ChargeEnergyState.h"
#include "battle/fighters/states/DefenceStates.h"
#include "battle/fighters/states/EndStates.h"
#include "battle/fighters/states/HitStates.h"
#include "battle/fighters/states/MeleeStates.h"
#include "battle/fighters/states/MovementStates.h"
#include "battle/fighters/states/PlayerUltimateMoveState.h"
#include "core/match/Selection.h"
#include "engine/text/Localization.h"

namespace gm {
namespace {

// A shared state with the controls at hand.
template <class Shared>
class Steered : public Shared {
public:
    // Extra arguments go on to the shared state's constructor, as the step index does for the
    // combo.
    template <class... Args>
    explicit Steered(PlayerControl& player, Args... args) : Shared(player, args...), input(player.inputCtr) {}

protected:
    using Shared::_parent;

    // Enters the state if it is asked for and can be entered, and says whether it did.
    bool Try(bool isAsked, BasicState& state) {
        // A refused request returns false just like an absent one, so the caller's chain moves on
        // to the next command.
        if (!isAsked || !state.CanEnterState()) return false;
        _parent.ChangeState(state);
        return true;
    }

    bool TryStance() {
        // With both held, blocking wins; charging gets its turn only if the block cannot be
        // entered.
        return Try(input.blockHold, *_parent.blockState) || Try(input.charge, *_parent.chargeEnergyState);
    }
    bool TryBlast() { return Try(input.ki, *_parent.normalMoveState); }
    bool TryUltimate() { return Try(input.zobri, *_parent.ultimateMoveState); }
    bool TryUltra() { return Try(input.ultra, *_parent.ultraMoveState); }
    bool TryTeleport() { return Try(input.teleport, *_parent.dashState); }
    // The result is dropped, so a caller cannot tell whether the change took place.
    void IdleIf(bool isOver) { Try(isOver, *_parent.idleState); }

    // The commands of a fighter who is free to act. A refused ki blast still uses up the frame.
    bool TakeCommand() {
        // With ki pressed but too little energy, TryBlast is false and input.ki still ends the
        // chain as true. The ultimate, the ultra and the attack are skipped, and so are the
        // movement and teleport checks of the callers. A stance comes earlier and still wins.
        return TryStance() || TryBlast() || input.ki || TryUltimate() || TryUltra() ||
               Try(input.attack, *_parent.atkComboState[0]);
    }

    const InputManager& input;
};

struct PlayerIdleState : Steered<IdleState> {
    using Steered::Steered;

    void CheckNextState() override {
        // Movement is asked before teleport. If both come in one frame the fighter enters
        // moveState, which checks teleport itself.
        if (!TakeCommand() && !Try(input.IsMoving(), *_parent.moveState)) TryTeleport();
    }
};

struct PlayerMoveState : Steered<MoveState> {
    using Steered::Steered;

    Vec2 Steering() const override { return input.Move(); }
    // Flight continues from the controller's present velocity; without this it would start from
    // whatever was left at the end of the previous flight.
    void EnterState() override { _velocity = _parent.moveHandler->velocity; }
    void CheckNextState() override {
        // While teleport is pressed but refused, the fighter stays in flight even with no
        // direction steered.
        if (!TakeCommand() && !TryTeleport()) IdleIf(!input.teleport && !input.IsMoving());
    }
};

struct PlayerAtkComboState : Steered<AtkComboState> {
    using Steered::Steered;

    void CheckNextState() override {
        // The end is tested first, so a follow-up is possible only between changeTime and endTime.
        // With 0.3 and 0.5, an attack asked for at 0.4 leads on, while one at 0.2 does nothing
        // here.
        if (_runStateTime > stateData->endTime) {
            _parent.ChangeState(input.IsMoving() ? *_parent.moveState : *_parent.idleState);
        } else if (_runStateTime > stateData->changeTime) {
            FollowUp();
        }
    }

    // The last step leads into anything but another combo.
    bool FollowUp() {
        // With four steps, index 3 gives 4, which lies past the end of atkComboState, so the last
        // step takes the other branch. There a refused blast does not end the chain, unlike in
        // TakeCommand.
        const int next = _comboIndex + 1;
        if (next < BaseCharacter::ComboSteps) return Try(input.attack, *_parent.atkComboState[next]);
        return TryStance() || TryBlast() || TryUltimate() || TryUltra();
    }
};

struct PlayerDashState : Steered<DashState> {
    using Steered::Steered;

    void CheckNextState() override {
        if (_runStateTime > stateData->endTime) {
            _parent.ChangeState(*_parent.idleState);
        } else if (input.teleport && CanEnterState()) {
            ResetDash();
        }
    }
};

struct PlayerBlockState : Steered<BlockState> {
    using Steered::Steered;

    void CheckNextState() override { IdleIf(!input.blockHold); }
};

struct PlayerCounterState : Steered<CounterState> {
    using Steered::Steered;

    void CheckNextState() override {
        // A held block leads back to blocking only while counterActive is false; in the other
        // cases the fighter goes to idle.
        if (IsOver()) _parent.ChangeState(!counterActive && input.blockHold ? *_parent.blockState : *_parent.idleState);
    }
};

struct PlayerChargeEnergyState : Steered<ChargeEnergyState> {
    using Steered::Steered;

    bool MayGainKi() const override { return InGameManager::I().isFighting || TutorialState::isTutorial; }
    void OnFilled() override { InputNote::I().ShowNoti(Localization::Get("Other.FullKi")); }

    void CheckNextState() override {
        // A fresh press of block counters out of the charge; holding it is not enough. A refused
        // ultimate still ends the check for this frame, so the ultra, the strong attack and the
        // return to idle are not considered.
        if (Try(input.blockPress, *_parent.counterState) || TryUltimate() || input.zobri) return;
        if (TryUltra() || Try(input.attack, *_parent.superMoveState)) return;
        // Outside a fight, releasing the button does not end the charge. During one, IsWaiting can
        // still hold the state after the release.
        IdleIf(InGameManager::I().isFighting && !input.charge && !IsWaiting());
    }
};

struct PlayerSuperMoveState : Steered<SuperMoveState> {
    using Steered::Steered;

    void CheckNextState() override { IdleIf(IsOver()); }
};

struct PlayerNormalMoveState : Steered<NormalMoveState> {
    using Steered::Steered;

    void CheckNextState() override { IdleIf(IsOver()); }
};

// The reactions and the end of a fight are the same for both fighters; each has its own of them.
struct PlayerHitNormalState : HitNormalState {
    using HitNormalState::HitNormalState;
};

struct PlayerHitHardState : HitHardState {
    using HitHardState::HitHardState;
};

struct PlayerDeadState : DeadState {
    using DeadState::DeadState;
};

struct PlayerWinState : WinState {
    using WinState::WinState;
};

}  // namespace

// The hero's states, in which the controls decide what comes next.
void PlayerControl::MakeFSM() {
    PlayerControl& player = *this;
    player.idleState = std::make_unique<PlayerIdleState>(player);
    player.moveState = std::make_unique<PlayerMoveState>(player);
    // The slot and the index given to the state must agree, because FollowUp finds the next step
    // at _comboIndex + 1.
    for (int step = 0; step < BaseCharacter::ComboSteps; ++step)
        player.atkComboState[step] = std::make_unique<PlayerAtkComboState>(player, step);
    player.dashState = std::make_unique<PlayerDashState>(player);
    player.blockState = std::make_unique<PlayerBlockState>(player);
    player.counterState = std::make_unique<PlayerCounterState>(player);
    player.chargeEnergyState = std::make_unique<PlayerChargeEnergyState>(player);
    player.superMoveState = std::make_unique<PlayerSuperMoveState>(player);
    player.normalMoveState = std::make_unique<PlayerNormalMoveState>(player);
    // The default ID makes this one the ultimate. PlayerUltraMoveState runs the same code with the
    // ultra's ID, which IsUltra reads to select data, cooldown and aim.
    player.ultimateMoveState = std::make_unique<PlayerUltimateMoveState>(player);
    player.ultraMoveState = std::make_unique<PlayerUltraMoveState>(player);
    player.hitNormalState = std::make_unique<PlayerHitNormalState>(player);
    player.hitHardState = std::make_unique<PlayerHitHardState>(player);
    player.deadState = std::make_unique<PlayerDeadState>(player);
    player.winState = std::make_unique<PlayerWinState>(player);
}

}  // namespace gm

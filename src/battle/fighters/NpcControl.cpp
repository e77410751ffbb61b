/*
 * Runs the opponent's body while AIControl makes its choices. Update runs the current state first
 * and resets the alerts afterwards, so that the state can still react to what the hero has just
 * done. On death it either ends the battle or calls for the next opponent of a survival chain.
 */
#include "battle/fighters/NpcControl.h"

#include "battle/fighters/InGameManager.h"
#include "battle/fighters/ai/AIControl.h"
#include "battle/fighters/ai/NpcStates.h"
#include "battle/screens/Hub.h"
#include "battle/screens/InGameGUI.h"
#include "core/match/MatchState.h"
#include "core/tables/ConfigDataManager.h"

namespace gm {
namespace {

constexpr float BoostedDamage = 1.3f;

}  // namespace

void NpcControl::InitFighter(std::vector<CharacterInfo> lvPowerInfo) {
    MatchState& match = MatchState::Current();
    aiControl = node->Get<AIControl>();
    aiControl->InitData();
    MakeFighter(std::move(lvPowerInfo), "NPC_", *InGameGUI::I().p2Hub);
    MakeFSM();
    ChangeAnimationController(ConfigDataManager::Fighter(match.npc).skin_name);
    LoadPowerLevel();
    SetKI(0);
    SetHP(maxHP);
    // The booster is taken and cleared in one step, before StoreBoosters, so it serves this
    // opponent alone.
    isBoosterPower = std::exchange(match.BoostPower, false);
    match.StoreBoosters();
}

void NpcControl::Update() {
    if (!currentState || InGameManager::I().IsFrozen()) return;
    RunCurrentState();
    aiControl->ResetAlertData();
}

void NpcControl::AlertAI(StateID id) { aiControl->Alert(id); }

void NpcControl::AlertUltimateMove() { aiControl->AlertUltimateMove(); }

// Stopping the task first also cancels a delayed state change, which could otherwise pull the
// fighter out of standing by.
void NpcControl::StandBy() {
    aiControl->ForceStopTask();
    BaseCharacter::StandBy();
}

void NpcControl::OnStunned() { aiControl->ForceStopTask(); }

void NpcControl::OnRecovered() { aiControl->EndCurrentTask(); }

Vec2 NpcControl::MoveSpeed() const {
    return {currentPowerData().getMoveSpeed_X_NPC(), currentPowerData().getMoveSpeed_Y_NPC()};
}

int NpcControl::MaxHPAt(const CharacterInfo& level) const { return level.getMaxHP_NPC(); }

float NpcControl::MaxKIAt(const CharacterInfo& level) const { return level.getMaxKI_NPC(); }

// A hit worth 100 with a share of 0.5 does 50, or 65 with the booster.
std::optional<float> NpcControl::DamageOf(const HitData& hit, float share) const {
    return hit.getDamage(_oppenent->Level, MatchState::player()) * share * (isBoosterPower ? BoostedDamage : 1);
}

// The fighting phase ends at once, not after the wait in KnockOut, so the hero's controls stop
// answering while the last move plays out.
void NpcControl::OnDead() {
    if (EndsTheBattle()) InGameManager::I().EndFightingPhase();
    Start(KnockOut());
}

bool NpcControl::EndsTheBattle() const {
    const MatchState& match = MatchState::Current();
    return match.gameMode != GameMode::SURVIVAL || match.CheckEndSurvivalMode();
}

// The hero's great move plays to its end first.
Routine NpcControl::KnockOut() {
    while (_oppenent->isStrongSkill) co_await NextFrame{};
    if (EndsTheBattle()) {
        _oppenent->OnWin();
        InGameManager::I().BattleEnd(true);
        InGameGUI::I().ActEndFight(true);
    } else {
        InGameGUI::I().ActShowNewEnemy();
    }
    BaseCharacter::OnDead();
}

GM_COMPONENT(NpcControl);

}  // namespace gm

#include "battle/fighters/InGameManager.h"
#include "battle/screens/InGameGUI.h"
#include "battle/screens/LeaveBattle.h"
#include "battle/skills/CameraFxHandle.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/player/DataManager.h"
#include "core/player/PaidAction.h"
#include "engine/base/Random.h"
#include "shell/GameManager.h"
#include "shell/screens/ViewManager.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

constexpr float CloseUpSeconds = 3;
// A loss must beat these odds twice to earn a free spin.
constexpr float NoSpinChance = 0.7f;
constexpr int FreeSpinsPerDay = 5;

void FrameFighter(bool player) {
    if (player) {
        CameraFxHandle::I().ShowP1(0);
    } else {
        CameraFxHandle::I().ShowP2(0);
    }
}

void EndTournamentFight(bool isWin) {
    DataManager::I().UpdateDailyMission(TypeMission::TOURNAMENT, 1);
    AnalyticsManager::instance().winrateTournament(isWin ? "win" : "lose");
    RecordTournamentResult(isWin);
    AdsManager::I().ShowInterstitial([isWin] { LeaveToBracket(isWin); });
}

bool EarnsLuckyCard() {
    const int level = CampaignSelection::LevelSelected;
    return !DataManager::GetCompletedLevel(level, GameManager::dif(), CampaignSelection::MapSelected) &&
           GameManager::I().isLevelBoss(level);
}

bool EarnsFreeSpin() {
    if (Random::Value() <= NoSpinChance) return false;
    if (Random::Value() <= NoSpinChance) return false;
    return StoredInt{"remaining.freespin"}.Get() < FreeSpinsPerDay;
}

}  // namespace

void InGameGUI::ActEndFight(bool isPlayerWin) {
    startShowDeadOne = false;
    menuBtn->SetActive(false);
    Start(ActResult(isPlayerWin));
}

Routine InGameGUI::ActResult(bool isPlayerWin) {
    tfControl->scale = {0, 0};
    FrameFighter(!isPlayerWin);
    co_await Seconds{CloseUpSeconds};
    FrameFighter(isPlayerWin);
    co_await Seconds{CloseUpSeconds};
    const GameMode mode = GameManager::I().gameMode;
    if (mode == GameMode::TOURNAMENT) EndTournamentFight(isPlayerWin);
    if (mode == GameMode::VERSUS) Start(ShowCampaignResult(isPlayerWin));
}

Routine InGameGUI::ShowCampaignResult(bool isPlayerWin) {
    const bool hard = GameManager::dif() != 0;
    const TypeMission mission = hard ? TypeMission::STORY_MODE_HARD : TypeMission::STORY_MODE_NORMAL;
    HideAll();
    OnHideUI();

    const Ref<Node> offer = isPlayerWin ? objLuckyCard : objFreeSpin;
    const bool earned = isPlayerWin ? EarnsLuckyCard() : EarnsFreeSpin();
    if (earned && offer && !TutorialState::isTutorial) offer->SetActive(true);
    while (IsOfferOpen()) co_await NextFrame{};

    // The fight's mission is counted in the commit that stores the win as its popup opens, so that a kill in between
    // never leaves a fight counted whose win is lost. Nothing shows the missions before then.
    const PaidAction paid;
    DataManager::I().UpdateDailyMission(mission, 1);
    if (isPlayerWin) {
        ViewManager::I().ShowWin();
    } else {
        ViewManager::I().ShowLose();
    }
}

void InGameGUI::ActShowNewEnemy() {
    startShowDeadOne = false;
    Start(ShowNewEnemy());
}

Routine InGameGUI::ShowNewEnemy() {
    FrameFighter(false);
    while (!startShowDeadOne) co_await NextFrame{};
    co_await Seconds{1};
    InGameManager::I().CreateNewNpcEnemy();
}

}  // namespace gm

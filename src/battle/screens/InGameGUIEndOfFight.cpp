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

// The round's result and the fight's mission are stored in one commit before the bracket shows them, so that a game
// killed on the way or on the bracket starts again from the round it showed.
void EndTournamentFight(bool isWin) {
    AnalyticsManager::instance().winrateTournament(isWin ? "win" : "lose");
    {
        const PaidAction paid;
        DataManager::I().UpdateDailyMission(TypeMission::TOURNAMENT, 1);
        RecordTournamentResult(isWin);
    }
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

    // The offer is dealt for the level just won, before the win moves the selection on.
    const Ref<Node> offer = isPlayerWin ? objLuckyCard : objFreeSpin;
    const bool earned = isPlayerWin ? EarnsLuckyCard() : EarnsFreeSpin();
    if (earned && offer && !TutorialState::isTutorial) offer->SetActive(true);
    // The fight's mission and the win are stored in one commit in the frame that first shows a result, so that the
    // lucky cards, paid one by one, never come before the win that deals them: a game left or killed on them keeps
    // the win and deals them no more.
    {
        const PaidAction paid;
        DataManager::I().UpdateDailyMission(mission, 1);
        if (isPlayerWin) ViewManager::I().StoreWin();
    }
    while (IsOfferOpen()) co_await NextFrame{};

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

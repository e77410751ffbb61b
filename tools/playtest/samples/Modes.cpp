/*
 * Opens the mode selection screens and the result screen of a fight. Each function writes the
 * mode, opponent and progress into the shared managers before it switches the view. The result
 * samples are marked for a fight because they also use the battle's InGameManager and HUD.
 */
#include "battle/fighters/InGameManager.h"
#include "battle/screens/InGameGUI.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/scene/Template.h"
#include "playtest/Layers.h"
#include "playtest/Sample.h"
#include "shell/GameManager.h"

namespace gm::playtest {
namespace {

// StoryLevel and the other indices here are passed on as they are, so 7 means the eighth level
// when counted from 0.
constexpr int StoryLevel = 7, StoryOpponent = 3, NewFighter = 5, LastRatingOffer = 12;

// Heroes 2 and 5 are unlocked, so that the screens have more than one state of hero to show.
void UnlockSome() {
    for (const int hero : {2, 5}) ConfigDataManager::Hero(hero).setUnlocked();
}

void OpenStory() {
    UnlockSome();
    // The unlocked level lies on map 1, while the selection below points at the same level of map
    // 0.
    DataManager::OnUnlockedLevel(StoryLevel, 0, 1);
    CampaignSelection::MapSelected = 0;
    CampaignSelection::LevelSelected = StoryLevel;
    GameManager::I().gameMode = GameMode::VERSUS;
    GameManager::I().npc = StoryOpponent;
    ViewManager::SwitchView(ViewIndex::StoryModeView);
}

template <GameMode Mode, ViewIndex Index>
void OpenChoice() {
    UnlockSome();
    GameManager::I().gameMode = Mode;
    GameManager::I().npc = StoryOpponent;
    ViewManager::SwitchView(Index);
}

// The screen manager has no entry for the splash, so it stands in for the current screen.
void OpenSplash() {
    GameManager::I().npc = NewFighter;
    auto* splash = Template::Find("ui/View/UnlockFighterView").Instantiate<View>(ViewManager::I().node);
    // The view is driven by hand: it gets its ID and then the setup and walk-in calls in sequence,
    // since SwitchView is not used here. The opponent is set before all of these.
    splash->viewID = ViewIndex::UnlockFighterView;
    splash->Setup(nullptr);
    splash->PreWalkIn();
    splash->WalkedIn();
    ShowUnlisted(*splash);
}

template <GameMode Mode, bool Won, int Revives = 0, int Beaten = 0>
void OpenResult() {
    GameManager& match = GameManager::I();
    match.gameMode = Mode;
    match.isWin = Won;
    // The old chain is ended first, so that wins from an earlier sample do not add to this one.
    // The survival sample then advances it twice.
    match.EndChain();
    for (int beaten = 0; beaten < Beaten; ++beaten) match.AdvanceChain();
    // Zero revives are used in RewardView.Revive, while the lost samples set the maximum.
    InGameManager::I().RebornCounter = Revives;
    // As at the end of a fight, and past the wins that offer the rating dialog.
    InGameGUI::I().OnHideUI();
    DataManager::I().saveData.ratingCounter = LastRatingOffer;
    ViewManager::SwitchView(ViewIndex::RewardView);
}

using Where = Sample::Where;
const Sample samples[] = {
    {"StoryModeView", OpenStory},
    {"ArcadeView", OpenChoice<GameMode::ARCADE, ViewIndex::ArcadeView>},
    {"ArcadeView.Survival", OpenChoice<GameMode::SURVIVAL, ViewIndex::ArcadeView>},
    {"VersusView", OpenChoice<GameMode::VERSUS, ViewIndex::VersusView>},
    {"VersusView.Training", OpenChoice<GameMode::TRANING, ViewIndex::VersusView>},
    {"SelectModeView", OpenView<ViewIndex::SelectModeView>},
    {"UnlockFighterView", OpenSplash},
    {"RewardView", OpenResult<GameMode::ARCADE, true>, Where::Fight},
    {"RewardView.Revive", OpenResult<GameMode::ARCADE, false>, Where::Fight},
    {"RewardView.Lost", OpenResult<GameMode::TRANING, false, InGameManager::sMaxReborn>, Where::Fight},
    {"RewardView.SurvivalLost", OpenResult<GameMode::SURVIVAL, false, InGameManager::sMaxReborn, 2>, Where::Fight},
};

}  // namespace
}  // namespace gm::playtest

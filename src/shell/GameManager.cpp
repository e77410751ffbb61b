/*
 * Keeps the view to open when the main scene next loads, and opens it then. Methods that end or
 * advance a match only set that view; the switch waits for the load, while OnPlay switches at
 * once.
 */
#include "shell/GameManager.h"

#include "engine/scene/Scenes.h"
#include "shell/SceneIndex.h"
#include "shell/curtains/Curtains.h"
#include "shell/screens/ViewManager.h"

namespace gm {

void GameManager::Created() { Scenes::OnLoaded.Add(this, &GameManager::OnLevelFinishedLoading); }

void GameManager::Init(const Callback& callback) {
    LoadPictures();
    LoadBoosters();
    defaultViewIndex = ViewIndex::MenuView;
    if (callback) callback();
}

void GameManager::OnLevelFinishedLoading(int sceneIndex) {
    // Other scenes leave the view and its parameters waiting.
    if (sceneIndex != SceneIndex::MainScene) return;
    // The parameters are taken out, so they serve one load; the view index stays for later loads.
    ViewManager::SwitchView(defaultViewIndex, std::exchange(viewParams, {}),
                            [] { GlobalGUI::I().loadMainMenu->HideBackground(); });
}

void GameManager::OnPlay() {
    // Modes not named here keep the opponent they already have.
    if (gameMode == GameMode::ARCADE || gameMode == GameMode::SURVIVAL) RandomNewEnemy();
    if (gameMode == GameMode::VERSUS) SetEnemyAI();
    ViewManager::SwitchView(ViewIndex::PrepareFightView);
}

void GameManager::NextEnemy() {
    AdvanceChain();
    defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ResetNewMatch() {
    ResetVernusMatch();
    RandomNewEnemy();
    RandomMap();
}

void GameManager::ResetVernusMatch() {
    EndChain();
    defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ClearToMenu(ViewIndex viewIndex, std::shared_ptr<const ViewParams> params) {
    totalBonus = 0;
    EndChain();
    // Leaving out the parameters drops any that were still waiting.
    viewParams = std::move(params);
    defaultViewIndex = viewIndex;
}

GM_COMPONENT(GameManager);

}  // namespace gm

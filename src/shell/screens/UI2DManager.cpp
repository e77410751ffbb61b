/*
 * Keeps the chosen backdrop in idUI and works out what is visible from that and the current scene,
 * both on ShowUI and after every scene load.
 */
#include "shell/screens/UI2DManager.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/scene/Scenes.h"
#include "shell/SceneIndex.h"

namespace gm {

void UI2DManager::Describe(Fields& f) { f("UIList", UIList); }

void UI2DManager::Created() {
    Scenes::OnLoaded.Add(this, [this](int) { ShowBackdrop(); });
}

void UI2DManager::ShowUI(UI2D ui) {
    idUI = static_cast<int>(ui);
    ShowBackdrop();
}

void UI2DManager::ShowBackdrop() {
    const bool inMenus = Scenes::Current() == SceneIndex::MainScene;
    // Sets every entry, so at most one stays active; an index beyond the list hides them all.
    for (int i = 0; i < std::ssize(UIList); ++i) UIList[i]->SetActive(inMenus && i == idUI);
}

void UI2DManager::PlayVS() {
    if (idUI >= std::ssize(UIList)) return;
    // Only the first animator that has the clip plays it.
    for (Animator* animator : UIList[idUI]->AllInChildren<Animator>())
        if (animator->HasClip("VS")) return animator->Play("VS");
}

GM_COMPONENT(UI2DManager);

}  // namespace gm

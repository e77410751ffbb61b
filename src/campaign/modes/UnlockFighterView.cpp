/*
 * Shows the picture and name of the fighter whom GameManager's npc points to, and moves on to the
 * arcade view when the player confirms.
 */
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/screens/UI2DManager.h"
#include "shell/screens/ViewManager.h"

namespace gm {

// The splash for a newly met fighter, which leads on to the arcade's choice of fighters.
class UnlockFighterView : public View {
    void Describe(Fields& f) override {
        View::Describe(f);
        f("newFighterImage", newFighterImage);
        f("txtName", txtName);
        f.Handler("OnOK", this, &UnlockFighterView::OnOK);
    }

    void Setup(const ViewParams* viewParams) override {
        View::Setup(viewParams);
        // The npc must be set before this view is set up, because the fighter is read once here
        // and not again.
        const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(GameManager::I().npc);
        newFighterImage->SetPicture(fighter.image);
        txtName->SetText(fighter.name_show);
    }

    void PreWalkIn() override { UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE); }

    // Switches at once, with no loading curtain in between.
    void OnOK() { ViewManager::SwitchView(ViewIndex::ArcadeView); }

    Ref<Image> newFighterImage;
    Ref<Text> txtName;
};

GM_COMPONENT(UnlockFighterView);

}  // namespace gm

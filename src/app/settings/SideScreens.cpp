#include "engine/data/Fields.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/StoreParams.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/ViewManager.h"

// The two screens that the settings lead to.
namespace gm {
namespace {

void ReturnBehindCurtain() {
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchPrevious(); });
}

class CreditView : public View {
    void Describe(Fields& f) override {
        View::Describe(f);
        f.Handler("OnClose", this, &CreditView::OnClose);
    }

    void WalkedIn() override { GlobalGUI::I().loadUIView->EndLoadView(); }

    void OnClose() {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        ReturnBehindCurtain();
    }
};

// Only a stage for the store dialog.
class IAPShopView : public View {
    void WalkedIn() override {
        GlobalGUI::I().loadUIView->EndLoadView();
        BaseDialog* store =
            DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(PopupIapParams::TypePopup::PACKS));
        if (!store) return ReturnBehindCurtain();
        store->onClose.AddOnce(this, [this] {
            if (IsShown()) GlobalGUI::I().loadUIView->StartoadView([shop = Ref<View>(this)] { ReturnIfShown(shop); });
        });
    }

    void Update() override { BackKey::ReachesScreen(); }

    bool IsShown() const { return !World::IsQuitting() && ViewManager::I().CurrentView() == this; }

    // Whatever has taken its place meanwhile, after a scene load or a switch, stays, and is not left in the dark.
    static void ReturnIfShown(const Ref<View>& shop) {
        if (shop && ViewManager::I().CurrentView() == shop.Get()) return ViewManager::SwitchPrevious();
        GlobalGUI::I().loadUIView->EndLoadView();
    }
};

GM_COMPONENT(CreditView);
GM_COMPONENT(IAPShopView);

}  // namespace
}  // namespace gm

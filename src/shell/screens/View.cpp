/*
 * Gives the screens their shared store buttons and sale badges. Describe binds the handlers by
 * name, and each store handler opens the same dialog on a different tab.
 */
#include "shell/screens/View.h"

#include "core/player/CurrentUser.h"
#include "engine/data/Fields.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/StoreParams.h"

namespace gm {
namespace {

using Tab = PopupIapParams::TypePopup;

void ShowStore(Tab tab) { DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(tab)); }

}  // namespace

void View::Describe(Fields& f) {
    f.Optional("objX2", objX2);
    // A pointer to a virtual method still calls the screen's own override.
    f.Handler("OnBack", this, &View::OnBack);
    f.Handler("OnShowChest", this, &View::OnShowChest);
    f.Handler("OnShowPacks", this, &View::OnShowPacks);
    f.Handler("OnShowGemPacks", this, &View::OnShowGemPacks);
    f.Handler("OnShowCoinPacks", this, &View::OnShowCoinPacks);
}

// A screen that overrides this must call it, or ShowSaleBadges, to update its badges.
void View::Setup(const ViewParams*) { ShowSaleBadges(); }

void View::ShowSaleBadges() {
    // The sale is checked only at this call, so badges do not change by themselves when it ends.
    for (const Ref<Node> badge : objX2) badge->SetActive(CurrentUser::main()->_X2SuperSaleSchedule.IsCounDown());
}

void View::OnShowChest() { ShowStore(Tab::CHEST); }

void View::OnShowPacks() { ShowStore(Tab::PACKS); }

void View::OnShowGemPacks() { ShowStore(Tab::GEMS); }

void View::OnShowCoinPacks() { ShowStore(Tab::COINS); }

// The blank screen of a fight.
class EmptyView : public View {};

GM_COMPONENT(EmptyView);

}  // namespace gm

/*
 * Opens the hero shop, its popups and the conversion dialog. The template arguments fix a hero or
 * a tab, so that each table entry can be called without arguments.
 */
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Sample.h"
#include "shell/dialogs/params/HeroParams.h"

namespace gm::playtest {
namespace {

template <int Hero>
void OpenRosterOn() {
    // The jump sits in the callback because the list belongs to the shop view, which has to be
    // current before it can be searched.
    ViewManager::SwitchView(ViewIndex::ShopView,
                            [] { ViewManager::I().CurrentView()->node->GetInChildren<SnapList>()->JumpTo(Hero); });
}

template <int Tab>
void OpenConversionOn() {
    // The toggle is released as if by a pointer, so the dialog's own tab handling runs. Tab counts
    // the toggles in the order of the search, from 0: 1 opens the merge sample and 2 the split
    // sample.
    DialogManager::Show(DialogIndex::PopupConvert)->node->AllInChildren<Toggle>().at(Tab)->PointerUp(true);
}

void OpenFragmentWarning() {
    // One localized text is filled into another, so both follow the current language.
    const std::string warning = Localization::Format("Heroes.NotiValue", Localization::Get("Heroes.Fragment"));
    DialogManager::Show(DialogIndex::MessageShopViewDialog, MessageShopViewDialogParams(3, 10, warning));
}

const Sample samples[] = {
    {"ShopView", OpenView<ViewIndex::ShopView>},
    {"ShopView.Locked", OpenRosterOn<9>},
    {"PopupUnlock", [] { DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams(4)); }},
    {"PopupUnlock.Rankup", [] { DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams(9, true)); }},
    {"PopupRankup", [] { DialogManager::Show(DialogIndex::PopupRankup, PopupRankupParams(0)); }},
    {"InforRankDialog", [] { DialogManager::Show(DialogIndex::PopupInforRank, InforRankParams(0)); }},
    {"MessageShopViewDialog", OpenFragmentWarning},
    {"PopupConvert", OpenDialog<DialogIndex::PopupConvert>},
    {"PopupConvert.Merge", OpenConversionOn<1>},
    {"PopupConvert.Split", OpenConversionOn<2>},
};

}  // namespace
}  // namespace gm::playtest

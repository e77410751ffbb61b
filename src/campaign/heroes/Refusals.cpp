/*
 * Checks a price against what the player holds and turns a shortfall into a dialog. The two
 * Require functions return true with no side effect when there is enough; otherwise they show one
 * dialog and return false, so the caller only has to stop. Nothing here spends anything.
 */
#include "campaign/heroes/Refusals.h"

#include "core/player/DataManager.h"
#include "engine/text/Localization.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/Shortfall.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/MessageParams.h"

namespace gm {

Color PriceColor(bool affordable) { return affordable ? Color{} : Color::Hex(0xff5a50); }

bool CanAfford(CurrencyType currency, int price) {
    if (currency == CurrencyType::KRELLE) return DataManager::I().krell() >= price;
    // A gem price of 50 passes with 50 gems and fails with 49. A FRAGMENT price passes unchecked,
    // so fragments have to go through RequireFragments.
    return currency != CurrencyType::GEM || DataManager::I().diamond() >= price;
}

bool RequireCurrency(CurrencyType currency, int price) {
    if (CanAfford(currency, price)) return true;
    ShowShortfall(currency, Localization::Get("Heroes.Go"));
    return false;
}

bool RequireFragments(int hero, int need) {
    const int have = DataManager::GetFragment(hero);
    if (have >= need) return true;
    const std::string warning = Localization::Format("Heroes.NotiValue", Localization::Get("Heroes.Fragment"));
    DialogManager::Show(DialogIndex::MessageShopViewDialog, MessageShopViewDialogParams(have, need, warning));
    return false;
}

void ShowRefusal(std::string_view key) {
    DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams(Localization::Get(key)));
}

}  // namespace gm

/*
 * Tells the player that gems or coins are short, with an option that leads to the store, and
 * spends gems only when the balance covers the price. Any currency other than GEM is treated as
 * coins.
 */
#include "shell/dialogs/Shortfall.h"

#include "core/player/DataManager.h"
#include "engine/text/Localization.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/dialogs/params/StoreParams.h"

namespace gm {

void ShowShortfall(CurrencyType currency, std::string_view option) {
    const PopupIapParams store(currency == CurrencyType::GEM ? PopupIapParams::TypePopup::GEMS
                                                             : PopupIapParams::TypePopup::COINS);
    // The store record is captured by value, because the option is pressed after this function has
    // returned.
    ShowShortfall(currency, option, [store] { DialogManager::Show(DialogIndex::PopupIAP, store); });
}

void ShowShortfall(CurrencyType currency, std::string_view option, Callback toStore) {
    const std::string_view name = currency == CurrencyType::GEM ? "Heroes.Gem" : "Heroes.Coin";
    const MessageWithOptionDialogParams message(Localization::Format("Heroes.NotiValue", Localization::Get(name)),
                                                std::string(option), std::move(toStore));
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, message);
}

bool TrySpendGems(int price, std::string_view location) {
    // A balance equal to the price is enough: 50 gems pay a price of 50, while 51 shows the
    // shortfall and spends nothing.
    if (DataManager::I().diamond() < price) {
        ShowShortfall(CurrencyType::GEM);
        return false;
    }
    DataManager::I().SpendDiamond(price, location);
    return true;
}

}  // namespace gm

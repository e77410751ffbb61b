#include "shell/dialogs/Shortfall.h"

#include "core/player/DataManager.h"
#include "engine/text/Localization.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/dialogs/params/StoreParams.h"

namespace gm {

void ShowShortfall(CurrencyType currency, std::string_view option) {
    const bool gems = currency == CurrencyType::GEM;
    const PopupIapParams store(gems ? PopupIapParams::TypePopup::GEMS : PopupIapParams::TypePopup::COINS);
    const MessageWithOptionDialogParams message(
        Localization::Format("Heroes.NotiValue", Localization::Get(gems ? "Heroes.Gem" : "Heroes.Coin")),
        std::string(option), [store] { DialogManager::Show(DialogIndex::PopupIAP, store); });
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, message);
}

bool TrySpendGems(int price, std::string_view location) {
    if (DataManager::I().diamond() < price) {
        ShowShortfall(CurrencyType::GEM);
        return false;
    }
    DataManager::I().SpendDiamond(price, location);
    return true;
}

}  // namespace gm

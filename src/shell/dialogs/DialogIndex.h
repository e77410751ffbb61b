#pragma once

#include <string>

namespace gm {

// The modal dialogs, whose templates lie in assets/ui/Dialog/.
enum class DialogIndex {
    None = -1,
    MessageDialog = 2,
    ExitGameDialog,
    BuyKrellDialog = 5,
    MessageWithOptionDialog,
    BuyDiamondDialog,
    BuyStarterPackDialog,
    YesNoDialog,
    BoosterDialog,
    AchievementDialog,
    RatingDialog = 20,
    NoelPackDialog = 22,
    NoelGiftDialog,
    PopupShowReward,
    PopupIAP,
    PopupBuyPacks,
    PopupConvert,
    PopupRemoveAds,
    PopupPackMoney,
    PopupCardHeroSale,
    PopupPackChap1,
    PopupUnlock,
    PopupInforRank,
    PopupSuperSale,
    PopupHeroSale,
    PopupShowCardHero,
    MessageShopViewDialog,
    BuyBoosterDialog,
    SettingView,
    PackCombo,
    PopupRankup,
    PopupLife,
};

// For all but three, the member's own name.
std::string TemplateNameOf(DialogIndex dialog);

}  // namespace gm

/*
 * Checks and takes the price of a hero's next level or unlock. Each requirement has a helper that
 * shows its own message and returns false, so a purchase stops at the first one that fails.
 * Payment comes after the checks, and a level-up then records the mission, the fragments and the
 * level before it saves.
 */
#include "campaign/heroes/HeroPurchases.h"

#include "campaign/heroes/Refusals.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/text/Localization.h"
#include "shell/curtains/Curtains.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"
#include "shell/screens/ViewManager.h"

namespace gm {
namespace {

// The overall number of the second chapter's first level, with chapters and levels counted from 0.
// It serves as the length of every chapter.
const int TotalLevelsPerChapter = MatchState::GetLevelCurrent(0, 1);

void Offer(std::string message, std::string option, Callback action) {
    DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                        MessageWithOptionDialogParams(std::move(message), std::move(option), std::move(action)));
}

void GoToCampaign() {
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchView(ViewIndex::SelectMapView); });
}

// The caller chooses only the label of the option; accepting it leads to the campaign map in
// either case.
bool RequireTotalLevel(int hero, int totalLevel, std::string option) {
    if (MatchState::GetTotalLevel() >= totalLevel) return true;
    Offer(Localization::Format("Heroes.NotiLevel", GateText(totalLevel), Localization::Get("Other.StoryMode"),
                               ConfigDataManager::Hero(hero).name),
          std::move(option), GoToCampaign);
    return false;
}

bool TrySpend(CurrencyType currency, int price, const std::string& location) {
    if (!RequireCurrency(currency, price)) return false;
    if (currency == CurrencyType::KRELLE) DataManager::I().SpendKrell(price, location);
    if (currency == CurrencyType::GEM) DataManager::I().SpendDiamond(price, location);
    return true;
}

}  // namespace

std::string GateText(int totalLevel) {
    // With 10 levels in a chapter, level 16 gives 16 / 10 + 1 = 2 and 16 % 10 + 1 = 7, so "2.7".
    return fmt::format("{}.{}", totalLevel / TotalLevelsPerChapter + 1, totalLevel % TotalLevelsPerChapter + 1);
}

bool TryLevelUp(int hero, Callback rankUp) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    // The cap is a level as the player counts them, from 1.
    if (record.getLevel() + 1 >= record.getMaxLevel_RankCurrent() && record.isShowRankup()) {
        Offer(Localization::Get("Other.WarningEvolve"), Localization::Get("Other.Evolve"), std::move(rankUp));
        return false;
    }

    const CostUpgrade& cost = ConfigDataManager::Prices().GetCostUpgrade(hero);
    const Cost price = cost.GetCoin();
    const int fragments = cost.GetFragment().value;
    if (!RequireTotalLevel(hero, cost.LevelRequire(), Localization::Get("Heroes.Go"))) return false;
    if (!RequireFragments(hero, fragments)) return false;
    // This check comes last because it also takes the money. Placed earlier, a lack of fragments
    // would refuse the purchase after the player had paid.
    if (!TrySpend(price.currencyType, price.value, fmt::format("ShopView_Upgrade_{}", hero))) return false;

    DataManager& data = DataManager::I();
    data.UpdateDailyMission(TypeMission::UPGRADE_HERO, 1);
    data.AddFragment(hero, -fragments, "ShopView");
    record.AddLevel();
    data.SaveGameData();
    return true;
}

bool TryPayUnlock(int hero, CurrencyType currency) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::Prices();
    if (currency == CurrencyType::GEM)
        return TrySpend(currency, prices.GetGemUnlock(hero).value, fmt::format("ShopView_Unlock_{}", hero));
    // A currency other than gems or fragments counts as paid, and nothing is taken.
    if (currency != CurrencyType::FRAGMENT) return true;

    const Cost& price = prices.GetFragmentUnlock(hero);
    // The level is tested first, and a failure there skips the fragment test, so the player sees
    // one message at a time.
    if (!RequireTotalLevel(hero, price.LevelRequire, "PLAY") || !RequireFragments(hero, price.value)) return false;
    DataManager::I().AddFragment(hero, -price.value, "ShopView");
    return true;
}

}  // namespace gm

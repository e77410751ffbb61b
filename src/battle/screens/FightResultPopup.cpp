/*
 * Supplies the steps that a result popup strings together: opening with a jingle, counting the
 * result, offering a sale pack and leaving for another screen. The count lives in a StoredInt, so
 * CountResult has to run before OfferSalePackIfDue for the present fight to be included.
 * CanImproveAnyHero stops at the first hero that qualifies and needs no popup, as it works from
 * the player's data and the price table.
 */
#include "battle/screens/FightResultPopup.h"

#include "battle/fighters/InGameManager.h"
#include "battle/screens/LeaveBattle.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/SaleOffer.h"
#include "shell/dialogs/params/BoosterDialogParams.h"
#include "shell/dialogs/params/StoreParams.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

const StoredInt ResultsSinceOffer{"popupwin.counter"};

// An unlocked hero needs both the coins and the fragments for its upgrade. A locked one can be had
// for gems alone, or for fragments together with a high enough total level: with 30 of 30
// fragments at level 4 where 5 is required, the gems decide.
bool CanImprove(int hero) {
    const DataManager& data = DataManager::I();
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::Prices();
    const int fragments = DataManager::GetFragment(hero);
    if (ConfigDataManager::Hero(hero).getUnlocked()) {
        if (!ConfigDataManager::Hero(hero).isShowUpgrade()) return false;
        const CostUpgrade& upgrade = prices.GetCostUpgrade(hero);
        return upgrade.GetCoin().value < data.krell() && upgrade.GetFragment().value < fragments;
    }
    const Cost& unlock = prices.GetFragmentUnlock(hero);
    return data.diamond() >= prices.GetGemUnlock(hero).value ||
           (fragments >= unlock.value && MatchState::GetTotalLevel() >= unlock.LevelRequire);
}

}  // namespace

void FightResultPopup::Describe(Fields& f) {
    f("txtCoin", balances.coin);
    f("txtDiamond", balances.gem);
    f.Handler("OnShowCoinPacks", this, &FightResultPopup::OnShowCoinPacks);
    f.Handler("OnShowGemPacks", this, &FightResultPopup::OnShowGemPacks);
}

void FightResultPopup::OnShowCoinPacks() {
    DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(PopupIapParams::TypePopup::COINS));
}

void FightResultPopup::OnShowGemPacks() {
    DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(PopupIapParams::TypePopup::GEMS));
}

bool FightResultPopup::CanImproveAnyHero() {
    for (int hero = 0; hero < ConfigDataManager::HeroCount(); ++hero)
        if (CanImprove(hero)) return true;
    return false;
}

void FightResultPopup::Open(MenuSoundIndex jingle) {
    SetActive(true);
    AudioManager::I().StopMusic();
    AudioManager::I().PlaySound(jingle);
    InGameManager::I().isFighting = false;
    balances.Follow(*this);
}

void FightResultPopup::CountResult() { ResultsSinceOffer.Add(1); }

void FightResultPopup::OfferSalePackIfDue() {
    // The count has to exceed the remote limit: with a limit of 3, the fourth result brings the
    // offer, and the reset starts the next interval from zero.
    if (ResultsSinceOffer.Get() <= AnalyticsManager::instance().remote.ShowPackInGame()) return;
    ResultsSinceOffer.Reset();
    ShowSaleOffer();
}

void FightResultPopup::LeaveTo(ViewIndex view) {
    LeaveBattleTo(view);
    Off();
}

void FightResultPopup::LeaveAfterInterstitialTo(ViewIndex view) {
    // LeaveTo is handed over as the ad's callback, so the popup stays up until that runs.
    AdsManager::I().ShowInterstitial(WhileAlive(this, [this, view] { LeaveTo(view); }));
}

void FightResultPopup::OpenBoostersForReplay(int level, int chapter, Callback onLeave) {
    BoosterDialogParams params(BoosterDialogParams::EType::REPLAY);
    params.PrevLevel = level;
    params.PrevMap = chapter;
    params.onLeave = std::move(onLeave);
    DialogManager::Show(DialogIndex::BoosterDialog, params);
}

}  // namespace gm

/*
 * Decides which offers a hero gets and fills in their prices. OnShow first switches the buttons on
 * or off from the hero's record, then calls a Show function only for the offers that are on, so
 * hidden ones keep their old contents. It only displays: the buttons' taps are handled by the
 * screen, and the payment is made there.
 */
#include "campaign/heroes/ShopOffers.h"

#include "campaign/heroes/HeroPurchases.h"
#include "campaign/heroes/Refusals.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void ShopOffers::Describe(Fields& f) {
    f("obj_fragment", obj_fragment);
    f("imgUnlockProgress", unlockBar_.img_progressFragment);
    f("txt_fragment", unlockBar_.txt_progress);
    f("btnBuyFragment", btnBuyFragment);
    f("txtButtonUnlockFragment", txtButtonUnlockFragment);
    f("imgButtonUnlockFragment", imgButtonUnlockFragment);
    f("sprite_unlock_default", sprite_unlock_default);
    f("sprite_unlock_highlight", sprite_unlock_highlight);
    f("btnBuy", btnBuy);
    f("txtGemUnlock", txtGemUnlock);

    f("btnUpgrade", btnUpgrade);
    f("txtCostUpgrade", txtCostUpgrade);
    f("imgUpgradeCurrency", imgUpgradeCurrency);
    f("iconCurrencys", iconCurrencys);
    f("objMaxed", objMaxed);

    f("btnRankup", btnRankup);
    f("imgStoneIcon", imgStoneIcon);
    f("imgStoneProgress", stoneBar_.img_progressFragment);
    f("txtStoneRankUp", stoneBar_.txt_progress);
    f("objArrawRankup", objArrawRankup);
}

void ShopOffers::OnShow(int hero) const {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    for (const Ref<Node> offer : {obj_fragment, btnBuyFragment, btnBuy}) offer->SetActive(!record.getUnlocked());
    btnUpgrade->SetActive(record.isShowUpgrade());
    btnRankup->SetActive(record.isShowRankup());
    // Means that no level-up is on offer to an unlocked hero. The rank-up is tested on its own, so
    // its button can be on show beside this one.
    objMaxed->SetActive(record.getUnlocked() && !record.isShowUpgrade());
    if (!record.getUnlocked()) ShowUnlock(hero);
    if (record.isShowUpgrade()) ShowLevelUp(hero);
    if (record.isShowRankup()) ShowRankUp(hero);
}

void ShopOffers::ShowUnlock(int hero) const {
    const Cost& price = ConfigDataManager::Prices().GetFragmentUnlock(hero);
    // The gate compares the player's total level, not the hero's. With LevelRequire 20, a total of
    // 19 gives the default picture and the level text, and 20 gives the highlighted picture and
    // the unlock text. The button stays active either way; only its look tells the two apart.
    const bool open = MatchState::GetTotalLevel() >= price.LevelRequire;
    unlockBar_.Show(DataManager::GetFragment(hero), price.value);
    txtButtonUnlockFragment->SetText(
        StringExtensions::ToUpper(open ? Localization::Get("Heroes.Unlock")
                                       : Localization::Get("Heroes.Level") + " " + GateText(price.LevelRequire)));
    imgButtonUnlockFragment->SetPicture(open ? sprite_unlock_highlight : sprite_unlock_default);
    // The gem unlock has a price of its own and doesn't depend on the gate above.
    txtGemUnlock->SetNumber(ConfigDataManager::Prices().GetGemUnlock(hero).value);
}

void ShopOffers::ShowLevelUp(int hero) const {
    const Cost price = ConfigDataManager::Prices().GetCostUpgrade(hero).GetCoin();
    txtCostUpgrade->SetNumber(price.value);
    // Red by the coins in hand, whatever the price is paid in.
    txtCostUpgrade->SetColor(PriceColor(CanAfford(CurrencyType::KRELLE, price.value)));
    // Picks by position: entry 0 is for KRELLE and entry 1 for every other currency, so the
    // template has to list at least two icons in that order.
    imgUpgradeCurrency->SetPicture(iconCurrencys.at(price.currencyType == CurrencyType::KRELLE ? 0 : 1));
}

void ShopOffers::ShowRankUp(int hero) const {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    // The same stone id picks both the player's count and the icon below, so spritesStone has to
    // be ordered by that id.
    const int have = DataManager::I().GetStone(record.IDStoneRequire()), need = record.ValueStoneRequire();
    stoneBar_.Show(have, need);
    imgStoneIcon->SetPicture(MatchState::Current().spritesStone.at(record.IDStoneRequire()));
    // Reaching the need exactly is enough: 10 stones of 10 show the arrow, 9 don't.
    objArrawRankup->SetActive(have >= need);
}

GM_COMPONENT(ShopOffers);

}  // namespace gm

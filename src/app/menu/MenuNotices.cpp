/*
 * Answers whether each of the menu's badges is due, from the player's record, the price tables and
 * the running timers. The checks keep no state of their own, so an answer holds only for the
 * moment of the call and the menu has to ask again after a change.
 */
#include "app/menu/MenuNotices.h"

#include "core/match/MatchState.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/StoredInt.h"
#include "core/tables/ConfigDataManager.h"
#include "core/timers/TrueTime.h"
#include "store/gifts/OnlineGifts.h"

namespace gm::MenuNotices {
namespace {

constexpr int CalendarDays = 28;
// One limit for each gift. The position is also the number at the end of the stored counter's key.
constexpr int FreeGiftsPerDay[] = {5, 3, 5, 5};

// Needs the fragments and the money together. The price names its own currency, and one that is
// neither of the two below counts as not affordable.
bool CanLevelUp(int hero) {
    if (!ConfigDataManager::Hero(hero).isShowUpgrade()) return false;
    const CostUpgrade& price = ConfigDataManager::Prices().GetCostUpgrade(hero);
    if (DataManager::GetFragment(hero) < price.GetFragment().value) return false;
    const Cost money = price.GetCoin();
    return (money.currencyType == CurrencyType::KRELLE && DataManager::I().krell() >= money.value) ||
           (money.currencyType == CurrencyType::GEM && DataManager::I().diamond() >= money.value);
}

// Gems alone are enough. The other way needs both the fragments and the total level, so the level
// does not hold back a player who pays in gems.
bool CanUnlock(int hero) {
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::Prices();
    const Cost& fragments = prices.GetFragmentUnlock(hero);
    return DataManager::I().diamond() >= prices.GetGemUnlock(hero).value ||
           (DataManager::GetFragment(hero) >= fragments.value && MatchState::GetTotalLevel() >= fragments.LevelRequire);
}

}  // namespace

bool CanOpenChest() {
    const DataManager& data = DataManager::I();
    return !CurrentUser::main()->_CommonChestSchedule.IsCounDown() || data.commonkey() > 0 || data.epickey() > 0;
}

bool CanTakeOnlineGift() { return OnlineGifts::CanTakeNext(); }

bool CanTakeEveryFreeGift() {
    for (int gift = 0; gift < std::ssize(FreeGiftsPerDay); ++gift)
        if (StoredInt{"daily_freegift_" + std::to_string(gift)}.Get() >= FreeGiftsPerDay[gift]) return false;
    return true;
}

bool CanSpinForFree() { return !CurrentUser::main()->_FreeSpinVideoSchedule.IsCounDown(); }

bool CanTakeDailyGift() {
    // Day 27 is the last that still offers a gift; from 28 on the badge stays off.
    return !DataManager::isCollectDailyGift() && DataManager::I().saveData.playedDay < CalendarDays;
}

bool CanGrowHero() {
    for (int hero = 0; hero < ConfigDataManager::HeroCount(); ++hero)
        if (ConfigDataManager::Hero(hero).getUnlocked() ? CanLevelUp(hero) : CanUnlock(hero)) return true;
    return false;
}

int SecondsToOnlineGift() { return TrueTime::main()->time_get_online_reward > 0 ? OnlineGifts::SecondsToNext() : 0; }

}  // namespace gm::MenuNotices

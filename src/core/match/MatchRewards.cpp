/*
 * Decides what a match pays out and which stone, hero or sale pack chance brings up. Rewards for a
 * level depend on whether it was completed before, so they must be asked for before the win is
 * recorded. The random picks build a list of weights and return the position drawn, which makes
 * the order of each list part of its meaning.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/match/MatchState.h"
#include "core/match/WeightedPick.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/Offers.h"
#include "core/tables/ConfigDataManager.h"

namespace gm {
namespace {

constexpr int BossGems = 5, FirstClearFragments = 2;

// Completion is looked up for the current difficulty, so a level cleared at one can still pay its
// first-clear rewards at another.
bool IsCompleted(int level, int chapter) { return DataManager::GetCompletedLevel(level, MatchState::dif(), chapter); }

// A new player's first hero is favoured until it has fragments to level up with.
bool FirstHeroNeedsFragments() {
    // Levels count from 0 here, so 9 is the player's level 10.
    return MatchState::player() == 0 && ConfigDataManager::Hero(0).getLevel() <= 9 && DataManager::GetFragment(0) <= 7;
}

bool AllCombosBought() {
    for (int panel = 0; panel < Offers::ComboCount; ++panel)
        if (!Offers::ComboBought(panel).IsOn()) return false;
    return true;
}

}  // namespace

int MatchState::GetCoinReward(int level, int chapter) {
    const RemoteValues& remote = AnalyticsManager::instance().remote;
    // The products are taken in 64 bits so that large remote values can't overflow before
    // Saturated narrows the sum.
    const int coins = Saturated(remote.base_CoinWin() + int64_t{chapter} * remote.base_CoinMapWin() +
                                int64_t{GetLevelCurrent(level, chapter)} * remote.xCoin_Win());
    // A replay pays a tenth, rounded down: 275 coins become 27.
    return IsCompleted(level, chapter) ? coins / 10 : coins;
}

int MatchState::GetGemReward(int level, int chapter) const {
    return !IsCompleted(level, chapter) && isLevelBoss(level) ? BossGems : 0;
}

int MatchState::GetHeroReward(int level, int chapter) { return IsCompleted(level, chapter) ? 0 : FirstClearFragments; }

int MatchState::GetKrelleReward() const {
    const auto* mode =
        ConfigDataManager::configGameMode->GetRecord(ConfigGameModeRecord::IdOf(gameMode, gameDifficult));
    const int reward = mode ? mode->reward : 0;
    if (gameMode != GameMode::SURVIVAL) return reward;
    const int beaten = static_cast<int>(arcadeLastEnemy.size());
    // With a reward of 10, beating 0, 1, 2 and 3 enemies pays 0, 5, 20 and 40.
    return beaten < 2 ? beaten * reward / 2 : (2 * beaten - 2) * reward;
}

// Returns just the addition, not the raised value. The hero's own features count for it alone,
// those for all heroes are gathered from the whole table: own 0.1 and shared 0.05 on a base of 200
// give 30.
float MatchState::GetValueBonus(int idHero, float baseValue, HeroDataRecord::Option option) {
    const float own = ConfigDataManager::Hero(idHero).AddFeatures(0, option, false);
    float shared = 0;
    for (const HeroDataRecord& hero : ConfigDataManager::configHeroData->records)
        shared = hero.AddFeatures(shared, option, true);
    return own * baseValue + shared * baseValue;
}

bool MatchState::isHasX2Gem() {
    for (int pack = 0; pack < GameConfig::GemPackCount; ++pack)
        if (Offers::GemPackDoubled(pack).IsOn()) return true;
    return false;
}

int MatchState::RandomStoneCommon() { return WeightedPickOrLast({60, 30, 10}); }

// The weights add up to 122 and needn't make 100; the last stone has 2 of those 122.
int MatchState::RandomStoneEpic() { return WeightedPickOrLast({40, 30, 20, 15, 10, 5, 2}); }

int MatchState::RandomHero() {
    std::vector<float> weights(ConfigDataManager::HeroCount(), 10);
    if (FirstHeroNeedsFragments()) weights[0] = 300;
    return WeightedPickOrLast(weights);
}

// Goes by hero index, so the table needs at least as many heroes as there are weights. Hero 0 has
// no weight, and unlocked heroes lose theirs.
int MatchState::RandomHeroUnlock() {
    std::vector<float> weights{0, 10, 10, 7, 10, 3, 1, 1, 2, 2};
    for (int hero = 0; hero < std::ssize(weights); ++hero)
        if (ConfigDataManager::Hero(hero).getUnlocked()) weights[hero] = 0;
    return WeightedPickOrLast(weights);
}

// Leaves out the hero being converted and favours those after it: with four heroes and id 1 the
// weights are 100, 0, 120, 120.
int MatchState::RandomHeroConvert(int id) {
    std::vector<float> weights;
    weights.reserve(ConfigDataManager::HeroCount());
    for (int hero = 0; hero < ConfigDataManager::HeroCount(); ++hero)
        weights.push_back(hero == id ? 0 : (hero > id ? 120 : 100));
    return WeightedPickOrLast(weights);
}

int MatchState::RandomSalePack() {
    std::vector<float> weights;
    // Each call adds one weight, even for a withdrawn pack, so that the positions of later packs
    // don't shift.
    const auto offer = [&](const StoredInt& budget, bool withdrawn) {
        weights.push_back(withdrawn ? 0 : budget.Get());
    };
    offer(Offers::RemoveAdsBudget, Offers::RemoveAdsBought.IsOn() || DataManager::I().totalIapPurchased() > 0);
    offer(Offers::MoneyBudget, Offers::MoneyBought.IsOn() || StoredInt{"PopupPackMoney"}.IsOn());
    // Chapter packs start at position 2. With three chapters they take 2 to 4, the super sale 5
    // and the combo 6.
    for (int chapter = 0; chapter < GameConfig::ChapterCount; ++chapter)
        offer(Offers::ChapterBudget(chapter),
              Offers::ChapterBought(chapter).IsOn() || chapter > DataManager::MapCurrent());
    offer(Offers::SuperSaleBudget, !CurrentUser::main()->_X2SuperSaleSchedule.IsCounDown());
    offer(Offers::ComboBudget, AllCombosBought());
    // When no pack is drawn the result is -1, which callers must not use as a position.
    return WeightedPick(weights).value_or(-1);
}

}  // namespace gm

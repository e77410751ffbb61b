/*
 * Works out a card's name, picture and payment by branching on its item type. Coins, gems and keys
 * read name and icon from one table, while heroes and stones look theirs up by ID. Payment ends in
 * GrantCard, which GrantClaim falls back on and OweCard wraps for later.
 */
#include "store/rewards/Cards.h"

#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"

namespace gm {
namespace {

using enum CardData::ItemType;

struct Item {
    std::string_view nameKey, icon;
};

Item ItemOf(CardData::ItemType kind) {
    switch (kind) {
        case COIN: return {"Heroes.Coin", "icon/coins"};
        case GEM: return {"Heroes.Gem", "icon/gems"};
        case EPIC_KEY: return {"Other.EpicKey", "icon/key-epic"};
        case COMMON_KEY: return {"Other.CommonKey", "icon/key"};
        // Serves stones, which share one name key. CardIcon takes their pictures from MatchState
        // before it would ask here.
        default: return {"Other.Soul", ""};
    }
}

}  // namespace

std::string CardName(const CardData& card) {
    if (card.itemType == HERO) return ConfigDataManager::Hero(card.ID).name;
    // Stones are numbered from 1 for the player, so ID 0 reads as the name and "1". Hero names
    // skip the upper-casing.
    const std::string name = StringExtensions::ToUpper(Localization::Get(ItemOf(card.itemType).nameKey));
    return card.itemType == STONE ? fmt::format("{} {}", name, card.ID + 1) : name;
}

std::string CardIcon(const CardData& card) {
    if (card.itemType == HERO) return ConfigDataManager::Hero(card.ID).getSprite2(true);
    if (card.itemType == STONE) return MatchState::Current().spritesStone.at(card.ID);
    return std::string(ItemOf(card.itemType).icon);
}

std::string AmountLabel(int amount) { return fmt::format("x{}", amount); }

int RankGradeOf(int hero) { return static_cast<int>(ConfigDataManager::Hero(hero).getRank()); }

void GrantCard(const CardData& card, std::string_view location) {
    DataManager& data = DataManager::I();
    switch (card.itemType) {
        case COIN: return data.AddKrell(card.value, location);
        case GEM: return data.AddDiamond(card.value, location);
        case HERO: return data.AddFragment(card.ID, card.value, location);
        case EPIC_KEY: return data.AddEpicKey(card.value, location);
        case COMMON_KEY: return data.AddCommonKey(card.value, location);
        case STONE: return data.EarnStone(card.ID, card.value, location);
    }
}

void GrantClaim(const CardData& card, std::string_view location) {
    DataManager& data = DataManager::I();
    // The early returns matter: falling through to GrantCard would pay the same coins or gems
    // twice.
    if (card.itemType == COIN) return data.AddKrellInShares(card.value, location);
    if (card.itemType == GEM) return data.AddDiamondInShares(card.value, location);
    GrantCard(card, location);
}

OwedReward OweCard(const CardData& card) {
    // The card is captured by value, so the reward can outlive the caller's card.
    return OwedReward([card] { GrantCard(card, CardsLocation); });
}

}  // namespace gm

/*
 * Deals the cards of a chest from a small table of recipes: fragment cards first, then stone
 * cards. Each builder replaces listData with a fresh deal, and the CardData constructors draw
 * whatever the caller leaves out.
 */
#include "shell/dialogs/params/RewardParams.h"

#include "core/match/MatchState.h"
#include "core/player/StoredInt.h"
#include "engine/base/Random.h"

namespace gm {
namespace {

struct Chest {
    int heroCards, fewestFragments, fragmentsBelow;
    int stoneCards, stones;
    int (*drawStoneLevel)();
};

constexpr Chest Common{2, 2, 4, 1, 1, MatchState::RandomStoneCommon};
constexpr Chest Epic{3, 6, 12, 2, 2, MatchState::RandomStoneEpic};
constexpr Chest StarBar{3, 4, 8, 2, 1, MatchState::RandomStoneCommon};

// A player's very first card is of the starting hero, so that there is something to upgrade.
int DrawHero() {
    const StoredInt hasDrawn{"firtchest"};
    if (hasDrawn.Get() != 0) return MatchState::RandomHero();
    // Set at the draw itself, so even the second card of the same chest is already random.
    hasDrawn.Set(1);
    return 0;
}

int DrawFragments(const Chest& chest) { return Random::Range(chest.fewestFragments, chest.fragmentsBelow); }

// The factor scales the amounts and not the number of cards: Epic with 10 still gives 3 + 2 cards,
// each stone card holding 10 * 2 = 20.
std::vector<CardData> Deal(const Chest& chest, int times = 1) {
    std::vector<CardData> cards;
    cards.reserve(chest.heroCards + chest.stoneCards);
    for (int i = 0; i < chest.heroCards; ++i) cards.emplace_back(times * DrawFragments(chest));
    for (int i = 0; i < chest.stoneCards; ++i)
        cards.emplace_back(chest.drawStoneLevel(), times * chest.stones, CardData::ItemType::STONE);
    return cards;
}

}  // namespace

CardData::CardData() : CardData(DrawFragments(Common)) {}

CardData::CardData(int fragments) : CardData(DrawHero(), fragments) {}

void RewardParams::OnGecCommonData() { listData = Deal(Common); }

void RewardParams::OnGetEpicData() { listData = Deal(Epic); }

void RewardParams::OnGetEpicDatax10() { listData = Deal(Epic, 10); }

void RewardParams::OnGetEpicData2() { listData = Deal(StarBar); }

}  // namespace gm

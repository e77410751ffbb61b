#pragma once

#include <vector>

#include "core/tables/GameEnums.h"

namespace gm {

class Fields;

struct Cost {
    // The overall campaign level that the purchase needs.
    int LevelRequire = 0;
    int value = 0;
    CurrencyType currencyType = CurrencyType::KRELLE;

    void Describe(Fields& f);
};

// The price of one level-up: coins or gems, then fragments.
struct CostUpgrade {
    std::vector<Cost> cost;

    int LevelRequire() const { return GetCoin().LevelRequire; }
    Cost GetCoin() const { return cost.at(0); }
    const Cost& GetFragment() const { return cost.at(1); }

    void Describe(Fields& f);
};

// What it costs to unlock heroes and to level them up.
struct ConfigUpgradeHeroRecord {
    // How many levels a rank grade counts for.
    int LevelRankUp = 10;
    // By true level.
    std::vector<CostUpgrade> upgradeCosts;
    // By hero.
    std::vector<Cost> gem_unlock, fragment_unlock;

    // The hero's level, plus what its grade above C counts for.
    int GetTrueLevel(int hero) const;
    const CostUpgrade& GetCostUpgrade(int hero) const { return upgradeCosts.at(GetTrueLevel(hero)); }
    const Cost& GetGemUnlock(int hero) const { return gem_unlock.at(hero); }
    const Cost& GetFragmentUnlock(int hero) const { return fragment_unlock.at(hero); }

    void Describe(Fields& f);
};

}  // namespace gm

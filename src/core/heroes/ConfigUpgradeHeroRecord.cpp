/*
 * Names the data keys of hero prices and works out the level those prices go by.
 */
#include "core/heroes/ConfigUpgradeHeroRecord.h"

#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"

namespace gm {

// With LevelRankUp at 10, level 4 at a grade whose value is 3 gives 4 + 10 * 2 = 24.
int ConfigUpgradeHeroRecord::GetTrueLevel(int hero) const {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    return record.getLevel() + LevelRankUp * (static_cast<int>(record.getRank()) - 1);
}

void Cost::Describe(Fields& f) {
    f("LevelRequire", LevelRequire);
    f("value", value);
    f("currencyType", currencyType);
}

void CostUpgrade::Describe(Fields& f) { f("cost", cost); }

void ConfigUpgradeHeroRecord::Describe(Fields& f) {
    f("LevelRankUp", LevelRankUp);
    f("upgradeCosts", upgradeCosts);
    f("gem_unlock", gem_unlock);
    f("fragment_unlock", fragment_unlock);
}

}  // namespace gm

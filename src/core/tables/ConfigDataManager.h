#pragma once

#include <optional>

#include "core/heroes/ConfigUpgradeHeroRecord.h"
#include "core/heroes/HeroDataRecord.h"
#include "core/tables/BNDataTable.h"
#include "core/tables/ConfigRecords.h"
#include "engine/scene/Singleton.h"

namespace gm {

using ConfigBattleMap = BNDataTable<ConfigBattleMapRecord, &ConfigBattleMapRecord::id>;
using ConfigFighter = BNDataTable<ConfigFighterRecord, &ConfigFighterRecord::name_show>;
using ConfigHeroData = BNDataTable<HeroDataRecord, &HeroDataRecord::name>;
using ConfigUpgradeHero = BNDataTable<ConfigUpgradeHeroRecord, &ConfigUpgradeHeroRecord::LevelRankUp>;
using ConfigGameMode = BNDataTable<ConfigGameModeRecord, &ConfigGameModeRecord::id>;
using ConfigDailyMission = BNDataTable<ConfigDailyMissionRecord, &ConfigDailyMissionRecord::idMission>;

struct ConfigAI : BNDataTable<ConfigAIRecord, &ConfigAIRecord::id> {
    std::vector<ConfigAIRecord> GetAiLevel(int difficult) const;
};

// Loads the seven tables of assets/data/ at start-up, and holds them for the rest of the run.
class ConfigDataManager : public SingletonMono<ConfigDataManager> {
public:
    static inline std::optional<ConfigBattleMap> configBattleMap;
    static inline std::optional<ConfigFighter> configFighterNPC;
    static inline std::optional<ConfigHeroData> configHeroData;
    static inline std::optional<ConfigUpgradeHero> configHeroUpgrade;
    static inline std::optional<ConfigAI> configAI;
    static inline std::optional<ConfigGameMode> configGameMode;
    static inline std::optional<ConfigDailyMission> configDailyMission;

    static const HeroDataRecord& Hero(int id) { return configHeroData.value().records.at(id); }
    static int HeroCount() { return configHeroData.value().Count(); }
    static const ConfigFighterRecord& Fighter(int index) { return configFighterNPC.value().records.at(index); }
    static const ConfigUpgradeHeroRecord& Prices() { return configHeroUpgrade.value().records.front(); }

    // Runs the callback once every table is loaded. A missing or empty table is logged by name, and ends the load.
    static Routine ProgressLoadConfig(std::function<void()> callBack);
    void Init(std::function<void()> callBack = {}) { Start(ProgressLoadConfig(std::move(callBack))); }
};

}  // namespace gm

/*
 * Loads the data tables one after another into static holders and calls back when all are in. Each
 * table comes from a file named after it, so ConfigAI is read from data/ConfigAI.json. A table
 * that fails leaves its holder empty, and the accessors that need it then throw.
 */
#include "core/tables/ConfigDataManager.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"

namespace gm {
namespace {

template <class Table>
bool Load(const std::string& name, std::optional<Table>& holder) {
    holder = LoadRecord<Table>("data/" + name + ".json");
    if (holder && !holder->records.empty()) return true;
    Log::Error("The game cannot start without its table {}", name);
    holder.reset();
    return false;
}

}  // namespace

std::vector<ConfigAIRecord> ConfigAI::GetAiLevel(int difficult) const {
    std::vector<ConfigAIRecord> rows = records;
    std::erase_if(rows, [&](const ConfigAIRecord& row) { return row.diffcult != difficult; });
    return rows;
}

Routine ConfigDataManager::ProgressLoadConfig(std::function<void()> callBack) {
    // The chain stops at the first failure, so later tables are not tried and the callback does
    // not run.
    const bool complete = Load("ConfigBattleMap", configBattleMap) && Load("ConfigFighter", configFighterNPC) &&
                          Load("ConfigHeroData", configHeroData) && Load("ConfigHeroUpgrade", configHeroUpgrade) &&
                          Load("ConfigAI", configAI) && Load("ConfigGameMode", configGameMode) &&
                          Load("ConfigDailyMission", configDailyMission);
    if (complete && callBack) callBack();
    co_await NextFrame{};
}

GM_COMPONENT(ConfigDataManager);

}  // namespace gm

/*
 * Passes the fields of the config records to a Fields visitor, each together with the text name
 * under which the visitor sees it. A field that is not passed here never reaches the visitor. The
 * fighter record also cuts its list of level data into separate names.
 */
#include "core/tables/ConfigRecords.h"

#include <ranges>

#include "engine/data/Fields.h"

namespace gm {

void ConfigBattleMapRecord::Describe(Fields& f) {
    f("id", id);
    f("name", name);
    f("prefab", prefab);
}

// Cuts at each comma and trims nothing, so a name's index is its place in the list: "a,,b" gives
// "a", "" and "b". An empty text gives no names, where the code below would give one empty name.
std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
    std::vector<std::string> names;
    if (level_data.empty()) return names;
    std::string_view rest = level_data;
    // The view moves along level_data without copying it; the + 1 skips the comma itself.
    for (size_t comma; (comma = rest.find(',')) != rest.npos; rest.remove_prefix(comma + 1))
        names.emplace_back(rest.substr(0, comma));
    // The piece after the last comma, or the whole text when it has none.
    names.emplace_back(rest);
    return names;
}

void ConfigFighterRecord::Describe(Fields& f) {
    f("name_show", name_show);
    f("rank", rank);
    f("skin_name", skin_name);
    f("image", image);
    f("level_data", level_data);
}

void ConfigAIRecord::Describe(Fields& f) {
    f("id", id);
    // The key is a string of its own, so renaming the member leaves it as it is.
    f("diffcult", diffcult);
    f("melee_range", melee_range);
    f("defend_move_range", defend_move_range);
    f("strong_atk_range", strong_atk_range);
    f("defend_rate", defend_rate);
    f("counter_atk_rate", counter_atk_rate);
    f("counter_strong_atk_rate", counter_strong_atk_rate);
    f("counter_counter_rate", counter_counter_rate);
    f("counter_block_rate", counter_block_rate);
    f("block_counter_rate", block_counter_rate);
    f("melee_rate", melee_rate);
    f("atk_combo_rate", atk_combo_rate);
    f("atk_strong_rate", atk_strong_rate);
    f("stop_atk_rate", stop_atk_rate);
    f("dash_counter_rate", dash_counter_rate);
    f("dash_atk_combo_rate", dash_atk_combo_rate);
    f("dash_atk_strong_rate", dash_atk_strong_rate);
    f("dash_atk_counter_rate", dash_atk_counter_rate);
    f("normal_skill_rate", normal_skill_rate);
    f("super_skill_rate", super_skill_rate);
    f("ultra_skill_rate", ultra_skill_rate);
    f("charge_rate", charge_rate);
    f("transorm_rate", transorm_rate);
    f("action_delay", action_delay);
}

void ConfigGameModeRecord::Describe(Fields& f) {
    f("id", id);
    f("name", name);
    f("reward", reward);
    f("rule", rule);
    f("difficult", difficult);
}

void ConfigDailyMissionRecord::Describe(Fields& f) {
    f("idMission", idMission);
    f("desciption", desciption);
    f("target", target);
    f("reward", reward);
    f("reward_type", reward_type);
}

}  // namespace gm

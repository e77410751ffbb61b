#pragma once

#include <string>
#include <vector>

#include "core/tables/GameEnums.h"

namespace gm {

class Fields;

// A battle stage, whose template is "Map/" + prefab.
struct ConfigBattleMapRecord {
    int id = 0;
    std::string name, prefab;

    void Describe(Fields& f);
};

// An opponent of the roster.
struct ConfigFighterRecord {
    std::string name_show;
    ERank rank = ERank::D;
    std::string skin_name;
    // The picture that introduces the opponent.
    std::string image;
    // The names of its fighter data, one for each power level, with commas between them.
    std::string level_data;

    std::vector<std::string> GetLevelData() const;
    void Describe(Fields& f);
};

// How the opponent thinks at one AI level. Ranges are distances to the player; rates are chances in percent.
struct ConfigAIRecord {
    int id = 0;
    int diffcult = 0;
    float melee_range = 0, defend_move_range = 0, strong_atk_range = 0;
    int defend_rate = 0, counter_atk_rate = 0, counter_strong_atk_rate = 0, counter_counter_rate = 0;
    int counter_block_rate = 0, block_counter_rate = 0;
    int melee_rate = 0, atk_combo_rate = 0, atk_strong_rate = 0, stop_atk_rate = 0;
    int dash_counter_rate = 0, dash_atk_combo_rate = 0, dash_atk_strong_rate = 0, dash_atk_counter_rate = 0;
    int normal_skill_rate = 0, super_skill_rate = 0, ultra_skill_rate = 0;
    int charge_rate = 0, transorm_rate = 0;
    // Seconds between choosing an attack and starting it.
    float action_delay = 0;

    void Describe(Fields& f);
};

// A game mode at one difficulty.
struct ConfigGameModeRecord {
    int id = 0;
    // Both are text keys.
    std::string name;
    // Coins for a won fight.
    int reward = 0;
    std::string rule;
    int difficult = 0;

    static int IdOf(GameMode mode, GameDifficult difficulty) {
        return static_cast<int>(mode) + 4 * static_cast<int>(difficulty);
    }

    GameDifficult GetGameDifficult() const { return static_cast<GameDifficult>(difficult); }
    void Describe(Fields& f);
};

struct ConfigDailyMissionRecord {
    using TypeMission = gm::TypeMission;

    TypeMission idMission{};
    // A text key; its text takes the target as {0}.
    std::string desciption;
    int target = 0;
    int reward = 0;
    CurrencyType reward_type = CurrencyType::KRELLE;

    void Describe(Fields& f);
};

}  // namespace gm

/*
 * Holds fixed numbers and resource names as inline constants, so that the files including them
 * share one definition and can use them at compile time.
 */
#pragma once

#include <string_view>

namespace gm::GameConfig {

inline constexpr int ChapterCount = 10;
inline constexpr int LevelsPerChapter = 15;
inline constexpr int StoneKindCount = 7;
inline constexpr int GemPackCount = 5;

inline constexpr float BASE_EFFECT_SIZE = 35;
inline constexpr float RESKIN_CONFIG_BODY_SCALE = 1;
inline constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15;
inline constexpr int MAX_VIEW_ADS_REWARD = 20;
inline constexpr int SHOW_ADS_MATCH = 1;
inline constexpr int BOOST_BONUS_TIME = 3;
inline constexpr int UNLOCK_NEW_CHAR_NUM = 3;
inline constexpr int MAX_ATK_COMBO = 4;
inline constexpr int COIN_TO_SPIN = 200;
inline constexpr int COIN_TO_REBORN = 200;

// Views of string literals, which live for the whole run and need no allocation.
inline constexpr std::string_view EFFECT_POOL_NAME = "InGameEffect";
inline constexpr std::string_view NPC_PREFAB_PATH = "Characters/AI";
inline constexpr std::string_view PLAYER_PREFAB_PATH = "Characters/PLAYER";

// In seconds.
inline constexpr int CASINO_TIME_COOLDOWN = 900;
// One day is 24 * 3600 = 86400 seconds; the 900 above are 15 minutes.
inline constexpr int STARTER_PACK_LIMIT_TIME = 86400;
inline constexpr int COMBO_PACK_1_LIMIT_TIME = 86400;
inline constexpr int COMBO_PACK_2_LIMIT_TIME = 86400;

}  // namespace gm::GameConfig

/*
 * Names the modes, ranks, currencies and missions; the values count up from 0, so inserting one
 * shifts those after it.
 */
#pragma once

namespace gm {

// VERSUS is the story campaign.
enum class GameMode { ARCADE, VERSUS, SURVIVAL, TRANING, TOURNAMENT };

// Mode ids step by 4 per difficulty: VERSUS at HARD is 1 + 4 * 2 = 9.
enum class GameDifficult { EASY, MEDIUM, HARD, HELL };

// KRELLE is coins.
enum class CurrencyType {
    KRELLE,
    FRAGMENT,
    ADS,
    DIRECT_ADS,
    COMMING_SOON,
    NOEL_GIFT,
    GEM,
    KEY_EPIC,
    KEY_COMMON,
    STONE
};

enum class ERank { D, C, B, A, S, SS, L, SL, Z };

enum class TypeMission {
    STORY_MODE_NORMAL,
    TOURNAMENT,
    VIDEOADS,
    CASINO,
    CHEST_EPIC,
    CHEST_COMMON,
    ONLINE_GIFT,
    UPGRADE_HERO,
    UNLOCK_HERO,
    CONVERT_CARD,
    REVIVE,
    LOGIN,
    ALL,
    STORY_MODE_HARD
};

}  // namespace gm

/*
 * Computes what a hit costs its receiver, for the hero and for the opponent. Both start from the
 * base damage that the fighter data gives; the hero's grows by level, rank-ups and features, while
 * the opponent's grows by campaign level or is a multiple of the player's own.
 */
#include "core/heroes/HitData.h"

#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/data/Fields.h"

namespace gm {

int HitData::getDamage(int level, int ID) const {
    return DamageAt(level, ID, ConfigDataManager::Hero(ID).getRank_Upped());
}

int HitData::getDamage_NextRank(int level, int ID) const {
    return DamageAt(level, ID, ConfigDataManager::Hero(ID).getRank_Upped() + 1);
}

// Each rank-up adds 30% of the base and each level 10%, without compounding. A base of 100 at
// level 5 with 2 rank-ups and a bonus of 20 gives 60 + 50 + 100 + 20 = 230.
int HitData::DamageAt(int level, int ID, int rankUps) const {
    const int bonus = static_cast<int>(MatchState::GetValueBonus(ID, dame, HeroDataRecord::Option::Damge));
    const float byRank = dame * 0.3f * rankUps;
    const float byLevel = level * dame * 0.1f + dame + bonus;
    return static_cast<int>(byRank + byLevel);
}

int HitData::getDamage_NPC() const {
    const MatchState& match = MatchState::Current();
    if (match.gameMode == GameMode::TOURNAMENT) {
        const float factor = DataManager::I().tournamentData.ByRound({0.75f, 1.25f, 2.f, 2.5f}, 1.f);
        return static_cast<int>(getDamage(match.playerLevel, match.player()) * factor);
    }
    const int n = CampaignSelection::LevelIndex();
    // Whole division makes the growth rate rise by 0.02 every five levels. For n = 12 and a base
    // of 10: fives is 2, the rate 0.14, and 10 + 16 = 26, or 130 when dif() isn't 0.
    const int fives = n / 5;
    const int damage = dame + static_cast<int>((fives * 0.02f + 0.1f) * (n * dame));
    return match.dif() != 0 ? 5 * damage : damage;
}

void HitData::Describe(Fields& f) {
    // The list lookup has already read this key to find the entry; reading it again gives a newly
    // added entry its index.
    f("index", index);
    f("hitType", hitType);
    f("hitDirection", hitDirection);
    f("dame", dame);
    f("hitFx", hitFx);
    f("hitSound", hitSound);
    f("pushForce", pushForce);
    f("friction", friction);
    f("stunTime", stunTime);
    f("moveTime", moveTime);
    f("canCounter", canCounter);
    f("canBreakBlock", canBreakBlock);
}

}  // namespace gm

/*
 * Computes a fighter's health, KI, speed and damage from base stats, separately for the player's
 * heroes and for opponents. Heroes grow with level, rank and the bonuses from MatchState; the _NPC
 * methods use the tournament round or the campaign position instead. Nothing is cached, so results
 * follow the current mode, selection and hero record.
 */
#include "core/heroes/CharacterInfo.h"

#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"

namespace gm {
namespace {

using Option = HeroDataRecord::Option;

constexpr int LeastOpponentHP = 100, TutorialOpponentHP = 400, TutorialKI = 300;

int Whole(float value) { return static_cast<int>(value); }
bool InTournament() { return MatchState::Current().gameMode == GameMode::TOURNAMENT; }
const TournamentData& Bracket() { return DataManager::I().tournamentData; }
// A base of 150 with roundCurrent at 2 gives 250.
float GrownByRound(int base) { return base + 50 * Bracket().roundCurrent; }
// Adds 2% of the base for each level index: 200 at index 10 gives 240.
float GrownByCampaign(float speed) { return speed + speed * CampaignSelection::LevelIndex() * 0.02f; }

}  // namespace

int CharacterInfo::getMaxHP(int level) const { return HeroHP(level, ConfigDataManager::Hero(ID).getRank_Upped()); }

int CharacterInfo::getMaxHP_NextRank(int level) const {
    return HeroHP(level, ConfigDataManager::Hero(ID).getRank_Upped() + 1);
}

int CharacterInfo::HeroHP(int level, int rankUps) const {
    const float bonus = MatchState::GetValueBonus(ID, maxHP, Option::HP);
    // Each part is cut to a whole number before adding. With maxHP 1000, level 5, one rank-up and
    // no bonus: 500 + 0 + 1000 + 300 = 1800.
    return Whole(level * maxHP * 0.1f) + Whole(bonus) + maxHP + Whole(rankUps * maxHP * 0.3f);
}

float CharacterInfo::getMaxKI() const {
    if (TutorialState::isTutorial) return TutorialKI;
    const int ki = ConfigDataManager::Hero(ID).GetKI_RankCurrent();
    return ki + Whole(MatchState::GetValueBonus(ID, ki, Option::KI));
}

float CharacterInfo::HeroSpeed(float base, int level) const {
    // Levels add 1% of the base each, and the bonus is worked out from the base alone: 200 at
    // level 10 is 220 before the bonus.
    return MatchState::GetValueBonus(ID, base, Option::Speed) + (base * level * 0.01f + base);
}

int CharacterInfo::totalMoveSpeed(int level) const {
    return Whole(glm::length(Vec2(getMoveSpeed_X(level), getMoveSpeed_Y(level))));
}

int CharacterInfo::totalDamage(int level) const {
    int total = 0;
    for (const HitData& hit : hitDataList) total += hit.getDamage(level, ID);
    return total;
}

int CharacterInfo::totalDamage_NextRank(int level) const {
    int total = 0;
    for (const HitData& hit : hitDataList) total += hit.getDamage_NextRank(level, ID);
    return total;
}

int CharacterInfo::getMaxHP_NPC() const {
    const MatchState& match = MatchState::Current();
    // Scales the player's health, not this fighter's maxHP, so playerMaxHP must be set beforehand.
    if (InTournament()) return Whole(Bracket().ByRound({0.75f, 1.5f, 2.f, 2.5f}, 1.f) * match.playerMaxHP);
    const int n = CampaignSelection::LevelIndex();
    if (n < 2) return TutorialState::isTutorial ? TutorialOpponentHP : LeastOpponentHP;
    // Whole division makes the share rise in steps: 0.25 up to n = 4, 0.30 from n = 5. With n = 4
    // and maxHP 200, health is 200 + 0.25 * 800 = 400.
    const int fives = n / 5;
    const int hp = std::max(LeastOpponentHP, maxHP + Whole((fives * 0.05f + 0.25f) * (n * maxHP)));
    // Doubling follows the lower limit, so a nonzero dif gives at least 200.
    return match.dif() != 0 ? 2 * hp : hp;
}

float CharacterInfo::getMaxKI_NPC() const {
    // MapSelected 0 gives 150 and 3 gives 300.
    return InTournament() ? GrownByRound(150) : std::max(100, 50 * CampaignSelection::MapSelected + 150);
}

float CharacterInfo::getMoveSpeed_X_NPC() const {
    // In a tournament the fighter's own moveSpd plays no part.
    return InTournament() ? GrownByRound(200) : GrownByCampaign(moveSpd.x);
}

float CharacterInfo::getMoveSpeed_Y_NPC() const {
    return InTournament() ? GrownByRound(150) : GrownByCampaign(moveSpd.y);
}

}  // namespace gm

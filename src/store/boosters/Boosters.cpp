/*
 * Maps a booster type to its flag in the current match, by reference, so callers can read or set
 * it.
 */
#include "store/boosters/Boosters.h"

#include "core/match/MatchState.h"

namespace gm {

bool& BoosterFlag(BoosterType type) {
    MatchState& match = MatchState::Current();
    if (type == BoosterType::DMG) return match.BoostPower;
    return type == BoosterType::HP ? match.BoostHp : match.BoostKi;
}

}  // namespace gm

#pragma once

#include <string>

#include "core/tables/GameEnums.h"
#include "engine/base/Callback.h"

namespace gm {

// An overall campaign level as the player knows it: chapter and level, both from 1, such as "2.7".
std::string GateText(int totalLevel);

// Both purchases tell whether they went through. A refusal shows its message and changes nothing.

// Pays for the hero's next level and stores it. At the cap of a rank, the message offers `rankUp`.
bool TryLevelUp(int hero, Callback rankUp);
// Only pays, in gems or in fragments: the celebration stores the unlock.
bool TryPayUnlock(int hero, CurrencyType currency);

}  // namespace gm

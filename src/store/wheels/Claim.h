#pragma once

#include <string>

#include "shell/dialogs/params/RewardParams.h"

namespace gm {

// Hands one card over through the reward-claim dialog, which grants it as it opens.
void ShowClaim(const CardData& card, std::string location, bool isX2);

}  // namespace gm

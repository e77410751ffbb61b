#pragma once

#include <string>

#include "shell/dialogs/params/RewardParams.h"

namespace gm {

// Hands one card over through the reward-claim dialog, which grants it as it opens unless it is booked already.
// Returns whether the dialog opened.
bool ShowClaim(const CardData& card, std::string location, bool isX2, bool booked = false);

}  // namespace gm

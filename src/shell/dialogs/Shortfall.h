#pragma once

#include <string_view>

#include "core/tables/GameEnums.h"

namespace gm {

// Says that the player has too few gems, or else coins, and offers the store's tab for them.
void ShowShortfall(CurrencyType currency, std::string_view option = "OK");

// Spends the gems if the player has them, and shows the shortfall otherwise.
bool TrySpendGems(int price, std::string_view location);

}  // namespace gm

#pragma once

#include <string_view>

#include "core/tables/GameEnums.h"
#include "engine/base/Callback.h"

namespace gm {

// Says that the player has too few gems, or else coins, and offers the store's tab for them.
void ShowShortfall(CurrencyType currency, std::string_view option = "OK");
// The same, with another way to that tab: from inside the store, its option only turns the tab.
void ShowShortfall(CurrencyType currency, std::string_view option, Callback toStore);

// Spends the gems if the player has them, and shows the shortfall otherwise.
bool TrySpendGems(int price, std::string_view location);

}  // namespace gm

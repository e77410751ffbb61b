#pragma once

#include <string_view>

#include "core/tables/GameEnums.h"
#include "engine/base/Math.h"

namespace gm {

// White for a price that the player can pay, else red.
Color PriceColor(bool affordable);

// The player's coins or gems cover the price. A price in anything else is no obstacle.
bool CanAfford(CurrencyType currency, int price);

// Each of these tells whether the player has enough, and otherwise says so and offers the way to more.
bool RequireCurrency(CurrencyType currency, int price);
bool RequireFragments(int hero, int need);

// The plain message dialog, with the text of that key.
void ShowRefusal(std::string_view key);

}  // namespace gm

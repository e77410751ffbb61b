#pragma once

#include <string>

#include "core/tables/GameEnums.h"

namespace gm {

// Hands a gift of coins, gems, keys or stones over through the reward-claim dialog; other kinds give nothing.
// Stones are of a kind drawn like a common chest's. The gift is booked and saved, with whatever the caller has
// stored before, as the dialog opens, and the dialog only shows it. Returns whether the dialog opened.
bool HandOverGift(CurrencyType kind, int amount, const std::string& location, bool isX2);

}  // namespace gm

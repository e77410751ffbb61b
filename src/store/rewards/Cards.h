#pragma once

#include <string>

#include "shell/dialogs/params/RewardParams.h"
#include "shell/rewards/OwedReward.h"

// What a reward card is called, what it shows and what it pays, wherever it appears.
namespace gm {

std::string CardName(const CardData& card);
// A picture's name: the item's icon, or the hero's portrait.
std::string CardIcon(const CardData& card);
// "x" and the number.
std::string AmountLabel(int amount);
// The grade of the hero's current rank.
int RankGradeOf(int hero);

void GrantCard(const CardData& card, std::string_view location);
// The same as the reward-claim dialog hands it over: coins and gems are logged in the shares that fly to the top bar.
void GrantClaim(const CardData& card, std::string_view location);
// A card that is paid for, and is granted when it is turned.
OwedReward OweCard(const CardData& card);

}  // namespace gm

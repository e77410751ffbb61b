#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/player/TournamentData.h"

// What the bracket screen reads off the bracket: whom the player meets, who is champion, and what winning pays.
namespace gm::TournamentRules {

// The prize for winning the final. A video doubles all three.
inline constexpr int Fragments = 10, Gems = 50, Stones = 1;
// In every stage the player's slot is the first, and their opponent's the second.
inline constexpr size_t Rival = 1;

// The text key of a running stage's caption.
std::string_view StageName(int stage);
// The fighter beside the player in the furthest stage reached; none once the bracket is over.
std::optional<int> NextOpponent(const TournamentData& bracket);
// The player after a won final; after a defeat, whoever stands in the final against the player's slot, if anyone.
std::optional<std::string> Champion(const TournamentData& bracket, const std::string& playerAvatar);

}  // namespace gm::TournamentRules

/*
 * Reads a bracket without changing it, to give a stage's caption key, the next opponent and the
 * champion, whose entry is looked up in the current match.
 */
#include "campaign/tournament/TournamentRules.h"

#include <algorithm>

#include "core/match/MatchState.h"

namespace gm::TournamentRules {
namespace {

constexpr std::string_view nameRound[] = {"Tournament.Round", "Tournament.Quarter", "Tournament.Semi",
                                          "Tournament.Final"};

}  // namespace

std::string_view StageName(int stage) { return nameRound[std::clamp(stage, 0, TournamentData::RoundCount - 1)]; }

std::optional<int> NextOpponent(const TournamentData& bracket) {
    if (!bracket.IsRunning()) return std::nullopt;
    // Runs from the final down, so the first unlocked round found is the furthest: with rounds 0
    // and 1 unlocked, round 1 answers.
    for (int stage = TournamentData::RoundCount - 1; stage >= 0; --stage) {
        const TournamentRoundData& round = bracket.rounds.at(stage);
        if (round.unlock) return round.nodes.at(Rival).CharId;
    }
    return std::nullopt;
}

std::optional<std::string> Champion(const TournamentData& bracket, const std::string& playerAvatar) {
    if (bracket.ERoundCurrent() == ETounamentRound::Completed) return playerAvatar;
    if (bracket.ERoundCurrent() != ETounamentRound::Lose) return std::nullopt;
    const int finalist = bracket.rounds.back().nodes.at(Rival).CharId;
    // Must come before the lookup, since Empty marks a free slot and is no fighter's index.
    if (finalist == TournamentNodeData::Empty) return std::nullopt;
    return MatchState::Current().spriteChars.at(finalist);
}

}  // namespace gm::TournamentRules

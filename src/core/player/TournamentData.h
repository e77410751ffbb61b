#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

enum class ETounamentRound { Round_1_16, Round_1_8, Round_1_4, Round_Final, Completed, Lose };

struct TournamentNodeData {
    static constexpr int Empty = -1;

    // A row of the opponent table.
    int CharId = 0;
    bool isWin = false;
    // The slot shows the player's hero, whatever CharId is.
    bool isUser = false;
};

// A stage of the bracket. Neighbouring slots fight each other; the first is the player's.
struct TournamentRoundData {
    bool unlock = false;
    std::vector<TournamentNodeData> nodes;
};

// The knock-out bracket of sixteen fighters.
struct TournamentData {
    static constexpr int RoundCount = 4;

    bool playerWin = false;
    int roundCurrent = 0;
    std::vector<TournamentRoundData> rounds;

    // Stages of 16, 8, 4 and 2 slots, not yet drawn.
    static TournamentData Blank();
    // Absent unless the text holds a playable bracket of fighters below that count.
    static std::optional<TournamentData> FromJson(std::string_view text, int fighterCount);
    std::string ToJson() const;

    ETounamentRound ERoundCurrent() const { return static_cast<ETounamentRound>(roundCurrent); }
    bool IsRunning() const { return roundCurrent >= 0 && roundCurrent < RoundCount; }

    template <class T>
    T ByRound(const T (&values)[RoundCount], T whenOver) const {
        return IsRunning() ? values[roundCurrent] : whenOver;
    }

    void Draw();
    // The player wins the current stage; a coin flip settles each other pair.
    void Win();
    void Lose();
};

}  // namespace gm

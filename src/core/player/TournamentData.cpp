/*
 * Moves a knock-out bracket from its draw to its end. Draw needs the slots that Blank or a read
 * bracket has laid out, and fills and opens the first stage. Each Win then settles the current
 * stage and copies its winners into the next, while Lose ends the run. FromJson accepts a stored
 * bracket only if IsPlayable finds its shape, open stages and fighters in order.
 */
#include "core/player/TournamentData.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/base/Random.h"

namespace gm {
namespace {

using Json = nlohmann::ordered_json;

// The rows of the opponent table that enter the tournament.
constexpr int FirstEntrant = 42, EntrantCount = 30;

size_t SlotsOf(int stage) { return 16 >> stage; }

// A number too wide for an int stops at the nearest limit, and fails the checks below instead of wrapping into range.
int IntOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    // A text or a null throws here, and FromJson turns the exception into an absent bracket.
    if (!found->is_number()) return found->get<int>();
    return static_cast<int>(std::clamp<double>(found->get<double>(), INT_MIN, INT_MAX));
}

TournamentData Read(const Json& json) {
    TournamentData bracket{json.value("playerWin", false), IntOf(json, "roundCurrent")};
    for (const Json& stage : json.at("rounds")) {
        TournamentRoundData round{stage.value("unlock", false)};
        for (const Json& slot : stage.at("nodes"))
            round.nodes.push_back({IntOf(slot, "CharId"), slot.value("isWin", false), slot.value("isUser", false)});
        bracket.rounds.push_back(std::move(round));
    }
    return bracket;
}

bool IsPlayable(const TournamentData& bracket, int fighterCount) {
    if (bracket.rounds.size() != TournamentData::RoundCount) return false;
    if (bracket.roundCurrent < 0 || bracket.ERoundCurrent() > ETounamentRound::Lose) return false;
    for (int stage = 0; stage < TournamentData::RoundCount; ++stage) {
        const TournamentRoundData& round = bracket.rounds[stage];
        if (round.nodes.size() != SlotsOf(stage)) return false;
        // With roundCurrent 1, stages 0 and 1 must be open and 2 and 3 locked. A bracket not yet
        // drawn fails here, its first stage being locked.
        if (bracket.IsRunning() && round.unlock != (stage <= bracket.roundCurrent)) return false;
        // Empty passes only in a locked stage; an open one needs a real row in each slot.
        const int lowest = round.unlock ? 0 : TournamentNodeData::Empty;
        for (const TournamentNodeData& slot : round.nodes)
            if (slot.CharId < lowest || slot.CharId >= fighterCount) return false;
    }
    return true;
}

}  // namespace

TournamentData TournamentData::Blank() {
    TournamentData bracket;
    for (int stage = 0; stage < RoundCount; ++stage) {
        bracket.rounds.push_back({.nodes = std::vector<TournamentNodeData>(SlotsOf(stage))});
        bracket.rounds.back().nodes.front().isUser = true;
    }
    return bracket;
}

std::optional<TournamentData> TournamentData::FromJson(std::string_view text, int fighterCount) try {
    TournamentData bracket = Read(Json::parse(text));
    return IsPlayable(bracket, fighterCount) ? std::optional(std::move(bracket)) : std::nullopt;
} catch (const Json::exception&) {
    return std::nullopt;
}

std::string TournamentData::ToJson() const {
    Json json = {{"playerWin", playerWin}, {"roundCurrent", roundCurrent}};
    for (const TournamentRoundData& round : rounds) {
        Json stage = {{"unlock", round.unlock}};
        for (const TournamentNodeData& slot : round.nodes)
            stage["nodes"].push_back({{"CharId", slot.CharId}, {"isWin", slot.isWin}, {"isUser", slot.isUser}});
        json["rounds"].push_back(std::move(stage));
    }
    return json.dump();
}

void TournamentData::Draw() {
    for (TournamentRoundData& round : rounds) {
        round.unlock = false;
        // Wipes the fighter and the win but keeps isUser, which nothing later in the draw would
        // set again.
        for (TournamentNodeData& slot : round.nodes)
            slot = {.CharId = TournamentNodeData::Empty, .isUser = slot.isUser};
    }
    for (TournamentNodeData& slot : rounds.front().nodes) slot.CharId = FirstEntrant + Random::Range(0, EntrantCount);
    rounds.front().unlock = true;
    roundCurrent = 0;
}

void TournamentData::Win() {
    if (!IsRunning()) return;
    std::vector<TournamentNodeData>& slots = rounds[roundCurrent].nodes;
    for (size_t first = 0; first < slots.size(); first += 2) {
        // The first pair goes to the player's slot without a coin flip. Exactly one slot of a pair
        // wins, so the winners just fill the next stage, which is half the size.
        slots[first].isWin = first == 0 || Random::Value() > 0.5f;
        slots[first + 1].isWin = !slots[first].isWin;
    }
    // After the final, roundCurrent becomes 4, which is Completed, and there is no further stage
    // to fill.
    if (++roundCurrent == RoundCount) return;
    rounds[roundCurrent].unlock = true;
    // Winners keep their order: slot 6 or 7 moves to slot 3, and the player stays in slot 0, the
    // one marked isUser.
    auto next = rounds[roundCurrent].nodes.begin();
    for (const TournamentNodeData& slot : slots)
        if (slot.isWin) next++->CharId = slot.CharId;
}

void TournamentData::Lose() {
    // Lose lies past the last stage, so IsRunning turns false and a later Win does nothing.
    roundCurrent = static_cast<int>(ETounamentRound::Lose);
    for (TournamentRoundData& round : rounds) round.unlock = &round == &rounds.front();
}

}  // namespace gm

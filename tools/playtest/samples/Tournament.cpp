/*
 * Opens the tournament screen on a bracket that is rebuilt for each sample.
 */
#include "core/player/DataManager.h"
#include "core/player/StoredInt.h"
#include "playtest/Sample.h"
#include "shell/GameManager.h"

namespace gm::playtest {
namespace {

// A fresh bracket, played through that many of the player's fights.
void Play(int wins, bool thenLose, bool firstVisit = false) {
    DataManager& data = DataManager::I();
    // The reset comes first, so the wins count from an empty bracket. Play(3, true) then records
    // three wins and one loss.
    data.ResetTournamentData();
    for (int fight = 0; fight < wins; ++fight) data.OnWinTournament();
    if (thenLose) data.OnLoseTournament();
    GameManager::I().gameMode = GameMode::TOURNAMENT;
    // A stored 0 means a first visit and 1 a later one; it is written before the view opens.
    StoredInt{"firt.tournament"}.Set(firstVisit ? 0 : 1);
    ViewManager::SwitchView(ViewIndex::TournamentView);
}

const Sample samples[] = {
    {"TournamentView", [] { Play(0, false); }},      {"TournamentView.FirstVisit", [] { Play(0, false, true); }},
    {"TournamentView.Semi", [] { Play(2, false); }}, {"TournamentView.Won", [] { Play(4, false); }},
    {"TournamentView.Lost", [] { Play(3, true); }},  {"TournamentView.LostEarly", [] { Play(1, true); }}};

}  // namespace
}  // namespace gm::playtest

#include "battle/screens/LeaveBattle.h"

#include "battle/fighters/InGameManager.h"
#include "core/player/DataManager.h"
#include "shell/GameManager.h"
#include "shell/screens/TournamentViewParams.h"

namespace gm {

void LeaveBattleTo(ViewIndex view) {
    GameManager::I().ClearToMenu(view);
    InGameManager::I().ChangeScene();
}

void RecordTournamentResult(bool isWin) {
    if (isWin) {
        DataManager::I().OnWinTournament();
    } else {
        DataManager::I().OnLoseTournament();
    }
    // Stored at once, or with the action it ends, so that quitting on the way back to the bracket neither loses a
    // win nor undoes a defeat.
    DataManager::I().SaveTournamentData();
}

void LeaveToBracket(bool isWin) {
    GameManager::I().ClearToMenu(ViewIndex::TournamentView, std::make_shared<TournamentViewParams>(isWin));
    InGameManager::I().ChangeScene();
}

}  // namespace gm

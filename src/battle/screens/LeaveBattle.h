#pragma once

#include "shell/screens/ViewIndex.h"

// The ways from a battle back to the main scene, each behind its curtain.
namespace gm {

void LeaveBattleTo(ViewIndex view);

// Moves the bracket on, and then shows it with that result.
void RecordTournamentResult(bool isWin);
void LeaveToBracket(bool isWin);

}  // namespace gm

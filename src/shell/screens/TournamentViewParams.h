#pragma once

#include "shell/screens/ViewParams.h"

namespace gm {

// The outcome of the fight from which the player returns to the bracket.
struct TournamentViewParams : ViewParams {
    explicit TournamentViewParams(bool isWin) : isWin(isWin) {}

    bool isWin;
};

}  // namespace gm

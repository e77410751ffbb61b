#pragma once

#include "engine/base/Callback.h"
#include "shell/dialogs/DialogParams.h"

namespace gm {

// Where the booster dialog leads when a result popup has opened it.
struct BoosterDialogParams : DialogParams {
    enum class EType { WORLDMAP, REPLAY, NEXT };

    explicit BoosterDialogParams(EType eType) : eType(eType) {}

    EType eType;
    bool isBackToWorldMap = false;  // NEXT: the chapter is finished, so go to the chapter screen.
    int PrevLevel = 0;              // REPLAY: the level and chapter to play again.
    int PrevMap = 0;
    // Runs as the dialog spends the energy and takes the player on, so that the popup beneath knows it was left.
    Callback onLeave;
};

}  // namespace gm

#pragma once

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
};

}  // namespace gm

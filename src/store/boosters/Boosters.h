#pragma once

#include <optional>

#include "shell/dialogs/params/BoosterDialogParams.h"

namespace gm {

enum class BoosterType { DMG, HP, KI };

// The match state's flag for that booster, which the next fight clears.
bool& BoosterFlag(BoosterType type);

struct BuyBoosterParams : DialogParams {
    explicit BuyBoosterParams(BoosterType boosterType, std::optional<BoosterDialogParams> returnTo = {})
        : boosterType(boosterType), returnTo(std::move(returnTo)) {}

    BoosterType boosterType;
    // The booster dialog's own record, which it gets back when the buy dialog closes.
    std::optional<BoosterDialogParams> returnTo;
};

}  // namespace gm

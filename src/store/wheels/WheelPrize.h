#pragma once

#include <memory>
#include <string>

#include "shell/dialogs/params/RewardParams.h"
#include "shell/rewards/OwedReward.h"

namespace gm {

// What a spin has won. It is the player's from the moment the wheel starts to turn: a dialog hands it over when
// the wheel stops, and if the screen goes or the game quits before that, it is granted then, without the dialog.
class WheelPrize {
public:
    WheelPrize() = default;
    WheelPrize(const CardData& card, std::string location);

    bool IsOwed() const { return owed_.IsOwed(); }
    const CardData& Card() const { return card_; }
    // True when it is still owed: the dialog that the caller opens next grants it, and it is not granted here too.
    bool HandOver();
    // Grants it now, unless it has been granted or handed over already.
    void Settle() const { owed_.Pay(); }

private:
    CardData card_;
    std::shared_ptr<bool> handedOver_;
    OwedReward owed_;
};

}  // namespace gm

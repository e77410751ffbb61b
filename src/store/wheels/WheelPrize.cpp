/*
 * Keeps a won card as an owed reward that either grants itself or, once a dialog takes it over, is
 * settled without a grant.
 */
#include "store/wheels/WheelPrize.h"

#include "store/rewards/Cards.h"

namespace gm {

WheelPrize::WheelPrize(const CardData& card, std::string location)
    : card_(card), handedOver_(std::make_shared<bool>(false)) {
    owed_ = OwedReward([card, location = std::move(location), handedOver = handedOver_] {
        if (!*handedOver) GrantCard(card, location);
    });
}

bool WheelPrize::HandOver() {
    if (!IsOwed()) return false;
    *handedOver_ = true;
    owed_.Pay();
    return true;
}

}  // namespace gm

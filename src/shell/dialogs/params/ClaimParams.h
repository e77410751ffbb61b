#pragma once

#include <string>
#include <utility>

#include "shell/dialogs/DialogParams.h"

namespace gm {

// What the reward-claim dialog hands over: one record for each kind of reward.
struct ClaimParams : DialogParams {
    ClaimParams(std::string location, bool isX2) : isX2(isX2), location(std::move(location)) {}

    bool isX2;             // Offer the video that multiplies the reward.
    std::string location;  // Where it was earned, for analytics.
    // Booked already, when it was paid for: the dialog shows it, and books only what the video adds.
    bool booked = false;
};

struct BuyKrellDialogParams : ClaimParams {
    BuyKrellDialogParams(int krell, std::string location, bool isX2 = false)
        : ClaimParams(std::move(location), isX2), krell(krell) {}

    int krell;
};

struct ItemClaimParams : ClaimParams {
    ItemClaimParams(int value, std::string location, bool isX2 = true)
        : ClaimParams(std::move(location), isX2), value(value) {}

    int value;
};

struct GemDialogParams : ItemClaimParams {
    using ItemClaimParams::ItemClaimParams;
};

struct EpicKeyDialogParams : ItemClaimParams {
    using ItemClaimParams::ItemClaimParams;
};

struct CommonKeyDialogParams : ItemClaimParams {
    using ItemClaimParams::ItemClaimParams;
};

struct StoneDialogParams : ItemClaimParams {
    StoneDialogParams(int value, int level, std::string location, bool isX2 = false)
        : ItemClaimParams(value, std::move(location), isX2), id(level) {}

    int id;
};

struct HeroFragmentDialogParams : ItemClaimParams {
    HeroFragmentDialogParams(int value, int hero, std::string location, bool isX2 = true)
        : ItemClaimParams(value, std::move(location), isX2), id(hero) {}

    int id;
};

}  // namespace gm

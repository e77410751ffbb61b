#pragma once

#include <string>
#include <utility>

#include "shell/dialogs/DialogParams.h"

namespace gm {

// The celebration of an unlock or a rank-up. For an unlock, that dialog also hands the hero over.
struct PopupUnlockParams : DialogParams {
    explicit PopupUnlockParams(int hero, bool isRankup = false) : ID(hero), isRankup(isRankup) {}

    int ID;
    bool isRankup;
};

struct PopupRankupParams : DialogParams {
    explicit PopupRankupParams(int idHero) : idHero(idHero) {}

    int idHero;
};

struct InforRankParams : DialogParams {
    explicit InforRankParams(int hero) : ID(hero) {}

    int ID;
};

// One card of hero fragments, which its reveal grants.
struct PopupShowCardHeroParams : DialogParams {
    PopupShowCardHeroParams(int hero, int value, bool isX2 = false) : ID(hero), value(value), isX2(isX2) {}

    int ID;
    int value;
    bool isX2;  // Offer the video that doubles it.
    // Booked already, when it was paid for: the card shows it, and books only what the video adds.
    bool booked = false;
};

// The warning that the player holds too few fragments.
struct MessageShopViewDialogParams : DialogParams {
    MessageShopViewDialogParams(int current, int target, std::string warning)
        : value_fragment_target(target), value_fragment_current(current), desc_warning(std::move(warning)) {}

    int value_fragment_target;
    int value_fragment_current;
    std::string desc_warning;
};

}  // namespace gm

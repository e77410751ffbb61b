#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParams.h"

namespace gm {

class Fields;

// A pack of items, in the order shown and granted. The builders take theirs from assets/data/StorePacks.json.
struct BuyPackDialogParams : DialogParams {
    enum class TypeItem { COIN, GEM, COMMON_KEY, EPIC_KEY, REMOVE_ADS, FREE_REVIVAL, STONE, HERO };

    struct PackData {
        TypeItem item = TypeItem::COIN;
        int value = 0;
        int id = 0;  // The stone's kind, or the hero whose fragments these are.

        void Describe(Fields& f);
    };

    BuyPackDialogParams(std::string location, std::vector<PackData> listData)
        : listData(std::move(listData)), location(std::move(location)) {}

    // A chapter without a row of its own takes the last.
    static BuyPackDialogParams OnGetPackKey(std::string location, int chapter);
    static BuyPackDialogParams OnGetPackGem(std::string location);
    static BuyPackDialogParams OnGetPackRemoveAds(std::string location);
    static BuyPackDialogParams OnGetStarterPack(std::string location);
    // Leaves out an amount of nothing.
    static BuyPackDialogParams OnGetValue(std::string location, int gem, int coin);

    std::vector<PackData> listData;
    std::string location;  // Where it was bought, for analytics.
    // Stored already, with its payment: the grant dialog only shows it.
    bool booked = false;
};

// Stores a pack that has been paid for, and holds its coins and gems back from the top bar until they are shown.
void BookPack(BuyPackDialogParams& pack);
// Hands over a pack that has been paid for: stores it unless it is booked already, and shows it through the grant
// dialog, or lets the top bar count it at once while the game quits.
void DeliverPack(const BuyPackDialogParams& pack);

}  // namespace gm

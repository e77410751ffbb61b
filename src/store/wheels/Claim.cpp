/*
 * Opens the claim dialog for one card, choosing the parameter type by the card's kind; the listed
 * kinds share one dialog and differ only in their parameters.
 */
#include "store/wheels/Claim.h"

#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/ClaimParams.h"

namespace gm {
namespace {

using enum CardData::ItemType;

bool Show(ClaimParams&& params, bool booked) {
    // Set here once, after the parameters are built, so that no kind can miss it.
    params.booked = booked;
    return DialogManager::Show(DialogIndex::BuyKrellDialog, params) != nullptr;
}

}  // namespace

bool ShowClaim(const CardData& card, std::string location, bool isX2, bool booked) {
    switch (card.itemType) {
        case COIN: return Show(BuyKrellDialogParams(card.value, std::move(location), isX2), booked);
        case GEM: return Show(GemDialogParams(card.value, std::move(location), isX2), booked);
        case EPIC_KEY: return Show(EpicKeyDialogParams(card.value, std::move(location), isX2), booked);
        case COMMON_KEY: return Show(CommonKeyDialogParams(card.value, std::move(location), isX2), booked);
        case STONE: return Show(StoneDialogParams(card.value, card.ID, std::move(location), isX2), booked);
        case HERO: return Show(HeroFragmentDialogParams(card.value, card.ID, std::move(location), isX2), booked);
    }
    // Reached for an item type outside the listed cases: no dialog opens, and the caller is told
    // so.
    return false;
}

}  // namespace gm

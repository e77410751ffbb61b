#include "store/wheels/Claim.h"

#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/ClaimParams.h"

namespace gm {
namespace {

using enum CardData::ItemType;

void Show(const ClaimParams& params) { DialogManager::Show(DialogIndex::BuyKrellDialog, params); }

}  // namespace

void ShowClaim(const CardData& card, std::string location, bool isX2) {
    switch (card.itemType) {
        case COIN: return Show(BuyKrellDialogParams(card.value, std::move(location), isX2));
        case GEM: return Show(GemDialogParams(card.value, std::move(location), isX2));
        case EPIC_KEY: return Show(EpicKeyDialogParams(card.value, std::move(location), isX2));
        case COMMON_KEY: return Show(CommonKeyDialogParams(card.value, std::move(location), isX2));
        case STONE: return Show(StoneDialogParams(card.value, card.ID, std::move(location), isX2));
        case HERO: return Show(HeroFragmentDialogParams(card.value, card.ID, std::move(location), isX2));
    }
}

}  // namespace gm

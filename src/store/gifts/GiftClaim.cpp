#include "store/gifts/GiftClaim.h"

#include "core/match/MatchState.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/ClaimParams.h"

namespace gm {
namespace {

bool Claim(const DialogParams& params) { return DialogManager::Show(DialogIndex::BuyKrellDialog, params) != nullptr; }

}  // namespace

bool HandOverGift(CurrencyType kind, int amount, const std::string& location, bool isX2) {
    switch (kind) {
        case CurrencyType::KRELLE: return Claim(BuyKrellDialogParams(amount, location, isX2));
        case CurrencyType::GEM: return Claim(GemDialogParams(amount, location, isX2));
        case CurrencyType::KEY_EPIC: return Claim(EpicKeyDialogParams(amount, location, isX2));
        case CurrencyType::KEY_COMMON: return Claim(CommonKeyDialogParams(amount, location, isX2));
        case CurrencyType::STONE:
            return Claim(StoneDialogParams(amount, MatchState::RandomStoneCommon(), location, isX2));
        default: return false;
    }
}

}  // namespace gm

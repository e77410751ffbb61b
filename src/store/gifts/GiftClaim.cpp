/*
 * Turns a currency kind and an amount into a card, books that card as a prize and presents it in
 * the claim dialog. A kind that has no card ends with false before anything is booked.
 */
#include "store/gifts/GiftClaim.h"

#include <optional>

#include "core/match/MatchState.h"
#include "store/rewards/BookedPrize.h"
#include "store/wheels/Claim.h"

namespace gm {
namespace {

using enum CardData::ItemType;

std::optional<CardData> CardOf(CurrencyType kind, int amount) {
    switch (kind) {
        case CurrencyType::KRELLE: return CardData(0, amount, COIN);
        case CurrencyType::GEM: return CardData(0, amount, GEM);
        case CurrencyType::KEY_EPIC: return CardData(0, amount, EPIC_KEY);
        case CurrencyType::KEY_COMMON: return CardData(0, amount, COMMON_KEY);
        // The stone's kind is drawn once, here, so the card that is booked and the card that is
        // shown carry the same stone.
        case CurrencyType::STONE: return CardData(MatchState::RandomStoneCommon(), amount, STONE);
        default: return {};
    }
}

}  // namespace

bool HandOverGift(CurrencyType kind, int amount, const std::string& location, bool isX2) {
    const std::optional<CardData> card = CardOf(kind, amount);
    if (!card) return false;
    BookedPrize gift(*card, location);
    return gift.Present([&] { return ShowClaim(*card, location, isX2, true); });
}

}  // namespace gm

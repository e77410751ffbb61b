/*
 * Keeps the player's record and the top bar apart: a prize is granted at once, while its coins or
 * gems are added to the held amounts until something shows them. In BookedPrize, unshown_ stands
 * for that held amount, and whoever clears it has to settle it.
 */
#include "store/rewards/BookedPrize.h"

#include <utility>

#include "core/player/DataManager.h"
#include "shell/dialogs/DialogManager.h"
#include "store/rewards/Cards.h"

namespace gm {
namespace {

using enum CardData::ItemType;

int CoinsOf(const CardData& card) { return card.itemType == COIN ? card.value : 0; }
int GemsOf(const CardData& card) { return card.itemType == GEM ? card.value : 0; }

// Both helpers give 0 for other kinds of card, so keys, stones and fragments hold nothing back.
void HoldBack(const CardData& card) {
    DialogManager& dialogs = DialogManager::I();
    dialogs.coinsToShow += CoinsOf(card);
    dialogs.gemsToShow += GemsOf(card);
}

}  // namespace

void BookCard(const CardData& card, std::string_view location) {
    HoldBack(card);
    GrantCard(card, location);
}

OwedReward ShowBookedCard(const CardData& card) {
    return OwedReward([coins = CoinsOf(card), gems = GemsOf(card)] { DialogManager::ReleaseHeld(coins, gems); });
}

// The reward-claim dialog shows it, so it is logged as that dialog hands it over.
BookedPrize::BookedPrize(const CardData& card, std::string_view location) : card_(card), unshown_(true) {
    HoldBack(card);
    GrantClaim(card, location);
    // Fragments and stones are not saved by their grant.
    DataManager::I().SaveGameData();
}

// Clears the source's flag, so its destructor does not release the same amount again.
BookedPrize::BookedPrize(BookedPrize&& other) noexcept
    : card_(other.card_), unshown_(std::exchange(other.unshown_, false)) {}

BookedPrize& BookedPrize::operator=(BookedPrize&& other) noexcept {
    if (this == &other) return *this;
    // Lets the old prize's amount through before card_ is overwritten; afterwards its size would
    // be lost.
    Release();
    card_ = other.card_;
    unshown_ = std::exchange(other.unshown_, false);
    return *this;
}

bool BookedPrize::Present(const std::function<bool()>& openDialog) {
    // The flag is cleared before the dialog opens, so a nested or repeated call finds nothing left
    // to present.
    if (!std::exchange(unshown_, false)) return false;
    if (openDialog()) return true;
    DialogManager::ReleaseHeld(CoinsOf(card_), GemsOf(card_));
    return false;
}

void BookedPrize::Release() {
    if (std::exchange(unshown_, false)) DialogManager::ReleaseHeld(CoinsOf(card_), GemsOf(card_));
}

}  // namespace gm

#pragma once

#include <functional>
#include <string>

#include "shell/dialogs/params/RewardParams.h"
#include "shell/rewards/OwedReward.h"

namespace gm {

// A prize that is the player's from the moment it is paid for. It is booked and stored then, so that it arrives
// exactly once even if the game is killed before it is shown; its coins or gems reach the top bar only as the dialog
// that shows it flies them there. Whatever has not been shown when this goes is let through to the top bar at once.
class BookedPrize {
public:
    BookedPrize() = default;
    // Books the card, coins and gems in the shares that their dialog flies to the top bar, and saves the record.
    BookedPrize(const CardData& card, std::string_view location);
    BookedPrize(BookedPrize&& other) noexcept;
    BookedPrize& operator=(BookedPrize&& other) noexcept;
    ~BookedPrize() { Release(); }

    bool IsUnshown() const { return unshown_; }
    const CardData& Card() const { return card_; }
    // Once: opens the dialog that shows the card without booking it again, and passes the coins or gems that are held
    // back on to it. False when it was shown or released already, or when the dialog did not open.
    bool Present(const std::function<bool()>& openDialog);
    // Lets the top bar show it without a dialog.
    void Release();

private:
    CardData card_;
    bool unshown_ = false;
};

// Books a card that has been paid for, without saving, and holds its coins or gems back from the top bar.
void BookCard(const CardData& card, std::string_view location);
// Lets a booked card's coins or gems through to the top bar, once, as the card is shown.
OwedReward ShowBookedCard(const CardData& card);

}  // namespace gm

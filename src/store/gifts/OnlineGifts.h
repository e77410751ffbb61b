#pragma once

#include <optional>
#include <vector>

// The rules of the online gifts: a gift for every few minutes played, one after another, and video bonuses beside the
// first of them.
namespace gm::OnlineGifts {

enum class ItemState { COLLECTED = 0, TIMER_COUNTDOWN = 1, WAIT_COLLECT = 2, WAIT_COUNTDOWN = 3 };

// Online seconds between one gift and the next.
inline constexpr int SecondsPerGift = 240;
// The plain gifts of a day. The first few each have a video bonus, whose flags the daily reset clears.
inline constexpr int GiftsPerDay = 10, BonusesPerDay = 5;

struct Day {
    int lastGift = -1;      // The last plain gift taken today.
    int videosTaken = -1;   // The count of video bonuses, less one.
    int onlineSeconds = 0;  // Since the last plain gift.
    std::vector<bool> bonusTaken;
};

ItemState PlainState(const Day& day, int row);
// A bonus waits for the one before it: from the first that waits, the later ones are left as they stand (empty).
std::vector<std::optional<ItemState>> VideoStates(const Day& day, int rows);

// Today's, as stored.
Day Today();
bool CanTakeNext();
// Whole seconds to the next gift; 0 when there is none to wait for today.
int SecondsToNext();

}  // namespace gm::OnlineGifts

/*
 * Works out the state of the online gifts from a Day, a snapshot of the last gift taken, the
 * bonuses and the seconds played since. PlainState and VideoStates depend on their arguments
 * alone; the other functions fill a Day from stored data. CanTakeNext and SecondsToNext leave the
 * bonus flags empty, which PlainState does not read.
 */
#include "store/gifts/OnlineGifts.h"

#include <algorithm>
#include <string>

#include "core/player/DataManager.h"
#include "core/player/StoredInt.h"
#include "core/timers/TrueTime.h"

namespace gm::OnlineGifts {

// With lastGift 2, rows 0 to 2 are collected, row 3 counts down or is ready, and later rows wait.
// At -1, row 0 is the next.
ItemState PlainState(const Day& day, int row) {
    if (row <= day.lastGift) return ItemState::COLLECTED;
    if (row > day.lastGift + 1) return ItemState::WAIT_COUNTDOWN;
    return day.onlineSeconds >= SecondsPerGift ? ItemState::WAIT_COLLECT : ItemState::TIMER_COUNTDOWN;
}

// With lastGift 1 and only bonus 0 taken, five rows give COLLECTED, WAIT_COLLECT, WAIT_COUNTDOWN
// and two empty states.
std::vector<std::optional<ItemState>> VideoStates(const Day& day, int rows) {
    const auto taken = [&](int row) { return row < std::ssize(day.bonusTaken) && day.bonusTaken[row]; };
    std::vector<std::optional<ItemState>> states(rows);
    for (int row = 0; row < rows; ++row) {
        if (row >= 1 && !taken(row - 1)) {
            states[row] = ItemState::WAIT_COUNTDOWN;
            break;
        }
        if (taken(row)) {
            states[row] = ItemState::COLLECTED;
        } else if (row > day.lastGift || day.videosTaken > day.lastGift) {
            states[row] = PlainState(day, row);
        } else {
            states[row] = ItemState::WAIT_COLLECT;
        }
    }
    return states;
}

namespace {

// The plain gifts only, which the main menu asks about every frame.
Day GiftsToday() {
    const DataManager& data = DataManager::I();
    return {data.get_online_reward_counter(),
            data.get_online_reward_counter_video(),
            TrueTime::main()->time_get_online_reward,
            {}};
}

}  // namespace

Day Today() {
    Day day = GiftsToday();
    for (int row = 0; row < BonusesPerDay; ++row)
        day.bonusTaken.push_back(StoredInt{"onlinereward.itemonline" + std::to_string(row)}.IsOn());
    return day;
}

bool CanTakeNext() {
    const Day day = GiftsToday();
    // PlainState knows no upper end, so the limit is tested here: after row 9 there is no row 10
    // to take.
    return day.lastGift + 1 < GiftsPerDay && PlainState(day, day.lastGift + 1) == ItemState::WAIT_COLLECT;
}

int SecondsToNext() {
    const Day day = GiftsToday();
    // A result of 0 also means that a gift is ready now; CanTakeNext tells the two cases apart.
    if (day.lastGift + 1 >= GiftsPerDay) return 0;
    return std::max(SecondsPerGift - day.onlineSeconds, 0);
}

}  // namespace gm::OnlineGifts

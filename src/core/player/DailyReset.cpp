/*
 * Starts a new game day once the day timer has run out: it resets the daily counters, gifts, gem
 * pack offers and tasks, restarts the timers and saves. CheckResetNewDay is the way in and needs a
 * current profile, because it reads the timer from there. ResetDailyTask can also run alone within
 * a day.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/player/Offers.h"
#include "core/timers/TrueTime.h"
#include "engine/base/Random.h"

namespace gm {
namespace {

constexpr int DailyFreeGiftCount = 4, OnlineGiftCount = 5;

// The numbers start at 0, so a count of 4 resets "daily_freegift_0" to "daily_freegift_3".
void ResetNumbered(const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) StoredInt{prefix + std::to_string(i)}.Reset();
}

void ResetDailyCounters() {
    for (const char* key :
         {"remaining.spin", "remaining.x2", "remaining.freespin", "remaining.freekey", "freegift_0", "freegift_1"})
        StoredInt{key}.Reset();
    ResetNumbered("daily_freegift_", DailyFreeGiftCount);
    ResetNumbered("onlinereward.itemonline", OnlineGiftCount);
    // These two gifts take days to earn, and start over only once they are complete.
    if (const StoredInt gift{"freegift_2"}; gift.Get() >= 5) gift.Reset();
    // A count of 19 is kept for the next day, and 20 starts over.
    if (const StoredInt gift{"freegift_3"}; gift.Get() >= 20) gift.Reset();
}

void DoubleGemPacks() {
    // Without the sale one pack drawn at random is marked as doubled; with it the loop marks each
    // pack.
    if (!AnalyticsManager::instance().remote.isSaleX2()) return Offers::GemPackDoubled(Random::Range(0, 2)).Set(1);
    for (int pack = 0; pack < GameConfig::GemPackCount; ++pack) Offers::GemPackDoubled(pack).Set(1);
}

}  // namespace

void DataManager::CheckResetNewDay() {
    CountdownTimer& day = CurrentUser::main()->_OnedaySchedule;
    // While the timer runs nothing is touched, so the check can be made often without counting a
    // day twice.
    if (day.IsCountDown()) return;
    ResetDailyCounters();
    DoubleGemPacks();
    SetCollectDailyGift(false);
    // The 64-bit 1 widens the sum, so it cannot overflow before Saturated brings it back to an
    // int.
    saveData.playedDay = Saturated(saveData.playedDay + int64_t{1});
    saveData.isGetFreeVideoReward = false;
    saveData.get_online_reward_counter = saveData.get_online_reward_counter_video = -1;
    saveData.totalAdsWatched = 0;
    // This also refills the offers' budgets.
    day.OnResetTimer();
    TrueTime::main()->OnResetTimeGetRewardOnline();
    ResetDailyTask(true);
    // Comes last because ResetDailyTask and the assignments above change saveData in memory only.
    SaveGameData();
}

void DataManager::ResetDailyTask(bool newday) {
    // A reset within the day leaves this flag as it is; the rest is cleared either way.
    if (newday) saveData.refreshDailyTaskReward = false;
    saveData.doubleDailyTaskReward = false;
    saveData.rewardVideoView = 0;
    saveData.dailyTask.clear();
    saveData.lastLogin = DateTimeHelper::GetTimeNow();
}

}  // namespace gm

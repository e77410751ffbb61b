#pragma once

#include <array>
#include <map>

#include "core/tables/GameConfig.h"
#include "core/tables/GameEnums.h"
#include "core/timers/DateTimeHelper.h"

namespace gm {

// Today's progress in one mission.
struct DailyTaskData {
    int number = 0;
    bool isClaimed = false;
};

// The player record, stored as one JSON text.
struct GameSaveData {
    int krell = 0, diamond = 0;
    int commonkey = 0, epickey = 0;
    int freeRevival = 0;
    std::array<int, GameConfig::StoneKindCount> stones{};

    int playedDay = 0;
    int lastHeroChoose = 0;
    int ratingCounter = 0;
    int totalIapPurchased = 0;
    bool isUnlockAds = false;
    // Doubles the result screen's reward.
    bool buffgold = false;
    // When the record was made, which the limited-time offers count from.
    Ticks starterPackTime = DateTimeHelper::GetTimeNow();

    // These start afresh every day.
    std::map<TypeMission, DailyTaskData> dailyTask;
    bool doubleDailyTaskReward = false, refreshDailyTaskReward = false, isGetFreeVideoReward = false;
    int get_online_reward_counter = -1, get_online_reward_counter_video = -1;
    int totalAdsWatched = 0, rewardVideoView = 0;
    Ticks lastLogin = 0;

    // These are only carried from save to save.
    int codeVersion = 0, dayLogin = 0, dailyDiamondRemain = 0;
    int morrakAdsWatched = 0, futureAdsWatched = 0, morrak3AdsWatched = 0, blueDorvanAdsWatched = 0;
    Ticks lastFreeCasino = DateTimeHelper::YearBefore(starterPackTime);

    std::string ToJson() const;
    // Absent unless the text is a JSON object. A member that is missing or of the wrong type keeps its default.
    static std::optional<GameSaveData> FromJson(std::string_view text);
};

}  // namespace gm

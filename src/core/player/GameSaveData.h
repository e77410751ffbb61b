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
    GameSaveData() : GameSaveData(DateTimeHelper::GetTimeNow()) {}
    explicit GameSaveData(Ticks made) : starterPackTime(made), lastFreeCasino(DateTimeHelper::YearBefore(made)) {}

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
    Ticks starterPackTime;

    // These start afresh every day.
    std::map<TypeMission, DailyTaskData> dailyTask;
    bool doubleDailyTaskReward = false, refreshDailyTaskReward = false, isGetFreeVideoReward = false;
    int get_online_reward_counter = -1, get_online_reward_counter_video = -1;
    int totalAdsWatched = 0, rewardVideoView = 0;
    Ticks lastLogin = 0;

    // These are only carried from save to save.
    int codeVersion = 0, dayLogin = 0, dailyDiamondRemain = 0;
    int morrakAdsWatched = 0, futureAdsWatched = 0, morrak3AdsWatched = 0, blueDorvanAdsWatched = 0;
    Ticks lastFreeCasino;

    std::string ToJson() const;
    // A member that is missing keeps its default, and so does the whole record when the text is damaged: not a JSON
    // object, a member of the wrong type, or a key that a broken byte has made out of a member's name. Says why.
    static std::optional<GameSaveData> FromJson(std::string_view text, std::string* damage = nullptr);
    // The same judgement, without the clock that a new record reads.
    static bool Reads(std::string_view text);
};

}  // namespace gm

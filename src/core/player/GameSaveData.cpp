#include "core/player/GameSaveData.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/data/Parse.h"

namespace gm {
namespace {

using Json = nlohmann::ordered_json;
using Missions = decltype(GameSaveData::dailyTask);

// The stored keys, in their stored order.
void ForEachMember(auto& data, auto visit) {
    visit("playedDay_", data.playedDay);
    visit("codeVersion", data.codeVersion);
    for (size_t kind = 0; kind < data.stones.size(); ++kind) visit("stone_" + std::to_string(kind), data.stones[kind]);
    visit("isGetFreeVideoReward", data.isGetFreeVideoReward);
    visit("get_online_reward_counter_video", data.get_online_reward_counter_video);
    visit("isUnlockAds", data.isUnlockAds);
    visit("get_online_reward_counter", data.get_online_reward_counter);
    visit("freeRevival", data.freeRevival);
    visit("commonkey", data.commonkey);
    visit("epickey", data.epickey);
    visit("krell", data.krell);
    visit("diamond", data.diamond);
    visit("buffgold", data.buffgold);
    visit("dayLogin", data.dayLogin);
    visit("playedDay", data.playedDay);
    visit("ratingCounter", data.ratingCounter);
    visit("rewardVideoView", data.rewardVideoView);
    visit("doubleDailyTaskReward", data.doubleDailyTaskReward);
    visit("refreshDailyTaskReward", data.refreshDailyTaskReward);
    visit("dailyDiamondRemain", data.dailyDiamondRemain);
    visit("morrakAdsWatched", data.morrakAdsWatched);
    visit("futureAdsWatched", data.futureAdsWatched);
    visit("morrak3AdsWatched", data.morrak3AdsWatched);
    visit("blueDorvanAdsWatched", data.blueDorvanAdsWatched);
    visit("totalAdsWatched", data.totalAdsWatched);
    visit("totalIapPurchased", data.totalIapPurchased);
    visit("dailyTask", data.dailyTask);
    visit("lastHeroChoose", data.lastHeroChoose);
    visit("lastLogin", data.lastLogin);
    visit("lastFreeCasino", data.lastFreeCasino);
    visit("starterPackTime", data.starterPackTime);
}

Json Written(int value) { return value; }
Json Written(bool value) { return value; }
Json Written(Ticks date) { return DateTimeHelper::FormatWithOffset(date); }

Json Written(const Missions& missions) {
    Json json = Json::object();
    for (const auto& [kind, task] : missions)
        json[std::to_string(static_cast<int>(kind))] = {{"number", task.number}, {"isClaimed", task.isClaimed}};
    return json;
}

void ReadMember(const Json& object, const std::string& key, auto& member);

bool Read(const Json& json, int& value) {
    if (!json.is_number_integer()) return false;
    value = static_cast<int>(std::clamp<double>(json.get<double>(), INT_MIN, INT_MAX));
    return true;
}

bool Read(const Json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

bool Read(const Json& json, Ticks& date) {
    const auto parsed = json.is_string() ? DateTimeHelper::ParseWithOffset(json.get<std::string>()) : std::nullopt;
    date = parsed.value_or(date);
    return parsed.has_value();
}

bool Read(const Json& json, Missions& missions) {
    if (!json.is_object()) return false;
    for (const auto& [key, task] : json.items()) {
        TypeMission kind;
        if (!Parse(key, kind)) continue;
        ReadMember(task, "number", missions[kind].number);
        ReadMember(task, "isClaimed", missions[kind].isClaimed);
    }
    return true;
}

void ReadMember(const Json& object, const std::string& key, auto& member) {
    if (const auto found = object.find(key); found != object.end() && !Read(*found, member))
        Log::Error("The player record's \"{}\" is of the wrong type, and starts afresh", key);
}

}  // namespace

std::string GameSaveData::ToJson() const {
    Json json;
    ForEachMember(*this, [&](const std::string& key, const auto& member) { json[key] = Written(member); });
    return json.dump();
}

std::optional<GameSaveData> GameSaveData::FromJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    GameSaveData data;
    ForEachMember(data, [&](const std::string& key, auto& member) { ReadMember(json, key, member); });
    return data;
}

}  // namespace gm

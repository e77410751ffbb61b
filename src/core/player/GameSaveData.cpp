/*
 * Turns the player record into one JSON text and back. A single list of keys and members,
 * ForEachMember, drives both directions, so a member added there is written and read alike.
 * Reading parses the text, refuses repeated keys, and lets ReadMembers fill a default record and
 * report the first damage it meets as a sentence. FromJson hands out the record only when that
 * sentence is empty, and Reads runs the same steps on a scratch record.
 */
#include "core/player/GameSaveData.h"

#include <fmt/core.h>

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "engine/data/Parse.h"

namespace gm {
namespace {

using Json = nlohmann::ordered_json;
using Missions = decltype(GameSaveData::dailyTask);

// The stored keys, in their stored order.
void ForEachMember(auto& data, auto visit) {
    // Both this key and playedDay below feed the same member. When a text holds both, the later
    // visit wins: 3 here and 5 there reads as 5.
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
    // Starts as an object, because the null that an empty map would otherwise leave is refused on
    // reading.
    Json json = Json::object();
    for (const auto& [kind, task] : missions)
        json[std::to_string(static_cast<int>(kind))] = {{"number", task.number}, {"isClaimed", task.isClaimed}};
    return json;
}

// Why a stored text is not a sound record; empty while it is one.
using Damage = std::string;

bool Read(const Json& json, int& value);
bool Read(const Json& json, bool& value);
bool Read(const Json& json, Ticks& date);
bool Read(const Json& json, Missions& missions, Damage& damage);

// Lets ReadMembers call Read the same way for each member. Missions pick the plain overload above
// instead, the one kind that can report damage from inside.
template <class Member>
bool Read(const Json& json, Member& member, Damage&) {
    return Read(json, member);
}

void ForEachMember(DailyTaskData& task, auto visit) {
    visit("number", task.number);
    visit("isClaimed", task.isClaimed);
}

// One broken byte turns a member's name into a name of the same length.
bool OneByteApart(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Counts the positions that differ: krell and krelm give 1 and match, while equal names give 0
    // and do not.
    return std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus<>(), std::not_equal_to<>()) == 1;
}

// Keys that name no member are passed over, unless one of them is a missing member's name with a byte broken.
template <class Data>
Damage ReadMembers(const Json& object, Data& data) {
    Damage damage;
    std::set<std::string, std::less<>> known;
    std::vector<std::string> missing;
    ForEachMember(data, [&](const std::string& key, auto& member) {
        known.insert(key);
        const auto found = object.find(key);
        if (found == object.end()) return missing.push_back(key);
        // The walk goes on after damage, but only the first reason is kept. The second check of
        // damage spares a more exact reason that the nested read has already given.
        if (damage.empty() && !Read(*found, member, damage) && damage.empty())
            damage = fmt::format("\"{}\" is of the wrong type", key);
    });
    // A text with krelm and no krell is damaged, but with krell present too, krelm is just an
    // unknown key. Known keys are exempt, since numbered ones such as the stones can differ by a
    // single digit.
    for (const auto& [key, value] : object.items())
        for (const std::string& name : missing)
            if (damage.empty() && !known.contains(key) && OneByteApart(key, name))
                damage = fmt::format("\"{}\" is broken", key);
    return damage;
}

bool Read(const Json& json, int& value) {
    // Only a number too wide for any integer type reads as a real; it stops at the end of the range like the rest.
    const bool tooWide = json.is_number_float() && std::abs(json.get<double>()) >= 0x1p63;
    if (!json.is_number_integer() && !tooWide) return false;
    // 3000000000 reads as 2147483647, while 2.5 has already been refused.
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

bool Read(const Json& json, Missions& missions, Damage& damage) {
    if (!json.is_object()) return false;
    for (const auto& [key, task] : json.items()) {
        TypeMission kind;
        // A key that does not parse as a mission is skipped, and its task is not checked.
        if (!Parse(key, kind)) continue;
        if (!task.is_object()) return false;
        damage = ReadMembers(task, missions[kind]);
        if (!damage.empty()) return false;
    }
    return true;
}

// A broken byte may also turn one key into another of the same object.
Json ParseWithoutTwins(std::string_view text) {
    // One set of keys for each object still open, so "number" may appear in two tasks but not
    // twice in one.
    std::vector<std::set<std::string>> objects;
    bool twins = false;
    Json json = Json::parse(
        text,
        [&](int, Json::parse_event_t event, Json& parsed) {
            if (event == Json::parse_event_t::object_start) objects.emplace_back();
            if (event == Json::parse_event_t::object_end) objects.pop_back();
            // The insertion stands first so that it still runs, and records the key, after a twin
            // has been found.
            if (event == Json::parse_event_t::key)
                twins = !objects.back().insert(parsed.get<std::string>()).second || twins;
            return true;
        },
        false);
    // Null for twins, and a discarded value for text that does not parse, since exceptions are
    // off. Neither is an object, which is what ReadInto tests.
    return twins ? Json() : json;
}

Damage ReadInto(GameSaveData& data, std::string_view text) {
    const Json json = ParseWithoutTwins(text);
    return json.is_object() ? ReadMembers(json, data) : "it is not one JSON object with keys of its own";
}

}  // namespace

std::string GameSaveData::ToJson() const {
    Json json;
    ForEachMember(*this, [&](const std::string& key, const auto& member) { json[key] = Written(member); });
    return json.dump();
}

std::optional<GameSaveData> GameSaveData::FromJson(std::string_view text, std::string* why) {
    GameSaveData data;
    const Damage damage = ReadInto(data, text);
    if (why) *why = damage;
    // Members read before the damage was met are already filled in, so the record is dropped
    // whole.
    if (!damage.empty()) return std::nullopt;
    return data;
}

bool GameSaveData::Reads(std::string_view text) {
    GameSaveData data(0);
    return ReadInto(data, text).empty();
}

}  // namespace gm

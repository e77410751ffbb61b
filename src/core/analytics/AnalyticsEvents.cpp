/*
 * Builds the game's named events and hands each to LogEvent, which decides whether it goes out.
 * Callers supply most values as Text, while some events add state read at the moment of the call
 * from MatchState, DataManager or ConfigDataManager, so they must be sent before that state moves
 * on. The event and parameter strings are what the reports are keyed by; changing one splits the
 * data collected under it.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/base/EnumNames.h"

namespace gm {
namespace {

using Text = AnalyticsManager::Text;

// Shared by the earn and spend events so that both carry the same four keys. The texts are taken
// by value and moved into the parameters.
std::vector<AnalyticsParameter> Transfer(Text itemsID, Text value, Text action, Text location) {
    return {{"action", std::move(action)},
            {"itemsID", std::move(itemsID)},
            {"value", std::move(value)},
            {"location", std::move(location)}};
}

}  // namespace

void AnalyticsManager::earn_virtual_currency(Text itemsID, Text value, Text action, Text location) {
    LogEvent("earn_virtual_currency",
             Transfer(std::move(itemsID), std::move(value), std::move(action), std::move(location)));
}

void AnalyticsManager::spend_virtual_currency(Text itemsID, Text value, Text action, Text location) {
    LogEvent("spend_virtual_currency",
             Transfer(std::move(itemsID), std::move(value), std::move(action), std::move(location)));
}

void AnalyticsManager::videoAds(Text location) {
    if (!location.empty()) LogEvent("videoAds", {{"location", location}, {"level", Text(MatchState::GetTotalLevel())}});
}

void AnalyticsManager::iapPurchased(Text productId) {
    // The level goes out as a 64-bit integer here, while videoAds and winrate send theirs as text.
    LogEvent("iapPurchased", {{"item_id", productId},
                              {"dayLogin", Text(DataManager::I().saveData.playedDay)},
                              {"hero_id", Text(MatchState::player())},
                              {"level", int64_t{MatchState::GetTotalLevel()}}});
}

// Any nonzero dif counts as "hard". The hero's level is that of the current MatchState player, so
// send this before another hero is chosen.
void AnalyticsManager::winrate(Text level, Text status, Text firstWinCount) {
    LogEvent("winrate", {{"level", level},
                         {"status", status},
                         {"dif", Text(MatchState::dif() != 0 ? "hard" : "easy")},
                         {"firstWinCount", firstWinCount},
                         {"level_hero", Text(ConfigDataManager::Prices().GetTrueLevel(MatchState::player()))}});
}

void AnalyticsManager::hero_profile(int hero, Text level) {
    if (TutorialState::isTutorial) return;
    // The hero's number is part of the key: hero 7 gives a parameter "hero_7" that holds the level
    // of that hero, next to the "level" passed in.
    LogEvent("hero_profile",
             {{"level", level}, {"hero_" + Text(hero), Text(ConfigDataManager::Hero(hero).getLevel())}});
}

// Here "level" is the name of the bracket's current round. A call made after the bracket has
// advanced reports the new round, not the one just fought.
void AnalyticsManager::winrateTournament(Text status) {
    LogEvent("winrate_tournament",
             {{"level", NameOf(DataManager::I().tournamentData.ERoundCurrent())}, {"status", status}});
}

void AnalyticsManager::buttonPress(Text prvLocation, Text location, Text btnID, Text gameMode, Text level) {
    LogEvent("buttonPress", {{"prvLocation", prvLocation},
                             {"location", location},
                             {"btnID", btnID},
                             {"gameMode", gameMode},
                             {"level", level}});
}

void AnalyticsManager::menuShowUp(Text prvLocation, Text location) {
    LogEvent("menuShowUp", {{"prvLocation", prvLocation}, {"location", location}});
}

void AnalyticsManager::btnShowUp(Text prvLocation, Text location, Text btnStatus, Text btnID) {
    LogEvent("btnShowUp",
             {{"prvLocation", prvLocation}, {"location", location}, {"btnStatus", btnStatus}, {"btnID", btnID}});
}

// Uses the same group and quest keys as dailyQuestCompleted, so that a quest's start and end can
// be matched in the reports.
void AnalyticsManager::dailyQuestAdd(Text questGroupID, Text questID) {
    LogEvent("dailyQuestAdd", {{"questGroupID", questGroupID}, {"questID", questID}});
}

void AnalyticsManager::dailyQuestCompleted(Text questGroupID, Text questID, Text completeMethod) {
    LogEvent("dailyQuestCompleted",
             {{"questGroupID", questGroupID}, {"questID", questID}, {"completeMethod", completeMethod}});
}

// Shares both keys with achievementClaimed, which lets an unlock be paired with its later claim.
void AnalyticsManager::unlock_achievement(Text achievement_id, Text achievementLevel) {
    LogEvent("unlock_achievement", {{"achievement_id", achievement_id}, {"achievementLevel", achievementLevel}});
}

void AnalyticsManager::achievementClaimed(Text achievement_id, Text achievementLevel) {
    LogEvent("achievementClaimed", {{"achievement_id", achievement_id}, {"achievementLevel", achievementLevel}});
}

void AnalyticsManager::present_offer(Text item_id, Text item_name, Text item_category) {
    // The event is logged as "iapReceive", so look for that name in the reports and not for the
    // method's.
    LogEvent("iapReceive", {{"item_id", item_id}, {"item_name", item_name}, {"item_category", item_category}});
}

void AnalyticsManager::login(Text SNSid, Text method) { LogEvent("login", {{"SNSid", SNSid}, {"method", method}}); }

void AnalyticsManager::eventShowOff(Text eventType, Text eventDuration, Text totalLevel) {
    LogEvent("eventShowOff", {{"eventType", eventType}, {"eventDuration", eventDuration}, {"totalLevel", totalLevel}});
}

void AnalyticsManager::FirstSession(Text action) {
    // The counter is only read here. Until other code stores a nonzero value, each call with a
    // nonempty action sends the event again.
    if (StoredInt{"first_session"}.Get() == 0 && !action.empty()) LogEvent("first_session", {{"action", action}});
}

}  // namespace gm

/*
 * Gives game code one method for each event and user property, so that names and keys are written
 * in a single place. The event methods end in LogEvent and the Props_ methods in OnSetProperty,
 * and both forward only while IsInit is true. Text lets callers pass literals, strings and ints
 * alike. The stored counters and dates are separate from this: storing one sends nothing, and a
 * Props_ method sends the number it is given without reading them.
 */
#pragma once

#include "core/analytics/RemoteValues.h"
#include "core/player/StoredInt.h"
#include "engine/scene/Singleton.h"
#include "engine/services/Ticks.h"

namespace gm {

// The push messaging holder. The game handles no messages itself.
struct PushMessaging {
    void OnInit() const;
};

// Starts the analytics service, and is the one way to it. Until the service is ready, everything sent is dropped.
class AnalyticsManager : public SingletonMono<AnalyticsManager> {
public:
    // The value of a parameter or property, which numbers reach as their decimal text.
    struct Text : std::string {
        // The pointer must not be null, as std::string is built straight from it.
        Text(const char* text) : std::string(text) {}
        Text(std::string_view text) : std::string(text) {}
        Text(std::string text) : std::string(std::move(text)) {}
        // Other arithmetic types are converted to int first, so 2.9 becomes "2" and a char becomes
        // its code.
        Text(int number) : std::string(std::to_string(number)) {}
    };

    // A date that is stored as text, and reads as now while it is not.
    struct StoredDate {
        // A view that owns nothing, so the characters must outlive the date. The literals used
        // below do.
        std::string_view key;

        Ticks Get() const;
        void Set(Ticks date) const;
    };

    // Also read by RemoteValues, which answers with fallbacks until this is true.
    bool IsInit = false;
    // Has an IsInit of its own with another meaning: that one tells that a fetch has ended, not
    // that analytics is ready.
    RemoteValues remote;
    PushMessaging message;

    static inline const StoredInt playTimeTotal{"playTimeTotal"}, playDayTotal{"playDayTotal"}, vipDays{"vipDays"};
    // These can be constants and still be written to, because the date lives in the preferences
    // under the key and Set changes nothing in the object.
    static constexpr StoredDate lastPlayDay{"lastPlayDay"}, lastPlayTime{"lastPlayTime"};

    static AnalyticsManager& instance() { return I(); }

    void LogEvent(Text name, std::vector<AnalyticsParameter> parameters = {});
    void OnSetProperty(const Text& key, const Text& value);

    void earn_virtual_currency(Text itemsID, Text value, Text action, Text location);
    void spend_virtual_currency(Text itemsID, Text value, Text action, Text location);
    // Nothing is sent for an empty location.
    void videoAds(Text location);
    void iapPurchased(Text productId);
    // When firstWinCount is left out, its parameter is still sent, with an empty value.
    void winrate(Text level, Text status, Text firstWinCount = "");
    // Nothing is sent during the tutorial fight.
    void hero_profile(int hero, Text level);
    void winrateTournament(Text status);
    // Nothing here holds back a repeat, so the caller must see to it that the start and the end of
    // the tutorial are each reported once.
    void tutorial_begin() { LogEvent("tutorial_begin"); }
    void tutorial_complete() { LogEvent("tutorial_complete"); }

    void buttonPress(Text prvLocation, Text location, Text btnID, Text gameMode, Text level);
    void menuShowUp(Text prvLocation, Text location);
    void btnShowUp(Text prvLocation, Text location, Text btnStatus, Text btnID);
    void dailyQuestAdd(Text questGroupID, Text questID);
    void dailyQuestCompleted(Text questGroupID, Text questID, Text completeMethod);
    void unlock_achievement(Text achievement_id, Text achievementLevel);
    void achievementClaimed(Text achievement_id, Text achievementLevel);
    void present_offer(Text item_id, Text item_name, Text item_category);
    void login(Text SNSid, Text method);
    void eventShowOff(Text eventType, Text eventDuration, Text totalLevel);
    // Sent only while the stored "first_session" is 0.
    void FirstSession(Text action);

    void Props_Skill_user(const Text& value) { OnSetProperty("skill_user", value); }
    // InitializeService also sends this at start-up, from the save data's playedDay and not from
    // the stored playDayTotal.
    void Props_playDayTotal(int value) { OnSetProperty("playDayTotal", value); }
    void Props_storyLevel(int value) { OnSetProperty("storyLevel", value); }
    void Props_stars(int value) { OnSetProperty("stars", value); }
    void Props_Coin(int value) { OnSetProperty("Coin", value); }
    void Props_vipDays(int value) { OnSetProperty("vipDays", value); }
    void Props_playTimeTotal(int value) { OnSetProperty("playTimeTotal", value); }
    void Props_lastNotPlayTimeTotal(int value) { OnSetProperty("lastNotPlayTimeTotal", value); }
    void Props_lastNotPlayDayTotal(int value) { OnSetProperty("lastNotPlayDayTotal", value); }
    void Props_BombStartBooster(int value) { OnSetProperty("BombStartBooster", value); }
    void Props_RocketStartBooster(int value) { OnSetProperty("RocketStartBooster", value); }
    // Reported as "FlowerStartBooster", which is the name to search for in the reports.
    void Props_LightningBombStartBooster(int value) { OnSetProperty("FlowerStartBooster", value); }
    void Props_BreakCrossLineBooster(int value) { OnSetProperty("BreakCrossLineBooster", value); }
    void Props_BreakNChips(int value) { OnSetProperty("BreakNChips", value); }
    void Props_BreakSquareBooster(int value) { OnSetProperty("BreakSquareBooster", value); }
    void Props_RandomPaintBooster(int value) { OnSetProperty("RandomPaintBooster", value); }
    // Reported under the shorter name "RandFragBooster".
    void Props_OpenRandomFragmentBooster(int value) { OnSetProperty("RandFragBooster", value); }
    void Props_unusedLife(int value) { OnSetProperty("unusedLife", value); }
    void Props_totalIAPPurchased(int value) { OnSetProperty("totalIAPPurchased", value); }
    void Props_totalWatchedVideoAds(int value) { OnSetProperty("totalWatchedVideoAds", value); }

private:
    // IsInit is still false when this returns, so events logged in the same frame are lost.
    void Started() override;
    // Needs the player record to be loaded, since it reads the days played from it.
    void InitializeService();
};

}  // namespace gm

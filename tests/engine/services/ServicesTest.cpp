/*
 * Runs the sandbox versions of the platform's services and checks what a game would be told by
 * them. Tests put in settings through overrides or files, gather results through callbacks, and
 * often call Update before they judge. RestartPlatform plays the next run of the game, which tells
 * what is kept from what starts again. The journal tests tie logged events to Preferences
 * transactions: an event reaches the disk once the changes it was logged with are stored.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/base/PerRun.h"

#include "engine/services/Settings.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/storage/DataFolder.h"
#include "support/FullDisk.h"
#include "support/PlatformFixture.h"

namespace gm {
namespace {

using testing::ElementsAre;

struct Services : PlatformFixture {
    // Asks Platform::I() anew each time, so that a call after RestartPlatform reaches the platform
    // of that run.
    static Sandboxes& Sandbox() { return Platform::I().Sandbox(); }
};

// The events in the journal on the disk, by name, in order.
std::vector<std::string> JournalOnDisk() {
    std::vector<std::string> names;
    // A journal that is not there reads as empty.
    std::istringstream lines(Platform::I().Files().Read(SandboxAnalytics::JournalName).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // A line that is not whole JSON throws here and fails the test; one without an event is
        // passed over.
        const auto entry = nlohmann::json::parse(line);
        if (entry.contains("event")) names.push_back(entry["event"]);
    }
    return names;
}

class Journal : public Services {
protected:
    Journal() { Sandbox().analytics.SetCollectionEnabled(true); }

    static void Log(const char* name) { Sandbox().analytics.LogEvent({name}); }
    // A transaction that is taken back.
    static void Fail(const char* name) {
        // Leaving the block by a throw is what takes the transaction back; a block that ends as
        // usual commits. The coins give it a change to undo.
        try {
            const Preferences::Transaction failed(Prefs());
            Prefs().SetInt("coins", 5);
            Log(name);
            throw std::runtime_error("no room for the goods");
        } catch (const std::runtime_error&) {
        }
    }
};

TEST(Dates, ReadAndWriteTheSameText) {
    EXPECT_EQ(ParseDate("0001-01-01T00:00:00"), 0);
    // Ticks are tenths of a microsecond counted from the start of year 1, so the half second adds
    // 5'000'000.
    EXPECT_EQ(ParseDate("2000-01-01T00:00:00.5"), 630'822'816'005'000'000);
    EXPECT_EQ(FormatDate(LastDate), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(FormatDate(630'822'816'005'000'000), "2000-01-01T00:00:00.5");
    for (const char* text : {"", "2027-02-31T00:00:00", "2027-01-04", "2027-01-04T09:00:00x", "2027-01-04T09:00:00.x"})
        EXPECT_FALSE(ParseDate(text)) << text;
}

// A count kept for one run of the game starts again when the game does, as a static does in a process of its own.
TEST_F(Services, AValueKeptForARunStartsAgainWithTheNextRun) {
    static PerRun<int> visits{3};
    *visits += 2;
    EXPECT_EQ(*visits, 5);
    RestartPlatform();
    EXPECT_EQ(*visits, 3);
}

TEST_F(Services, AVideoReportsItsRewardBeforeItCloses) {
    using enum AdNotice::Kind;
    using enum SandboxAds::Policy;
    std::vector<AdNotice::Kind> heard;
    Sandbox().ads.Initialize("", "", [&](const AdNotice& notice) { heard.push_back(notice.kind); });
    const std::pair<SandboxAds::Policy, std::vector<AdNotice::Kind>> cases[] = {
        {Reward, {VideoOpened, VideoStarted, VideoEnded, VideoRewarded, VideoClosed}},
        {Skip, {VideoOpened, VideoStarted, VideoClosed}},
        {NoAds, {VideoShowFailed}},
        {Ask, {VideoOpened, VideoStarted}}};
    // Ask leaves its video open with no close to report, so it stands last: a case after it would
    // begin with a video still showing.
    for (const auto& [policy, notices] : cases) {
        heard.clear();
        Sandbox().ads.policy = policy;
        Sandbox().ads.ShowVideo();
        Platform::I().Update(0);
        EXPECT_EQ(heard, notices);
    }
}

TEST_F(Services, InterstitialsAreInStockOnlyWhenASettingSaysSo) {
    AdService& ads = Platform::I().Ads();
    ads.Initialize("", "", [](const AdNotice&) {});
    ads.LoadInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    Platform::I().Config().Override("ads/interstitialsInStock", "true");
    ads.LoadInterstitial();
    EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST_F(Services, EachPurchaseGetsOneResult) {
    Platform::I().Config().Override("store/products", R"({"gems.small": 1.5, "unregistered": 2})");
    SandboxStore& store = Sandbox().store;
    std::vector<bool> results;
    const std::string ids[] = {"gems.small", "unpriced"};
    store.Initialize(ids, [&](const PurchaseResult& result) { results.push_back(result.success); });
    // A product needs both a price in the settings and an id given to Initialize; each of these
    // two lacks one.
    EXPECT_FALSE(store.Find("unpriced") || store.Find("unregistered"));
    EXPECT_EQ(store.Find("gems.small")->priceText, "$1.50");
    for (const auto policy : {SandboxStore::Policy::Buy, SandboxStore::Policy::Cancel}) {
        store.policy = policy;
        store.Purchase(*store.Find("gems.small"));
        store.Update();
        // A second Update must not report the same purchase again: two purchases give two results.
        store.Update();
    }
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(Services, RemoteValuesCountOnceActivatedAndOutliveAFailedFetch) {
    RemoteConfigService& remote = Platform::I().RemoteConfig();
    Platform::I().Files().Write(SandboxRemoteConfig::FileName, R"({"number": 12.7, "text": "a"})");
    remote.Fetch();
    EXPECT_EQ(remote.Value("number"), "");
    remote.Activate();
    // Half an object does not parse, so this fetch fails and the values activated before stay, the
    // number as the text 12.7.
    Platform::I().Files().Write(SandboxRemoteConfig::FileName, "{");
    EXPECT_EQ(remote.Fetch(), RemoteConfigService::FetchStatus::Error);
    EXPECT_EQ(remote.Value("number") + remote.Value("text"), "12.7a");
}

TEST_F(Services, TheEventJournalIsBounded) {
    Sandbox().analytics.SetCollectionEnabled(true);
    // Over a million characters in all, to push the journal past its limit. Bytes in the older
    // file as well show that the journal was split in two, and neither part may exceed the limit.
    for (int i = 0; i < 2100; ++i) Sandbox().analytics.LogEvent({"long", {{"text", std::string(500, 'x')}}});
    EXPECT_EQ(Sandbox().analytics.Events().size(), SandboxAnalytics::MostEventsKept);
    for (const auto name : {SandboxAnalytics::JournalName, SandboxAnalytics::OlderJournalName})
        EXPECT_THAT(Platform::I().Files().SizeOf(name),
                    testing::AllOf(testing::Gt(0u), testing::Le(SandboxAnalytics::JournalLimit)));
}

// What is logged under a transaction reaches the journal with its commit, inner ones joining the outer, and never
// when it is taken back; an outer one that changes nothing has nothing to wait for.
TEST_F(Journal, WritesWhatATransactionLogsWithItsCommitAndNeverWhatItTakesBack) {
    Log("before");
    {
        const Preferences::Transaction outer(Prefs());
        Prefs().SetInt("gems", 10);
        Log("price");
        {
            const Preferences::Transaction joined(Prefs());
            Log("goods");
        }
        // Taken back inside the outer transaction, it loses only its own event: "price" and
        // "goods" still come with the outer commit.
        Fail("bonus");
        // The joined transaction has ended by now, yet its "goods" waits, as only the end of the
        // outer one commits.
        EXPECT_THAT(JournalOnDisk(), ElementsAre("before"));
    }
    EXPECT_THAT(JournalOnDisk(), ElementsAre("before", "price", "goods"));
    Fail("refunded");
    {
        const Preferences::Transaction looked(Prefs());
        Log("looked");
    }
    EXPECT_THAT(JournalOnDisk(), ElementsAre("before", "price", "goods", "looked"));
    std::vector<std::string> kept;
    for (const AnalyticsEvent& event : Sandbox().analytics.Events()) kept.push_back(event.name);
    // The events in memory agree with the disk, so what was taken back is in neither.
    EXPECT_EQ(kept, JournalOnDisk());
}

// A commit that the disk refused is stored whole by a later flush, and what it logged waits for that flush.
TEST_F(Journal, WaitsForChangesThatTheDiskRefusedUntilTheyAreStored) {
    {
        // Declared before the transaction and so destroyed after it: the commit at the end of the
        // block still meets the full disk.
        const FullDisk full;
        const Preferences::Transaction bought(Prefs());
        Prefs().SetInt("gems", 10);
        Log("price");
    }
    // There is room again, but a transaction that is taken back stores nothing, so "price" goes on
    // waiting for the flush.
    Fail("refunded");
    EXPECT_THAT(JournalOnDisk(), testing::IsEmpty());
    EXPECT_TRUE(Prefs().Flush());
    EXPECT_THAT(JournalOnDisk(), ElementsAre("price"));
}

TEST_F(Services, NotificationsAreReplacedByIdAndWaitAcrossRestartsUntilDue) {
    const Ticks now = Platform::I().Now();
    Sandbox().notifications.Schedule({1, "replaced", "", now + TicksPerDay});
    Sandbox().notifications.Schedule({2, "due", "", now + TicksPerMinute});
    Sandbox().notifications.Schedule({1, "waiting", "", now + TicksPerDay});
    // An hour on, the notice set for one minute is past due and leaves the list, while the one set
    // for a day stays. Of the two with id 1 only the later is left.
    RestartPlatform(TicksPerHour);
    Platform::I().Update(0);
    EXPECT_THAT(Sandbox().notifications.Pending(), ElementsAre(testing::Field(&LocalNotification::title, "waiting")));
}

}  // namespace
}  // namespace gm

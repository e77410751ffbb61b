/*
 * Runs the ads, purchase and audio managers against sandbox services whose policy decides the
 * outcome. WatchVideo and Buy send a request, and Record collects its answer in results, in order
 * of arrival; an answer may take some frames, so tests run these before they look. Analytics
 * events and stored totals then show what was counted.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/services/Settings.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/services/AdsManager.h"
#include "shell/services/InAppManager.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShellServices : public ShellFixture {
protected:
    ShellServices() {
        // The product override must come before the rebuild below, as the new manager would
        // otherwise start with other products.
        Platform::I().Config().Override("store/products", R"({"gems": 1.99, "coins": 0.99})");
        Platform::I().Config().Override("ads/interstitialsInStock", "true");
        // The purchase manager reads its products as it starts.
        InAppManager::I().node->DestroyNow();
        InAppManager::I();
        RunFrames();
    }

    static Sandboxes& Sandbox() { return Platform::I().Sandbox(); }
    static Node& Named(std::string_view name) { return *World::Root().FindDeepChild(name); }

    static int Count(std::string_view event) {
        return std::ranges::count(Sandbox().analytics.Events(), event, &AnalyticsEvent::name);
    }

    static bool InterstitialShows() {
        bool wentOn = false;
        AdsManager::I().RequestInterstitial();
        AdsManager::I().ShowInterstitial([&] { wentOn = true; });
        // When no ad is shown the callback runs at once, so it must be read here, before the
        // frames that end an ad. Either way the game has to go on.
        const bool waited = !wentOn;
        RunFrames(2);
        EXPECT_TRUE(wentOn);
        return waited;
    }

    void WatchVideo() { AdsManager::I().ShowRewardBasedVideo("Casino", Record()); }
    void Buy(std::string_view product) { InAppManager::I().PurchaseProduct(product, Record()); }

    std::function<void(bool)> Record() {
        return [this](bool result) { results.push_back(result); };
    }

    std::vector<bool> results;
};

TEST_F(ShellServices, OnlyAVideoWatchedToTheEndIsCountedAndTheMusicAlwaysComesBack) {
    using enum SandboxAds::Policy;
    AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
    for (const auto policy : {Reward, Skip, NoAds}) {
        Sandbox().ads.policy = policy;
        WatchVideo();
        // A video stops the music at once; with no ad to show it plays on.
        EXPECT_EQ(AudioManager::I().isMusicPlaying(), policy == NoAds);
        RunFrames(2);
        EXPECT_TRUE(AudioManager::I().isMusicPlaying());
    }
    EXPECT_THAT(results, ElementsAre(true, false, false));
    // Three requests, two videos begun and one watched to the end: both events count beginnings,
    // the stored total counts the finish.
    EXPECT_EQ(Data().totalAdsWatched(), 1);
    EXPECT_EQ(Count("videoAds"), 2);
    EXPECT_EQ(Count("show_video"), 2);
}

TEST_F(ShellServices, ResultsWaitForTheFocusAndASecondRequestCannotTakeThem) {
    World::SetFocus(false);
    WatchVideo();
    // A second request may only be answered false, and the two entries in results show that the
    // first callers kept theirs.
    AdsManager::I().ShowRewardBasedVideo("Other", [](bool rewarded) { EXPECT_FALSE(rewarded); });
    Buy("gems");
    InAppManager::I().PurchaseProduct("coins", [](bool bought) { EXPECT_FALSE(bought); });
    RunFrames(10);
    EXPECT_THAT(results, IsEmpty());
    World::SetFocus(true);
    RunFrames();
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(ShellServices, InterstitialsSpareBeginnersAndBuyersAndKeepTheirDistance) {
    EXPECT_FALSE(InterstitialShows());
    Prefs().SetInt("campaign.target.level", 1);
    EXPECT_TRUE(InterstitialShows());
    Run(59);
    EXPECT_FALSE(InterstitialShows());
    Run(2);
    EXPECT_TRUE(InterstitialShows());
    EXPECT_EQ(Count("show_inter"), 2);

    // By the next check 70 seconds have passed since the last interstitial, which would be enough,
    // but the video 20 seconds ago restarts the wait. After the purchase 61 seconds suffice, so
    // that refusal is due to the purchase.
    Run(50);
    WatchVideo();
    Run(20);
    EXPECT_FALSE(InterstitialShows());
    Buy("gems");
    Run(61);
    EXPECT_FALSE(InterstitialShows());
}

TEST_F(ShellServices, TheShippedTestSwitchesAreOffAndGiveUncountedRewardsWhenOn) {
    for (const char* name : {"ads/isCheatVideo", "ads/isCheatInter", "ads/TestAPK"})
        EXPECT_FALSE(Platform::I().Config().Flag(name));
    Platform::I().Config().Override("ads/TestAPK", "true");
    WatchVideo();
    EXPECT_THAT(results, ElementsAre(true));
    // Neither count can be negative, so a sum of 0 means both are 0.
    EXPECT_EQ(Data().totalAdsWatched() + Count("show_video"), 0);
}

TEST_F(ShellServices, OnlyACompletedPurchaseIsCountedAndReported) {
    EXPECT_EQ(InAppManager::I().GetPrice("gems", "?"), "$1.99");
    EXPECT_EQ(InAppManager::I().GetPrice("unknown", "$5"), "$5");
    Buy("unknown");
    Sandbox().store.policy = SandboxStore::Policy::Cancel;
    Buy("coins");
    RunFrames(2);
    Sandbox().store.policy = SandboxStore::Policy::Buy;
    Buy("gems");
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(Count("iapPurchased"), 1);
    EXPECT_THAT(Sandbox().analytics.Revenues(), ElementsAre(1.99));
    Restart();
    EXPECT_EQ(Data().totalIapPurchased(), 1);
}

TEST_F(ShellServices, TheVideoPanelFreezesTheGameAndPaysOnlyAfterItsThreeSeconds) {
    Sandbox().ads.policy = SandboxAds::Policy::Ask;
    WatchVideo();
    Run(2.9);
    // Scale 0 stops the game's time but not the panel's own countdown. The back key at 2.9 seconds
    // gives up the reward and is used up by the panel.
    EXPECT_EQ(Time::Scale(), 0);
    Input::PushKey(Input::BackKey, true);
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_THAT(results, ElementsAre(false));

    WatchVideo();
    Run(3.1);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(Named("adPanel").IsActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellServices, ThePurchaseSheetWaitsForThePlayersAnswer) {
    Sandbox().store.policy = SandboxStore::Policy::Ask;
    for (const char* answer : {"btnCancelPurchase", "btnConfirmPurchase"}) {
        Buy("gems");
        // Five seconds pass without an answer, and the sheet must still be there: time alone does
        // not decide.
        Run(5);
        ASSERT_TRUE(Named("purchaseSheet").IsActive());
        Named(answer).Get<Button>()->PointerUp(true);
    }
    EXPECT_THAT(results, ElementsAre(false, true));
}

}  // namespace
}  // namespace gm

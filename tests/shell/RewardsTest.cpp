#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "core/player/DataManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/RewardParams.h"
#include "shell/rewards/Fx_ClampItem.h"
#include "shell/rewards/OwedReward.h"
#include "support/ShellFixture.h"

namespace gm {
namespace {

using Rewards = ShellFixture;

// What the top bar counts: the stored balance less what is still in the air.
int ShownCoins() { return DataManager::I().krell() - DialogManager::I().coinsToShow; }

TEST_F(Rewards, FlyingIconsShowSharesThatAddUpToTheValue) {
    const struct {
        int value;
        std::vector<int> shares;
    } cases[] = {
        {75, {7, 7, 7, 7, 7, 7, 7, 7, 7, 12}}, {11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}}, {3, {1, 1, 1}}, {0, {}}, {-5, {}}};
    for (const auto& [value, expected] : cases) {
        std::vector<int> shares;
        int balance = ShownCoins(), finished = 0;
        const int stored = Data().krell();
        const size_t earnedBefore = Earnings().size();
        const auto landed = [&] { shares.push_back(ShownCoins() - std::exchange(balance, ShownCoins())); };
        DialogManager::I().OnClaimCoin(value, "Test", {0, 0}, {100, 300}, landed,
                                       [&, &expected = expected] { finished += shares == expected; });
        Run(0.95);
        EXPECT_TRUE(shares.empty());
        Run(0.55);
        EXPECT_EQ(shares, expected);
        EXPECT_EQ(finished, value > 0);
        // Nothing, or less than nothing, is no payment at all.
        EXPECT_EQ(Data().krell() - stored, std::max(value, 0));
        // The journal has the payment as the icons hand it over, one earning a share.
        std::vector<std::string> logged;
        for (const int share : expected) logged.push_back(fmt::format("coin {} Test", share));
        EXPECT_EQ(Earnings(earnedBefore), logged) << value;
    }
    Run(1);
    EXPECT_TRUE(World::Root().AllInChildren<Fx_ClampItem>().empty());
}

// A payment booked ahead of its flight, as the win popup books its coins and gems as it opens, is logged in the
// shares as it is booked, and not again as its icons land.
TEST_F(Rewards, BookedPaymentsAreLoggedOnceShareByShare) {
    DialogManager& dialogs = DialogManager::I();
    const size_t earnedBefore = Earnings().size();
    const int coins = Data().krell(), gems = Data().diamond();
    dialogs.BookCoin(75, "Test");
    dialogs.BookDiamond(3, "Test");
    std::vector<std::string> logged(9, "coin 7 Test");
    logged.insert(logged.end(), {"coin 12 Test", "gem 1 Test", "gem 1 Test", "gem 1 Test"});
    EXPECT_EQ(Earnings(earnedBefore), logged);
    dialogs.ShowBookedCoin(75, {}, dialogs.vtTargetCoin);
    dialogs.ShowBookedDiamond(3, {}, dialogs.vtTargetDiamond);
    Run(1.5);
    EXPECT_EQ(Earnings(earnedBefore), logged);
    EXPECT_EQ(Data().krell(), coins + 75);
    EXPECT_EQ(Data().diamond(), gems + 3);
    EXPECT_EQ(ShownCoins(), Data().krell());
}

// The value is stored before it flies: a game killed in mid-flight loses none of it.
TEST_F(Rewards, WhatIsInTheAirIsStoredAlready) {
    const int coins = Data().krell(), gems = Data().diamond();
    DialogManager::I().OnClaimCoin(1234, "Test", {}, {}, [] { throw std::runtime_error("a broken listener"); });
    Run(1.2);
    EXPECT_THAT(ShownCoins() - coins, testing::AllOf(testing::Gt(0), testing::Lt(1234)));
    DialogManager::I().OnClaimDiamond(15, "Test", {}, {});
    RestartAfterKill();
    EXPECT_EQ(Data().krell(), coins + 1234);
    EXPECT_EQ(Data().diamond(), gems + 15);
}

// The top bar leaves out what is held back. Gems in flight, whether claimed then or booked before, let only the
// bar's held gems through as they land; coins held meanwhile stay out of its coin figure.
TEST_F(Rewards, TheGemsFlightReleasesTheBarsHeldGemsAndLeavesItsCoinsHeld) {
    Node& bar = *Template::Find("ui/TopBar").Instantiate();
    const auto reads = [&](std::string_view figure) { return bar.FindDeepChild(figure)->Get<Text>()->PlainText(); };
    DialogManager& dialogs = DialogManager::I();
    const auto book = [&](int coins, int gems) {
        dialogs.coinsToShow += coins;
        dialogs.gemsToShow += gems;
        Data().AddKrell(coins, "Test");
        Data().AddDiamond(gems, "Test");
    };
    const struct {
        std::string_view flight;
        std::function<void(int)> fly;
    } flights[] = {
        {"claimed", [&](int gems) { dialogs.OnClaimDiamond(gems, "Test", {}, dialogs.vtTargetDiamond); }},
        {"booked",
         [&](int gems) {
             book(0, gems);
             dialogs.ShowBookedDiamond(gems, {}, dialogs.vtTargetDiamond);
         }},
    };
    for (const auto& [flight, fly] : flights) {
        const int coinsBefore = Data().krell(), gemsBefore = Data().diamond();
        book(300, 0);
        fly(15);
        RunFrames();
        EXPECT_EQ(reads("txtGem"), std::to_string(gemsBefore)) << flight;
        Run(1.5);
        EXPECT_EQ(reads("txtGem"), std::to_string(gemsBefore + 15)) << flight;
        EXPECT_EQ(Data().diamond(), gemsBefore + 15) << flight;
        EXPECT_EQ(reads("txtCoin"), std::to_string(coinsBefore)) << flight;
        DialogManager::ReleaseHeld(300, 0);
        EXPECT_EQ(reads("txtCoin"), std::to_string(coinsBefore + 300)) << flight;
    }
}

TEST_F(Rewards, WhatIsOwedIsPaidExactlyOnce) {
    int paidEarly = 0, forgotten = 0, owedWhileQuitting = 0;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is under test
    const OwedReward reward([&] { ++paidEarly; }), copy = reward;
    // NOLINTNEXTLINE(bugprone-unused-raii): one that nobody keeps is owed all the same
    OwedReward([&] {
        ++forgotten;
        OwedReward([&] { ++owedWhileQuitting; });
    });
    copy.Pay();
    reward.Pay();
    EXPECT_EQ(forgotten, 0);
    Restart();
    EXPECT_THAT((std::array{paidEarly, forgotten, owedWhileQuitting}), testing::Each(1));
}

TEST_F(Rewards, ChestsHoldFragmentsThenStonesAndTheVeryFirstCardIsTheStartingHero) {
    using enum CardData::ItemType;
    const struct {
        void (RewardParams::*build)();
        size_t heroCards, cards;
        int fewest, most, stones, highestStone;
    } chests[] = {{&RewardParams::OnGecCommonData, 2, 3, 2, 3, 1, 2},
                  {&RewardParams::OnGetEpicData, 3, 5, 6, 11, 2, 6},
                  {&RewardParams::OnGetEpicDatax10, 3, 5, 60, 110, 20, 6},
                  {&RewardParams::OnGetEpicData2, 3, 5, 4, 7, 1, 2}};
    Match().SetPlayer(1);
    EXPECT_EQ(CardData().ID, 0);
    for (const auto& chest : chests) {
        RewardParams params;
        std::set<int> fragments, levels;
        for (int opened = 0; opened < 300; ++opened) {
            (params.*chest.build)();
            ASSERT_EQ(params.listData.size(), chest.cards);
            for (size_t i = 0; const CardData& card : params.listData) {
                ASSERT_EQ(card.itemType, i++ < chest.heroCards ? HERO : STONE);
                card.itemType == HERO ? fragments.insert(card.value) : levels.insert(card.ID);
            }
        }
        EXPECT_EQ(std::pair(*fragments.begin(), *fragments.rbegin()), std::pair(chest.fewest, chest.most));
        EXPECT_EQ(*levels.rbegin(), chest.highestStone);
        EXPECT_EQ(params.listData.back().value, chest.stones);
    }
}

}  // namespace
}  // namespace gm

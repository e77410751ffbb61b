/*
 * Drives the main menu's board of daily missions by writing progress and claims into the player's
 * data, asking the board to check again, and reading its rows back. Rows are found through their
 * claim buttons, whose number is the place in the mission table, so a test can follow a mission
 * wherever sorting puts it. Claims made straight in the data are followed by a recheck before the
 * rows are read; taps on the video buttons go through the sandbox, set to pay.
 */
#include <gmock/gmock.h>

#include "engine/services/Platform.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/ui/Button.h"
#include "shell/dialogs/DialogManager.h"
#include "store/missions/DailyTaskPanel.h"
#include "support/ScreenFixture.h"

namespace gm {
namespace {

using enum TypeMission;

// The board as the main menu holds it, with the rows named by their place in the mission table.
class MissionBoard : public ScreenFixture {
protected:
    // The day is rolled over first and its gift then marked as taken, so the mark comes after
    // whatever the reset changes and the menu opens with no gift due.
    MissionBoard() {
        Data().CheckResetNewDay();
        Data().SetCollectDailyGift(true);
        Visit(ViewIndex::MenuView);
    }

    static DailyTaskPanel& Board() { return *Find("OBJ_DAILY_TASK_PANEL").Get<DailyTaskPanel>(); }
    static Node& Row(int mission) { return *Find("btnClaim" + std::to_string(mission)).Parent(); }
    static std::string Reads(int mission, std::string_view part) { return TextOf(*Row(mission).FindDeepChild(part)); }
    static bool Claimable(int mission) {
        return Find("btnClaim" + std::to_string(mission)).Get<Button>()->IsInteractable();
    }
    static bool Lit(std::string_view button) { return Find(button).Get<Button>()->IsInteractable(); }

    // Table rows, from the top of the board down.
    static std::vector<int> Order() {
        // Pairs sort by sibling index first, so a mission 4 lying second from the top, as (1, 4),
        // comes before mission 2 as (2, 2).
        std::vector<std::pair<int, int>> places;
        places.reserve(10);
        for (int mission = 0; mission < 10; ++mission) places.emplace_back(Row(mission).SiblingIndex(), mission);
        std::ranges::sort(places);
        std::vector<int> order;
        order.reserve(places.size());
        for (const auto& [place, mission] : places) order.push_back(mission);
        return order;
    }

    static void Watch(std::string_view button) {
        Platform::I().Sandbox().ads.policy = SandboxAds::Policy::Reward;
        Find(button).Get<Button>()->TapAction()();
        Run(4);
    }
};

// Rows of the table: 0 ALL, 1 LOGIN, 2 STORY_MODE_NORMAL, 3 TOURNAMENT, 4 UPGRADE_HERO, 5 CHEST_COMMON ...
TEST_F(MissionBoard, ReadsAllFirstThenTheLatestToClaimThenThoseUnderWayThenThoseClaimed) {
    // Progress beyond the goal is cut to it, 7 showing as 5/5. Rows 4, 2 and 1 can be claimed and
    // stand in falling order; 3 and 6 to 9 follow in table order, and the claimed 5 goes last.
    Data().UpdateDailyMission(STORY_MODE_NORMAL, 7);
    Data().UpdateDailyMission(UPGRADE_HERO, 1);
    Data().UpdateDailyMission(CHEST_COMMON, 1);
    Data().ClaimedDailyMission(CHEST_COMMON);
    Board().ReCheckDailyTask();
    EXPECT_THAT(Order(), testing::ElementsAre(0, 4, 2, 1, 3, 6, 7, 8, 9, 5));
    EXPECT_EQ(Reads(2, "LBL_TASK_PROGRESS"), "5/5");
    EXPECT_TRUE(Claimable(2));
    EXPECT_FALSE(Claimable(3));
    EXPECT_FALSE(Claimable(5));
    EXPECT_TRUE(IsShown("OBJ_DAILY_TASK_NOTE"));
}

TEST_F(MissionBoard, CoinsGrowWithTheChapterAndOnlyGemsDouble) {
    Data().SetMapCurrent(2);
    Board().ReCheckDailyTask();
    EXPECT_EQ(Reads(1, "LBL_REWARD"), "1500");
    EXPECT_EQ(Reads(3, "LBL_REWARD"), "x10");
    Watch("BTN_DAILY_TASK_X2");
    EXPECT_EQ(Reads(1, "LBL_REWARD"), "1500");
    EXPECT_EQ(Reads(3, "LBL_REWARD"), "x20");
    EXPECT_FALSE(Lit("BTN_DAILY_TASK_X2"));
    // The claim pays what the row says.
    Data().UpdateDailyMission(TOURNAMENT, 2);
    Board().OnClaim(3);
    Run(4);
    EXPECT_EQ(Data().diamond(), 20);
}

TEST_F(MissionBoard, AClaimPaysOnceAndCountsTowardsAll) {
    Board().OnClaim(1);
    EXPECT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::BuyKrellDialog);
    DialogManager::Hide();
    // Neither call pays: mission 1 is already claimed and mission 2 isn't complete, so the tally
    // for ALL stays at 1.
    Board().OnClaim(1);
    Board().OnClaim(2);
    EXPECT_FALSE(DialogManager::IsAnyShown());
    EXPECT_EQ(Data().GetDailyMission(ALL).number, 1);
    EXPECT_EQ(Reads(1, "LBL_TASK_PROGRESS"), "1/1");
    EXPECT_EQ(Order().front(), 0);
}

TEST_F(MissionBoard, TheListStartsOverOnceADayWhenEveryMissionIsClaimed) {
    EXPECT_FALSE(Lit("BTN_DAILY_TASK_REFRESH"));
    Watch("BTN_DAILY_TASK_X2");
    for (const TypeMission mission : {ALL, LOGIN, STORY_MODE_NORMAL, TOURNAMENT, UPGRADE_HERO, CHEST_COMMON, CASINO,
                                      ONLINE_GIFT, CONVERT_CARD, REVIVE})
        Data().ClaimedDailyMission(mission);
    Board().ReCheckDailyTask();
    EXPECT_TRUE(Lit("BTN_DAILY_TASK_REFRESH"));
    Watch("BTN_DAILY_TASK_REFRESH");
    // The restart clears the progress and gives the doubling video back, but is itself used up.
    EXPECT_EQ(Reads(1, "LBL_TASK_PROGRESS"), "0/1");
    EXPECT_TRUE(Lit("BTN_DAILY_TASK_X2"));
    EXPECT_FALSE(Lit("BTN_DAILY_TASK_REFRESH"));
    Data().ClaimedDailyMission(LOGIN);
    Board().ReCheckDailyTask();
    EXPECT_FALSE(Lit("BTN_DAILY_TASK_REFRESH"));
}

}  // namespace
}  // namespace gm

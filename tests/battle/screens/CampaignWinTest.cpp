/*
 * Checks how a campaign win is judged for stars, moves the selection and the targets on, and is
 * stored for later wins to be compared with.
 */
#include "battle/screens/CampaignWin.h"

#include "support/CoreFixture.h"

namespace gm {
namespace {

using CampaignWinTest = CoreFixture;
using Place = std::pair<int, int>;

TEST_F(CampaignWinTest, StarsNeedUnderThreeMinutesAndOverHalfTheHp) {
    // Half of 1001 is 500.5, so 501 HP earns its star and 500 does not; exactly 180 s is already
    // too long.
    EXPECT_EQ(CampaignWin::JudgeStars(179.9f, 501, 1001), (CampaignWin::Stars{true, true, true}));
    EXPECT_EQ(CampaignWin::JudgeStars(180, 500, 1001), (CampaignWin::Stars{true, false, false}));
}

TEST_F(CampaignWinTest, MovesTheSelectionOnAndTheTargetOnlyForward) {
    // Chapter and level. Each case goes on from the progress of the one before.
    const struct {
        // Level 14 ends a chapter, so winning {2, 14} selects {3, 0}. Replaying {1, 9} moves the
        // selection to {1, 10} but leaves the target at {2, 4}, and the hard win of {1, 14} stays
        // where it is.
        int dif;
        Place won, selected, easyTarget, hardTarget;
    } cases[] = {
        {0, {2, 3}, {2, 4}, {2, 4}, {0, 0}},    {0, {1, 9}, {1, 10}, {2, 4}, {0, 0}},
        {0, {2, 14}, {3, 0}, {3, 0}, {0, 0}},   {1, {1, 13}, {1, 14}, {3, 0}, {1, 14}},
        {1, {1, 14}, {1, 14}, {3, 0}, {1, 14}}, {0, {9, 14}, {10, 0}, {10, 0}, {1, 14}},
    };
    for (const auto& [dif, won, selected, easyTarget, hardTarget] : cases) {
        const CampaignWin win{.level = won.second, .chapter = won.first, .dif = dif};
        win.Advance();
        EXPECT_EQ(Place(CampaignSelection::MapSelected, CampaignSelection::LevelSelected), selected);
        EXPECT_EQ(Place(Data().MapCurrent(), Data().LevelCurrent()), easyTarget);
        EXPECT_EQ(Place(Data().MapHardCurrent(), Data().LevelHardCurrent()), hardTarget);
        EXPECT_EQ(Data().OnGetUnlockLevel(selected.second, dif, selected.first), 1);
        EXPECT_EQ(win.EndsChapter(), won.second == 14);
    }
}

TEST_F(CampaignWinTest, AWorseWinTakesNoStarAway) {
    CampaignWin{.isStars = {true, false, true}}.Store();
    CampaignWin{.isStars = {true, false, false}}.Store();
    // Not stored itself, it is compared with the two wins before it: star 2 came from the first
    // and survived the second.
    const CampaignWin best{.isStars = {true, true, true}};
    EXPECT_FALSE(best.IsFirstWin() || best.IsNewStar(0) || best.IsNewStar(2));
    EXPECT_TRUE(best.IsNewStar(1));
}

}  // namespace
}  // namespace gm

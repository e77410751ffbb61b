/*
 * Checks that moves and hit timing carry on, or complain in the log, when their data is
 * incomplete. One test removes hit records from the hero's tuning and plays the moves that use
 * them, one steps a bare TimedHits frame by frame, and one builds a volley node with no launch
 * points.
 */
#include <gmock/gmock.h>

#include "battle/skills/TimedHits.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "support/BattleFixture.h"
#include "support/Snippets.h"

namespace gm {
namespace {

using enum StateID;
using enum HitDataIndexName;
using testing::HasSubstr;

class Skills : public BattleFixture {};

// Missing damage must not leave the hero stuck in its move, nor hurt anybody.
TEST_F(Skills, AMoveWhoseRecordIsMissingStillEndsAndNamesTheRecord) {
    struct {
        // A pointer to member picks the move's state out of the fighter it is applied to; a move
        // with a single record names it twice.
        std::unique_ptr<BasicState> BaseCharacter::*move;
        HitDataIndexName missing, alsoMissing;
    } cases[] = {{&BaseCharacter::normalMoveState, NORMAL_MOVE, NORMAL_MOVE},
                 {&BaseCharacter::ultimateMoveState, ULTIMATE_MOVE_0, ULTIMATE_MOVE_1},
                 {&BaseCharacter::ultraMoveState, ULTRA_MOVE, ULTRA_MOVE}};
    Begin(120);
    for (const auto& [move, missing, alsoMissing] : cases) {
        std::erase_if(Tuning(Hero()).hitDataList, [missing = missing, alsoMissing = alsoMissing](const HitData& hit) {
            return hit.index == missing || hit.index == alsoMissing;
        });
        // Health and KI are refilled for each case, so the foe's full health at the end shows that
        // this very move did no damage.
        Foe().SetHP(Foe().MaxHP());
        Hero().SetKI(Hero().MaxKI());
        PlaceApart(120);
        Hero().ChangeState(*(Hero().*move));
        EXPECT_TRUE(RunUntil([] { return Hero().stateID() == IdleStateID; }, 6)) << NameOf(missing);
        EXPECT_EQ(Foe().HP(), Foe().MaxHP()) << NameOf(missing);
        EXPECT_THAT(Log::Errors(), testing::Contains(HasSubstr(NameOf(missing))));
    }
}

TEST(TimedHitsRhythm, AShortListOfWaitsFallsBackToTheCommonWait) {
    TimedHits hits;
    hits.hitCount = 3;
    hits.hitTimer = 0.5f;
    hits.useHitTimerCustom = true;
    hits.hitTimerCustom = {0.1f};
    hits.Restart();
    std::vector<double> landed;
    // The four landings take about 0.1 + 0.5 + 0.5 + 1/60 s, some 67 frames, so the limit of 120
    // only ends a rhythm that has stalled.
    for (int frame = 0; frame < 120 && landed.size() < 4; ++frame) {
        if (const TimedHits::Due due = hits.Next(); due != TimedHits::Due::Nothing) landed.push_back(Time::Now());
        RunFrames();
    }
    // The first wait is the list's, the next two the common one, and the final hit follows at once.
    ASSERT_EQ(landed.size(), 4u);
    EXPECT_NEAR(landed[1] - landed[0], 0.5, 0.02);
    EXPECT_NEAR(landed[2] - landed[1], 0.5, 0.02);
    EXPECT_NEAR(landed[3] - landed[2], 1 / 60.0, 0.001);
}

TEST(VolleyTemplate, AVolleyWithoutLaunchPointsIsRefused) {
    BuildSnippet(R"(<Node component="UltraDS" timeStartAttack="0.2" timeNextAttack="0.1"/>)");
    EXPECT_THAT(Log::Errors(), testing::Contains(HasSubstr("launch point")));
}

}  // namespace
}  // namespace gm

#include <set>

#include "battle/screens/TutorialScene.h"
#include "engine/input/Controls.h"
#include "engine/scene/Scenes.h"
#include "shell/SceneIndex.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

using enum StateID;

class Tutorial : public BattleFixture {
protected:
    static TutorialScene& Lessons() { return TutorialScene::I(); }

    // Walks the hero up to the opponent and lands the three blows of the attack lesson.
    static void PassMovingAndAttacking() {
        Scenes::LoadNow(SceneIndex::Tutorial);
        ASSERT_TRUE(RunUntil([] { return Lessons().objMoveJoystic.active; }, 15));
        Hero().node->position = Foe().Position() - Vec2(20, 0);
        Controls::SetAxis("Horizontal", 1);
        ASSERT_TRUE(RunUntil([] { return Lessons().objATK.active; }));
        Controls::SetAxis("Horizontal", 0);
        for (int blow = 0; blow < 3; ++blow) {
            Press("ATK");
            RunFrames(20);
        }
        ASSERT_TRUE(Lessons().objBlock.active);
    }
};

// The opponent, reeling from the attack lesson, is let loose until it chooses a move of its own: here a strong attack,
// never a combo that it was told to make.
TEST_F(Tutorial, TheGuardLessonWaitsForAMoveOfTheOpponentsOwnChoosing) {
    PassMovingAndAttacking();
    Mind() = {.melee_range = 10000, .strong_atk_range = 10000, .melee_rate = 100, .atk_strong_rate = 100};
    Foe().OnGetHit(HitOf(Hero(), HitDataIndexName::ATK_COMBO_4), {0, 0});
    ASSERT_EQ(Foe().stateID(), HitHardStateID);
    Hold("BLOCK");
    std::set<StateID> seen;
    EXPECT_TRUE(RunUntil([&] {
        seen.insert(Foe().stateID());
        return Lessons().objKi.active;
    }));
    EXPECT_TRUE(seen.contains(SuperMoveStateID));
    EXPECT_FALSE(seen.contains(AtkComboStateID));
    EXPECT_EQ(Foe().stateID(), IdleStateID);
    EXPECT_TRUE(Foe().isTraining());
}

}  // namespace
}  // namespace gm

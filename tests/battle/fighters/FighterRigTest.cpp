/*
 * Checks the animation data of the fighter rig against what the fight needs from it: the moves
 * exist by name, and the blows raise Hit once, at a pose and time that can connect. Blows is the
 * shared list that the last two tests measure against. SetUp stops a test whose rig failed to load
 * before its body dereferences the null pointer.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/SkeletonRig.h"

namespace gm {
namespace {

const std::set<std::string> Blows = {
    "Atk_Combo_0", "Atk_Combo_0-GRIMWALD", "Atk_Combo_7",       "Atk_Combo_2",    "Atk_Combo_2-GRIMWALD",
    "Atk_Combo_3", "Atk_Combo_3-GRIMWALD", "Atk_Combo_3-Slenk", "Atk_Strong_1",   "Atk_Strong_Dash",
    "Atk_Combo_1", "Atk_Combo_4",          "Atk_Combo_5",       "Counter_prepare"};

class FighterRig : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(rig, nullptr); }

    Vec2 Joint(const SkeletonAnimation& animation, float time, const char* bone) const {
        return rig->Place(animation.Sample(time, false))[rig->FindBone(bone).value()].origin;
    }

    const SkeletonRig* rig = SkeletonRig::Load("rigs/fighter");
};

TEST_F(FighterRig, HasEveryMoveThatTheStatesPlayByName) {
    for (const char* name :
         {"idle_3_1", "Tranform_1_1", "Tranform_2_2", "Block", "Push", "buff_power_2_1_2", "Move_Up", "Move_Down",
          "Move_Forward", "Move_Back", "Jump_Up_1_1", "Jump_Down_1_1", "Normal_Skill_0", "Normal_Skill_1",
          "Skill_Ultimate_1", "Hit_Normal_0", "Hit_Normal_1", "Hit_die", "Teleport"})
        EXPECT_NE(rig->FindAnimation(name), nullptr) << name;
}

// Any other animation that raised it would open the attack collider with the previous blow's damage.
TEST_F(FighterRig, OnlyBlowsCarryHitAndEachDoesOnce) {
    // A multiset keeps repeats, so a blow that raises Hit twice appears twice and no longer equals
    // the list.
    std::multiset<std::string> striking;
    for (const SkeletonAnimation& animation : rig->animations)
        for (const auto& event : animation.events)
            if (event.name == "Hit") striking.insert(animation.name);
    EXPECT_EQ(striking, std::multiset(Blows.begin(), Blows.end()));
}

TEST_F(FighterRig, HitFallsOnAFrameThatReachesTheOpponentWithTimeLeftToLand) {
    for (const std::string& name : Blows) {
        const SkeletonAnimation& blow = *rig->FindAnimation(name);
        const float hit = blow.events.at(0).time;
        // Starting from 0, this keeps the joint farthest ahead of the rig's origin at the moment
        // of the hit.
        float reach = 0;
        for (const char* bone : {"nearHand", "farHand", "nearFoot", "farFoot", "nearShin", "farFore", "head"})
            reach = std::max(reach, Joint(blow, hit, bone).x);
        EXPECT_GT(reach, 135) << name;
        // A hit at 0.3 s in a blow of 0.45 s would leave 0.15 s and fail.
        EXPECT_GT(blow.length - hit, 0.2f) << name;
    }
}

}  // namespace
}  // namespace gm

/*
 * Lets two fighters strike, guard, counter and teleport, and checks the HP lost, the KI gained or
 * paid, the states they end in and where they stand. Blows come mainly in two ways: through the
 * hero's buttons, which play the whole move, or straight through OnGetHit, which tests the
 * reaction alone. Damage is read as the HP missing from the maximum, so loops that measure it
 * refill HP before the next round. State and position carry over as well, which is why rounds let
 * time pass or place the fighters anew.
 */
#include <algorithm>

#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/ai/NpcStates.h"
#include "battle/skills/CameraFxHandle.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

using enum StateID;
using enum HitDataIndexName;

class Melee : public BattleFixture {
protected:
    static int Lost(const BaseCharacter& fighter) { return fighter.MaxHP() - fighter.HP(); }
    static int Dame(HitDataIndexName index) { return HitOf(Hero(), index).dame; }

    // The block time is set before the state is entered and is long enough to outlast the attacks
    // thrown at the guard.
    static void FoeGuards() {
        static_cast<NPCBlockState&>(*Foe().blockState).SetBlockTime(5);
        Foe().ChangeState(*Foe().blockState);
    }

    static void FromCharge(std::string_view button) {
        Press("CHARGE");
        Press(button);
    }
};

TEST_F(Melee, FourComboStepsConnectAtAnyRhythmAndPayKi) {
    Begin();
    for (const int framesBetweenTaps : {6, 14, 21}) {
        Foe().SetHP(Foe().MaxHP());
        Hero().SetKI(0);
        PlaceApart(50);
        for (int taps = 0; taps < 12 && Hero().currentState != Hero().atkComboState[3].get(); ++taps) {
            Press("ATK");
            // Press has already run one frame, so an interval of 6 frames is the press and 5 more.
            RunFrames(framesBetweenTaps - 1);
            if (Lost(Foe()) > 0) {
                // Once the first step has landed, the foe must not recover between steps, or it
                // could slip out of the combo.
                EXPECT_NE(Foe().stateID(), IdleStateID) << framesBetweenTaps;
            }
        }
        EXPECT_TRUE(RunUntil([] { return Foe().stateID() == HitHardStateID; }, 1));
        Run(1.5);
        EXPECT_EQ(Lost(Foe()), Dame(ATK_COMBO_1) + Dame(ATK_COMBO_2) + Dame(ATK_COMBO_3) + Dame(ATK_COMBO_4));
        EXPECT_EQ(Hero().KI(), 20);
    }
}

TEST_F(Melee, ABlowOutOfReachHitsNothing) {
    Begin(90);
    Press("ATK");
    Run(1);
    EXPECT_EQ(Lost(Foe()), 0);
    EXPECT_EQ(Hero().KI(), Hero().MaxKI() / 2);
}

TEST_F(Melee, DamageFollowsGuardBoosterAndFloor) {
    Match().BoostPower = true;
    Begin();
    EXPECT_FALSE(Match().BoostPower);
    struct {
        // The booster adds three tenths, a guard lets a tenth through, fractions are dropped and
        // at least 1 is lost. So 9 from the boosted hero costs the foe 11 (11.7), and 49 against a
        // guard costs the hero 4 (4.9) and the foe 6 (6.37). A Broken hit ignores the guard.
        int dame;
        HitType type;
        bool guarding;
        int heroLoses, foeLoses;
        StateID after;
    } cases[] = {
        {10, HitType::Normal, false, 10, 13, HitNormalStateID}, {9, HitType::Hard, false, 9, 11, HitHardStateID},
        {0, HitType::Normal, false, 1, 1, HitNormalStateID},    {49, HitType::Hard, true, 4, 6, BlockStateID},
        {5, HitType::Normal, true, 1, 1, BlockStateID},         {10, HitType::Broken, true, 10, 13, HitNormalStateID},
    };
    for (const auto& c : cases) {
        const HitData hit{.hitType = c.type, .dame = c.dame};
        for (BaseCharacter* fighter : std::initializer_list<BaseCharacter*>{&Hero(), &Foe()}) {
            fighter->SetHP(fighter->MaxHP());
            fighter->ChangeState(c.guarding ? *fighter->blockState : *fighter->idleState);
            fighter->OnGetHit(hit, {0, 0});
            EXPECT_EQ(Lost(*fighter), fighter->IsPlayer() ? c.heroLoses : c.foeLoses) << c.dame;
            EXPECT_EQ(fighter->stateID(), c.after) << c.dame;
        }
    }
}

TEST_F(Melee, TrainingAndTheTutorialSpareTheFighterButNotTheReaction) {
    Begin();
    Foe().SetTraining(true);
    Foe().OnGetHit(HitOf(Hero(), ATK_COMBO_1), {0, 0});
    EXPECT_EQ(Lost(Foe()), 0);
    EXPECT_EQ(Foe().stateID(), HitNormalStateID);

    TutorialState::isTutorial = true;
    Hero().SetHP(Hero().MaxHP() / 2);
    // Three blows cost the HP of one: with 500 left and a dame of 20, the hero ends at 480, not
    // 440.
    for (int i = 0; i < 3; ++i) Hero().OnGetHit(HitOf(Foe(), ATK_COMBO_1), {0, 0});
    EXPECT_EQ(Hero().HP(), Hero().MaxHP() / 2 - HitOf(Foe(), ATK_COMBO_1).dame);
}

TEST_F(Melee, AGuardStopsAComboAndTheStrongAttackBreaksIt) {
    Begin();
    FoeGuards();
    const float ki = Hero().KI();
    Press("ATK");
    Run(0.6);
    EXPECT_EQ(Lost(Foe()), 1);
    EXPECT_EQ(Foe().stateID(), BlockStateID);
    EXPECT_EQ(Hero().KI(), ki);

    PlaceApart(100);
    FromCharge("ATK");
    EXPECT_TRUE(RunUntil([] { return Foe().stateID() == HitHardStateID; }, 1));
    // The 1 is what the guarded combo cost earlier, as HP was not refilled. Both strong hits count
    // in full although the foe was guarding.
    EXPECT_EQ(Lost(Foe()), 1 + Dame(SUPER_ATK_PUSH) + Dame(SUPER_ATK_1));
}

TEST_F(Melee, AComboBeatsTheStrongAttack) {
    Begin();
    Foe().ChangeState(*Foe().superMoveState);
    Press("ATK");
    Run(0.3);
    EXPECT_EQ(Lost(Hero()), 0);
    EXPECT_EQ(Foe().stateID(), HitNormalStateID);
}

TEST_F(Melee, ACounterCatchesABlowThatComesWithinAThirdOfASecond) {
    Begin();
    // The delay runs from the counter's start to the start of the foe's blow, not to its landing;
    // 0.33 tries the far end of the window.
    for (const double delay : {0.0, 0.33}) {
        Foe().SetHP(Foe().MaxHP());
        PlaceApart(45);
        FromCharge("BLOCK");
        Run(delay);
        Foe().ChangeState(*Foe().atkComboState[0]);
        EXPECT_TRUE(RunUntil([] { return Foe().stateID() == HitHardStateID; }, 0.3)) << delay;
        EXPECT_EQ(Lost(Foe()), Dame(COUNTER));
        EXPECT_EQ(Lost(Hero()), 0);
        Run(2);
    }
}

TEST_F(Melee, ABlowWithoutARecordIsDroppedAndLogged) {
    Begin();
    std::erase_if(Tuning(Hero()).hitDataList, [](const HitData& hit) { return hit.index == ATK_COMBO_1; });
    Press("ATK");
    Run(0.5);
    EXPECT_EQ(Lost(Foe()), 0);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("ATK_COMBO_1"), std::string::npos);
}

// The offset is drawn wherever the opponent stands. One that leads into the ground leaves the fighter standing on it,
// where it strikes up at a grounded opponent just as it would below one in the air.
TEST_F(Melee, ATeleportAlwaysStrikesAndTheGroundOnlyStopsItsFall) {
    Begin();
    const float standing = 22.5;
    for (int draw = 0; draw < 20; ++draw) {
        // Putting the stream back makes both calls draw the same numbers, so equal offsets show
        // that the height of the target plays no part.
        const RandomStream before = Random::stream;
        const Vec2 offset = Hero().moveHandler->CalDashPosition({0, standing});
        Random::stream = before;
        EXPECT_EQ(Hero().moveHandler->CalDashPosition({0, 80}), offset);
        EXPECT_NEAR(glm::length(offset), 20, 0.01);
    }
    Skeleton& figure = *Hero().node->GetInChildren<Skeleton>();
    std::vector<std::string> started;
    figure.started.Add(&figure, [&started](std::string_view animation) { started.emplace_back(animation); });
    int upwardFromTheGround = 0;
    for (int i = 0; i < 40; ++i) {
        const bool isGrounded = i % 2;
        Foe().SetHP(Foe().MaxHP());
        Foe().node->position = {0, isGrounded ? standing : 80};
        // Exactly the price of one teleport, so the KI of 0 below shows that it was paid and that
        // the blow gave nothing back.
        Hero().SetKI(Tuning(Hero()).dashStateData.kiCost);
        RunFrames();
        started.clear();
        Press("TELEPORT");
        EXPECT_TRUE(RunUntil([] { return Lost(Foe()) == Dame(DASH_ATK); }, 0.5));
        ASSERT_GE(started.size(), 2u);
        const std::string_view blow = started[1];
        const Vec2 offset = Hero().Position() - Foe().Position();
        EXPECT_EQ(Hero().KI(), 0);
        if (!isGrounded || offset.y > 0) {
            EXPECT_NEAR(glm::length(offset), 20, 0.01);
        } else {
            // The ground has cut the drawn y to 0, leaving x to tell the direction. With a length
            // of 20, an x under 14 means that y was drawn more than 14.2 downward, so the blow
            // must go up.
            EXPECT_FLOAT_EQ(Hero().Position().y, standing);
            EXPECT_NE(blow, "Atk_Combo_4");
            // Drawn more downward than sideways.
            if (std::abs(offset.x) < 14) {
                EXPECT_EQ(blow, "Atk_Combo_1");
                ++upwardFromTheGround;
            }
        }
        Run(1);
    }
    // Without this, draws that never led steeply into the ground would leave the check above
    // untested.
    EXPECT_GT(upwardFromTheGround, 0);
    figure.started.Remove(&figure);
}

TEST_F(Melee, AHardHitOpensTheVictimToATeleportUntilItLands) {
    Begin();
    // Enough KI from the start, so the refusal that follows is due to the victim's state and not
    // to the price.
    Foe().SetKI(100);
    EXPECT_FALSE(Foe().dashState->CanEnterState());
    Foe().node->position = Hero().Position() + Vec2(0, 30);
    Hero().OnGetHit(HitOf(Foe(), ATK_COMBO_4), {0, 0});
    EXPECT_TRUE(Foe().dashState->CanEnterState());
    Run(0.3);
    EXPECT_TRUE(Hero().moveHandler->isGrounded());
    // Still reeling but on the ground: landing closes the opening, not the end of the reaction.
    EXPECT_EQ(Hero().stateID(), HitHardStateID);
    EXPECT_FALSE(Foe().dashState->CanEnterState());
}

// A blow that lands while its victim still reels leaves the reaction's animation running, of either kind.
TEST_F(Melee, AFurtherBlowLeavesTheReactionPlayingOn) {
    Begin();
    Skeleton& figure = *Foe().node->GetInChildren<Skeleton>();
    std::vector<std::string> started;
    figure.started.Add(&figure, [&started](std::string_view animation) { started.emplace_back(animation); });
    const struct {
        HitDataIndexName blow;
        StateID reaction;
        std::string_view animation;
    } cases[] = {{ATK_COMBO_1, HitNormalStateID, "Hit_Normal_0"}, {ATK_COMBO_4, HitHardStateID, "Hit_Normal_1"}};
    for (const auto& [blow, reaction, animation] : cases) {
        // Long enough for the reaction of the previous case to end, so that the next starts its
        // animation anew.
        Run(1.5);
        PlaceApart(30);
        started.clear();
        for (int blows = 0; blows < 3; ++blows) {
            Foe().OnGetHit(HitOf(Hero(), blow), {0, 0});
            RunFrames(5);
        }
        EXPECT_EQ(Foe().stateID(), reaction) << animation;
        EXPECT_EQ(std::ranges::count(started, animation), 1) << animation;
    }
    figure.started.Remove(&figure);
}

// The trail behind a fighter keeps the colour of its figure, whatever its power level's data says.
TEST_F(Melee, TheAfterimageKeepsTheFiguresColour) {
    Begin();
    for (BaseCharacter* fighter : {static_cast<BaseCharacter*>(&Hero()), static_cast<BaseCharacter*>(&Foe())}) {
        const Skeleton& figure = *fighter->node->GetInChildren<Skeleton>();
        const Color before = figure.afterimageColor;
        Tuning(*fighter).ghostColor = Color::Hex(0xff0000);
        fighter->OnGetHit(HitOf(*fighter->_oppenent, ATK_COMBO_4), {0, 0});
        RunFrames(2);
        EXPECT_EQ(fighter->stateID(), HitHardStateID);
        EXPECT_EQ(figure.afterimageColor, before) << fighter->node->name;
    }
}

TEST_F(Melee, AHardHitBouncesItsVictimOffTheWall) {
    Begin();
    for (const float x : {240, 243, 246}) {
        Hero().node->position.x = x - 30;
        Foe().node->position.x = x;
        Run(2);
        Foe().OnGetHit(HitOf(Hero(), ATK_COMBO_4), {0, 0});
        EXPECT_TRUE(RunUntil([] { return Foe().moveHandler->hitWall(); }, 0.3));
        Run(0.5);
        EXPECT_LT(Foe().Position().x, 260);
    }
}

TEST_F(Melee, MovesStopAtTheViewTheMapAndTheOpponent) {
    Begin(60);
    FighterMoveController2D& mover = *Hero().moveHandler;
    CameraFxHandle& camera = CameraFxHandle::I();
    const Vec2 half{13, 22.5};
    mover.moveATK({100, 0});
    // moveATK stops at touch, with the centres two half widths, 26 units, apart.
    EXPECT_NEAR(Hero().Position().x, Foe().Position().x - 2 * half.x, 0.05);
    mover.move({1000, 1000});
    EXPECT_NEAR(glm::distance(Hero().Position(), Vec2(camera.right(), camera.top()) - half), 0, 0.01);

    camera.skipUseFightSpace = true;
    mover.move({1000, -1000});
    // With the view's limit lifted the map's holds: the right edge at 300 less 13 gives 287, and
    // the fighter stands on the ground at 22.5.
    EXPECT_NEAR(glm::distance(Hero().Position(), Vec2(300 - half.x, half.y)), 0, 0.01);
    camera.skipUseFightSpace = false;
    // A step of 1 is enough to apply the view's limit again and bring the fighter back to it.
    mover.move({1, 0});
    EXPECT_NEAR(Hero().Position().x, camera.right() - half.x, 0.01);
}

}  // namespace
}  // namespace gm

/*
 * Checks what the opponent's AI decides, and how many random rolls it draws on the way. Begin
 * starts a fight, Arrange puts the foe into a known situation with rates that surely pass or
 * surely fail, and a test then calls one of the thinking methods directly or lets the fight run.
 * RollsOf and NextRollsRead both work on copies of the game's random stream, to count rolls or to
 * choose what they read. Arrange acts on the living fighters, so it has to come after Begin.
 */
#include <algorithm>

#include "battle/fighters/ai/AIControl.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Random.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

using enum StateID;
using enum TaskIndex;
using Row = ConfigAIRecord;

// Chosen against the ranges that Arrange sets: 30 lies inside the melee range of 40, and 120 lies
// beyond the strong attack's 90.
constexpr float Near = 30, Far = 120;
constexpr int Boss = 3;

class OpponentAI : public BattleFixture {
protected:
    static AIControl& AI() { return *Foe().aiControl; }

    // From here on the rolls for these rates always pass, and all others fail.
    static void Arrange(float distance, float ki, const std::vector<int Row::*>& certain) {
        // Assigning a whole row wipes the rates that the case before had set. The member pointers
        // then raise just the chosen ones to 100.
        Mind() = {.melee_range = 40, .defend_move_range = 70, .strong_atk_range = 90, .action_delay = 0.5f};
        for (const auto rate : certain) Mind().*rate = 100;
        // Brings the foe back to the start of its fight and drops earlier alerts, so that the
        // cases of a table do not depend on one another.
        Foe().StandBy();
        Foe().StartFight();
        AI().ResetAlertData();
        Foe().SetKI(ki);
        Foe().node->position = Hero().Position() + Vec2(distance, 0);
    }

    // Moves the game's stream on to where the next percent rolls read these; -1 reads anything.
    static void NextRollsRead(std::initializer_list<int> rolls) {
        // Each turn tries the wanted rolls on a fresh copy of the stream. If they do not match,
        // the loop's step draws one value from the real stream and the search goes on from there.
        // On return the real stream stands just before the matching rolls.
        for (;; Random::Value()) {
            RandomStream probe = Random::stream;
            const auto reads = [&probe](int roll) {
                // Has to draw in the same way as the game's percent roll, or the position found
                // would read differently there. The draw comes before the test for -1, so an
                // ignored roll still uses up its place.
                const int drawn = probe.Range(0, 10000) % 100;
                return roll < 0 || drawn == roll;
            };
            if (std::ranges::all_of(rolls, reads)) return;
        }
    }

    // Copies the stream, runs the thought, and draws one more value from the real stream as a
    // marker. The copy is then drawn until it gives the marker: after two rolls it yields both of
    // them first, so the answer is 2. The marker itself stays used up.
    static int RollsOf(const std::function<void()>& thought) {
        RandomStream replay = Random::stream;
        thought();
        const float next = Random::Value();
        int rolls = 0;
        while (replay.Value() != next) ++rolls;
        return rolls;
    }
};

TEST_F(OpponentAI, ChoosesItsTaskByRollsInAFixedOrder) {
    Match().npc = Boss;
    Begin();
    // The roll counts pin the order. At 29 KI a distant foe charges without rolling; at 30 it
    // rolls the charge rate first; at 100 the transformation takes that place. The rows at 100 KI
    // then roll for melee, the normal, the super and the ultra skill, which makes five when all
    // fail. A distance of 40, the melee range itself, still counts as close: even without KI the
    // foe does not charge, and draws the melee roll alone.
    struct {
        float distance, ki;
        std::vector<int Row::*> certain;
        TaskIndex task;
        int rolls;
    } cases[] = {
        {Near, 150, {}, WantToTransform, 1},
        {Far, 29, {&Row::melee_rate}, WantToChargeEnergy, 0},
        {Far, 30, {&Row::charge_rate, &Row::transorm_rate}, WantToChargeEnergy, 1},
        {Far, 100, {&Row::charge_rate, &Row::transorm_rate, &Row::melee_rate}, WantToTransform, 1},
        {Far, 99, {&Row::melee_rate, &Row::atk_combo_rate, &Row::normal_skill_rate}, WantToAtk, 4},
        {Near, 0, {&Row::melee_rate, &Row::atk_strong_rate}, WantToStrongAtk, 2},
        {Near, 0, {&Row::melee_rate}, WantToCounter, 2},
        {40, 0, {&Row::normal_skill_rate}, None, 1},
        {Far, 100, {&Row::normal_skill_rate, &Row::super_skill_rate}, WantToNormalMove, 3},
        {Far, 100, {&Row::super_skill_rate, &Row::ultra_skill_rate}, WantToUltimateMove, 4},
        {Far, 100, {&Row::ultra_skill_rate}, WantToUltraMove, 5},
        {Far, 100, {}, None, 5},
    };
    for (const auto& c : cases) {
        Arrange(c.distance, c.ki, c.certain);
        EXPECT_EQ(RollsOf([] { AI().IdleStateThinking(); }), c.rolls) << "case " << &c - cases;
        EXPECT_EQ(AI().CurrentTask(), c.task) << "case " << &c - cases;
    }
}

// Once it goes in close, one roll splits the combo's share, then the strong attack's, then the counter's.
TEST_F(OpponentAI, SplitsItsCloseWorkByOneRollAgainstTheRatesInTurn) {
    Begin();
    const struct {
        int roll;
        TaskIndex task;
    } cases[] = {{0, WantToAtk},        {49, WantToAtk},     {50, WantToStrongAtk}, {60, WantToStrongAtk},
                 {79, WantToStrongAtk}, {80, WantToCounter}, {99, WantToCounter}};
    for (const auto [roll, task] : cases) {
        Arrange(Near, 0, {&Row::melee_rate});
        // Set after Arrange, which replaces the row. The combo takes rolls 0 to 49, the strong
        // attack the next thirty, 50 to 79, and the counter the rest, 80 to 99.
        Mind().atk_combo_rate = 50;
        Mind().atk_strong_rate = 30;
        // The first roll is the one for going in close. Its rate is 100, so any reading passes;
        // the second makes the split.
        NextRollsRead({-1, roll});
        AI().IdleStateThinking();
        EXPECT_EQ(AI().CurrentTask(), task) << "a roll of " << roll;
    }
}

TEST_F(OpponentAI, AnswersWhatThePlayerBeginsWhileItApproaches) {
    Begin();
    Hero().canBeDashAtk = true;
    // The rows for the ultimate show the order: the dash is rolled before the guard, so a guard
    // costs two rolls. For the combo, 60 lies within the defending range, while 70, the range
    // itself, is already outside: the foe walks on without a roll.
    struct {
        StateID begun;
        float distance;
        std::vector<int Row::*> certain;
        StateID state;
        TaskIndex task;
        int rolls;
    } cases[] = {
        {NormalMoveStateID, Far, {&Row::defend_rate}, BlockStateID, None, 1},
        {UltimateMoveStateID, Far, {&Row::dash_counter_rate, &Row::defend_rate}, DashStateID, None, 1},
        {UltimateMoveStateID, Far, {&Row::defend_rate}, BlockStateID, None, 2},
        {AtkComboStateID, 60, {&Row::counter_atk_rate}, BlockStateID, None, 1},
        {AtkComboStateID, 70, {&Row::counter_atk_rate}, MoveStateID, None, 0},
        {SuperMoveStateID, 60, {&Row::counter_strong_atk_rate}, IdleStateID, WantToAtk, 1},
        {CounterStateID, 60, {&Row::counter_counter_rate}, IdleStateID, WantToStrongAtk, 1},
        {CounterStateID, 60, {}, MoveStateID, None, 1},
    };
    for (const auto& c : cases) {
        Arrange(c.distance, 100, c.certain);
        // The foe has to be walking before the alert comes, because MoveStateThinking is what
        // answers it.
        Foe().ChangeState(*Foe().moveState);
        c.begun == UltimateMoveStateID ? Foe().AlertUltimateMove() : Foe().AlertAI(c.begun);
        EXPECT_EQ(RollsOf([] { AI().MoveStateThinking(); }), c.rolls) << "case " << &c - cases;
        EXPECT_EQ(Foe().stateID(), c.state) << "case " << &c - cases;
        EXPECT_EQ(AI().CurrentTask(), c.task) << "case " << &c - cases;
    }
}

// Each answer draws only the rolls that its situation leaves open, so that one seed plays the same fight.
TEST_F(OpponentAI, AfterEachMoveRollsOnlyWhatItsSituationAllows) {
    enum class After { Landed, Guarded, Missed, LastLanded, Teleport, Counter, Strong, Guard, FullCharge, Charge };
    using enum After;
    // The two rows for LastLanded end in the same state and task, so the roll count alone tells
    // them apart. Guard and Charge draw two rolls, one to go over to melee and one to split the
    // close attacks. Teleport tries the super skill before the ultra, hence one roll and two; at
    // 20 KI it can pay for neither and draws none.
    struct {
        After after;
        float distance, ki;
        bool isHeroOpen;
        std::vector<int Row::*> certain;
        StateID state;
        TaskIndex task;
        int rolls;
    } cases[] = {
        // The combo goes on, turns into the strong attack, or stops; its last step chases only an open hero.
        {Landed, Near, 0, false, {}, AtkComboStateID, None, 0},
        {Guarded, Near, 0, false, {&Row::counter_block_rate}, IdleStateID, WantToStrongAtk, 1},
        {Missed, Near, 0, false, {&Row::stop_atk_rate}, IdleStateID, None, 1},
        {LastLanded, Near, 150, false, {&Row::dash_atk_combo_rate}, IdleStateID, None, 0},
        {LastLanded, Near, 150, true, {&Row::dash_atk_combo_rate}, IdleStateID, None, 1},
        // A teleport rolls only for the great moves that its KI pays for.
        {Teleport, Far, 150, true, {&Row::super_skill_rate}, IdleStateID, WantToUltimateMove, 1},
        {Teleport, Far, 150, true, {&Row::ultra_skill_rate}, IdleStateID, WantToUltraMove, 2},
        {Teleport, Far, 20, true, {&Row::super_skill_rate}, IdleStateID, None, 0},
        // A counter strikes back up close, and chases from afar.
        {Counter, Near, 0, false, {}, IdleStateID, WantToAtk, 0},
        {Counter, Far, 150, true, {&Row::dash_atk_counter_rate}, DashStateID, None, 1},
        {Strong, Far, 150, true, {&Row::dash_atk_strong_rate}, DashStateID, None, 1},
        {Strong, Far, 150, false, {&Row::dash_atk_strong_rate}, IdleStateID, None, 0},
        // A guard strikes back only up close; a charge ends when full, or turns to melee near the hero.
        {Guard, Near, 0, false, {&Row::block_counter_rate, &Row::atk_combo_rate}, IdleStateID, WantToAtk, 2},
        {Guard, Far, 0, false, {&Row::block_counter_rate}, IdleStateID, None, 0},
        {FullCharge, Near, 150, false, {&Row::melee_rate}, IdleStateID, None, 0},
        {Charge, Near, 50, false, {&Row::melee_rate, &Row::atk_strong_rate}, IdleStateID, WantToStrongAtk, 2},
    };
    // The combo's arguments are the step, counted from 0 to 3, then whether the blow landed and
    // whether it was guarded. With both false it missed.
    const auto think = [](After after) {
        switch (after) {
            case Landed: return AI().AtkComboThinking(0, true, false);
            case Guarded: return AI().AtkComboThinking(1, false, true);
            case Missed: return AI().AtkComboThinking(2, false, false);
            case LastLanded: return AI().AtkComboThinking(3, true, false);
            case Teleport: return AI().DashAtkThinging();
            case Counter: return AI().CounterThinging();
            case Strong: return AI().StrongAtkThinging();
            case Guard: return AI().BlockStateThinking();
            case FullCharge: return AI().ChargeEnergyStateThinking(true);
            case Charge: return AI().ChargeEnergyStateThinking(false);
        }
    };
    Begin();
    // Unlocked after the fight has begun, so that the row with the ultra's rate can end in that
    // move.
    Foe().LockUltraSkill = false;
    for (const auto& c : cases) {
        Arrange(c.distance, c.ki, c.certain);
        Hero().canBeDashAtk = c.isHeroOpen;
        EXPECT_EQ(RollsOf([&] { think(c.after); }), c.rolls) << "case " << &c - cases;
        EXPECT_EQ(Foe().stateID(), c.state) << "case " << &c - cases;
        EXPECT_EQ(AI().CurrentTask(), c.task) << "case " << &c - cases;
        // Lets a dash or combo that the case began play on before the next one is arranged.
        Run(0.5);
    }
}

TEST_F(OpponentAI, WalksUpAndLandsAWholeCombo) {
    Begin();
    Arrange(Far, 100, {&Row::melee_rate, &Row::atk_combo_rate});
    ASSERT_TRUE(RunUntil([] { return Hero().stateID() == HitNormalStateID; }));
    // The normal blows hold the hero in this state. Leaving it for the hard hit shows that the
    // combo got through to its finishing blow; a broken combo would let the hero recover instead.
    EXPECT_TRUE(RunUntil([] { return Hero().stateID() != HitNormalStateID; }));
    EXPECT_EQ(Hero().stateID(), HitHardStateID);
}

TEST_F(OpponentAI, AHitCallsOffTheAttackThatItWasAboutToStart) {
    Begin();
    Arrange(Near, 100, {&Row::melee_rate, &Row::atk_combo_rate});
    // Shorter than the action delay of 0.5 s, so the attack is chosen but has not started.
    Run(0.2);
    // With the rate at zero the foe cannot choose a new attack, so one that starts now could only
    // be the old one. The wide range keeps it close wherever the hit sends it.
    Mind().melee_rate = 0;
    Mind().melee_range = 1000;
    Foe().OnGetHit(HitOf(Hero(), HitDataIndexName::ATK_COMBO_1), {0, 0});
    EXPECT_FALSE(RunUntil([] { return Foe().stateID() == AtkComboStateID; }, 2));
}

TEST_F(OpponentAI, ThrowsAtMostThreeBlastsInARow) {
    Begin();
    int longest = 0;
    // When a series ends is partly up to the rolls, so the longest of thirty is taken. Arrange
    // refills the KI before each.
    for (int series = 0; series < 30; ++series) {
        Arrange(Far, 100, {});
        // The thinking is repeated without running a frame, so the KI that is missing afterwards
        // went into blasts, and dividing it by the cost gives their number.
        Foe().ChangeState(*Foe().normalMoveState);
        while (Foe().stateID() == NormalMoveStateID) AI().NormalMoveThinging();
        longest = std::max<int>(longest, (100 - Foe().KI()) / Tuning(Foe()).normalMoveData.kiCost);
    }
    EXPECT_EQ(longest, 3);
}

TEST_F(OpponentAI, DoesNotThinkDuringAPause) {
    Begin();
    Arrange(Far, 100, {&Row::super_skill_rate});
    Battle().OnPause();
    // The count covers the game's whole stream, so nothing else may draw from it during the pause
    // either.
    EXPECT_EQ(RollsOf([] { Run(1); }), 0);
    EXPECT_EQ(Foe().KI(), 100);
    Battle().OnResume();
    RunFrames(2);
    EXPECT_EQ(Foe().stateID(), UltimateMoveStateID);
}

TEST_F(OpponentAI, ABossTransformsAtFullKiAndKeepsItsWounds) {
    Match().npc = Boss;
    CampaignSelection::LevelSelected = 4;
    Begin();
    // Read before the transformation, which raises the maximum.
    const int firstMaximum = Foe().MaxHP();
    Foe().SetHP(firstMaximum - 30);
    Foe().SetKI(Foe().MaxKI());
    RunFrames(2);
    EXPECT_EQ(Foe().KI(), Foe().MaxKI() - 50);
    EXPECT_GT(Foe().MaxHP(), firstMaximum);
    // The wound is kept in points, not as a share: going from 400 to 500, a foe at 370 would stand
    // at 470.
    EXPECT_EQ(Foe().HP(), Foe().MaxHP() - 30);
    EXPECT_EQ(Foe().node->GetInChildren<Skeleton>()->Skin(), "karthane_2");
}

}  // namespace
}  // namespace gm

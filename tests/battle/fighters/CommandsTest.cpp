/*
 * Plays button and pad input into a running fight and checks how the player's fighter answers: the
 * state it enters, the notices on screen and the pulses counted by the sandbox device. The tests
 * begin a fight, set the KI or level they need, send input and let simulated time pass before they
 * look. A held button stays down until it is let go, so it can act on later frames too.
 */
#include "battle/screens/InGameGUI.h"
#include "battle/skills/CameraFxHandle.h"
#include "engine/input/Controls.h"
#include "engine/scene/Time.h"
#include "engine/services/sandbox/Sandboxes.h"
#include "engine/ui/Text.h"
#include "shell/screens/Panel.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

using enum StateID;

class Commands : public BattleFixture {
protected:
    static void LearnUltra() {
        while (!PlayerControl::KnowsUltra()) PlayerControl::Hero().AddLevel();
    }

    // Counts live texts that equal the words exactly, so a notice shown twice gives 2 and one that
    // merely contains the words gives 0.
    static int Notices(std::string_view words) {
        int count = 0;
        for (const Text* text : World::Root().AllInChildren<Text>())
            count += text->IsLive() && text->PlainText() == words;
        return count;
    }

    static int& Pulses() { return Platform::I().Sandbox().device.pulses; }
};

TEST_F(Commands, APressChangesTheStateInItsOwnFrameByRank) {
    LearnUltra();
    Begin(150);
    // Each row pairs a button with the one next below it in rank and expects the state of the
    // first: with BLOCK and CHARGE both down the hero blocks. TELEPORT comes last and stands
    // alone.
    struct {
        std::vector<std::string_view> buttons;
        StateID state;
    } cases[] = {
        {{"BLOCK", "CHARGE"}, BlockStateID},  {{"CHARGE", "KI"}, ChargeEnergyStateID},
        {{"KI", "ZOBRI"}, NormalMoveStateID}, {{"ZOBRI", "ULTRA"}, UltimateMoveStateID},
        {{"ULTRA", "ATK"}, UlTraMoveStateID}, {{"ATK", "TELEPORT"}, AtkComboStateID},
        {{"TELEPORT"}, DashStateID},
    };
    for (const auto& [buttons, state] : cases) {
        Hero().SetKI(Hero().MaxKI() - 1);
        for (const std::string_view button : buttons) Hold(button);
        RunFrames();
        EXPECT_EQ(Hero().stateID(), state) << buttons[0];
        // Letting go before StartFight, and running a frame after it, keeps one row's buttons from
        // acting in the next.
        for (const std::string_view button : buttons) Hold(button, false);
        Hero().StartFight();
        RunFrames();
    }
}

TEST_F(Commands, ThePadGivesTheSameSpeedHoweverFarItIsPushed) {
    Begin(100);
    Controls::SetAxis("Horizontal", -0.4f);
    // Long enough to reach full speed, short enough to stay clear of the edge of the view.
    Run(0.4);
    const float before = Hero().Position().x;
    RunFrames();
    // One frame is a sixtieth of a second, so a step of 2 units reads as 120 a second. The
    // movement is to the left, hence before minus after.
    EXPECT_NEAR((before - Hero().Position().x) * 60, Tuning(Hero()).moveSpd.x, 0.1);
}

TEST_F(Commands, LockedButtonsExplainThemselvesOnce) {
    Begin();
    Hero().SetKI(0);
    Pulses() = 0;
    Hold("ZOBRI");
    Press("TELEPORT");
    EXPECT_EQ(Hero().stateID(), IdleStateID);
    EXPECT_EQ(Notices("NOT ENOUGH ENERGY"), 1);
    EXPECT_EQ(Pulses(), 0);

    Run(2.1);
    // Full KI rules out the energy refusal and leaves the level as the reason to refuse ULTRA.
    // ZOBRI is still held from above, yet the hero stays idle: a hold refused earlier does not
    // fire once the KI is there.
    Hero().SetKI(Hero().MaxKI());
    Press("ULTRA");
    EXPECT_EQ(Hero().stateID(), IdleStateID);
    EXPECT_EQ(Notices("NOT ENOUGH ENERGY"), 0);
    EXPECT_EQ(Notices("REQUIRE HERO LEVEL 10"), 1);
    EXPECT_EQ(Pulses(), 1);
}

// Over the K.O. and the winner's pose the buttons say nothing; a survival chain fights on as its next opponent comes.
TEST_F(Commands, AKnockOutSilencesTheButtonsUnlessTheChainGoesOn) {
    struct {
        GameMode mode;
        bool heroFalls, answers;
    } cases[] = {{GameMode::VERSUS, false, false}, {GameMode::VERSUS, true, false}, {GameMode::SURVIVAL, false, true}};
    for (const auto& [mode, heroFalls, answers] : cases) {
        Match().gameMode = mode;
        Begin();
        Battle().RebornCounter = InGameManager::sMaxReborn;
        (heroFalls ? static_cast<BaseCharacter&>(Hero()) : Foe()).SetHP(0);
        Run(1);
        Hero().SetKI(0);
        Pulses() = 0;
        Hold("KI");
        Press("TELEPORT");
        Hold("KI", false);
        // Two buttons are refused, but one notice and one pulse are due; the bool compares as 0 or
        // 1.
        EXPECT_EQ(Notices("NOT ENOUGH ENERGY"), answers) << heroFalls;
        EXPECT_EQ(Pulses(), answers) << heroFalls;
        Run(2.1);
    }
}

// The revive's start sequence hands the buttons back, refusals and their notices included.
TEST_F(Commands, ARevivedHeroAnswersAgainOnceTheFightGoesOn) {
    Begin();
    Hero().SetHP(0);
    Run(1);
    World::FindFirst<ResultPopup>()->SetActive(false);
    Battle().Reborn();
    ASSERT_TRUE(RunUntil([] { return Battle().isFighting; }, 15));
    Hero().SetKI(0);
    Press("TELEPORT");
    EXPECT_EQ(Notices("NOT ENOUGH ENERGY"), 1);
    Press("ATK");
    EXPECT_EQ(Hero().stateID(), AtkComboStateID);
}

TEST_F(Commands, TheUltimateWaitsOutItsCooldown) {
    Begin();
    Press("ZOBRI");
    Hero().StartFight();
    Hero().SetKI(Hero().MaxKI());
    // Stops 0.2 s before the cooldown ends, and the second try comes 0.2 s after it: a cooldown of
    // 10 s is tried at about 9.8 and 10.2.
    Run(Tuning(Hero()).coolDownZobri - 0.2);
    Press("ZOBRI");
    EXPECT_EQ(Hero().stateID(), IdleStateID);
    Run(0.4);
    Press("ZOBRI");
    EXPECT_EQ(Hero().stateID(), UltimateMoveStateID);
}

TEST_F(Commands, ReleasingChargeReturnsToIdleEvenAtFullKi) {
    Match().BoostKi = true;
    Begin();
    Hold("CHARGE");
    Run(0.5);
    EXPECT_EQ(Hero().stateID(), ChargeEnergyStateID);
    Hold("CHARGE", false);
    RunFrames();
    EXPECT_EQ(Hero().stateID(), IdleStateID);
}

TEST_F(Commands, ChargingStopsAtTheMaximum) {
    Begin();
    Hold("CHARGE");
    Run(5);
    EXPECT_GE(Hero().KI(), Hero().MaxKI());
    EXPECT_LT(Hero().KI(), Hero().MaxKI() + 1);
}

TEST_F(Commands, AGreatMoveGivesEverythingBackHoweverItsClashEnds) {
    Begin(150);
    const std::function<void()> endings[] = {
        [] { Hero().currentState->ReloadState(SuperSkillReloadParam(true, false, false)); },
        [] { Hero().currentState->ReloadState(SuperSkillReloadParam(true, true, true)); },
        [] {
            Hero().OnGetHit(HitOf(Foe(), HitDataIndexName::DASH_ATK), {0, 0});
        },
    };
    for (const auto& end : endings) {
        // Entering the state directly goes round the buttons and the wait for the cooldown, so the
        // move can start three times in a row.
        Hero().ChangeState(*Hero().ultimateMoveState);
        RunFrames();
        EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
        Hero().currentState->ReloadState(SuperSkillReloadParam(false, true, false));
        EXPECT_TRUE(InGameGUI::I().pushBtn->IsActive());
        end();
        // The test runs no frame after end(), so the push button, the flags and the time scale
        // must be restored as the move is left.
        EXPECT_NE(Hero().stateID(), UltimateMoveStateID);
        EXPECT_FALSE(InGameGUI::I().pushBtn->IsActive());
        EXPECT_FALSE(Hero().isStrongSkill || CameraFxHandle::I().showOnlyP1 || CameraFxHandle::I().skipUseFightSpace);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
}  // namespace gm

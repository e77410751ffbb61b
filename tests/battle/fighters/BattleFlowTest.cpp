/*
 * Plays fights from the loading to the knock-out and checks their rules: the start, boosters, game
 * modes, sounds, pause, revival and the survival chain. The choices in Match and CampaignSelection
 * are made before Load or Begin, which set the fight up from them. Tests that use Load look at the
 * fighters before the fight opens or wait for it themselves, while Begin leads into the running
 * fight. Knock-outs are forced with one huge hit, so that they do not depend on a fighter's HP.
 */
#include <algorithm>
#include <set>

#include "battle/fighters/MapInfo.h"
#include "core/heroes/SoundData.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "shell/screens/Panel.h"
#include "support/BattleFixture.h"

namespace gm {
namespace {

using enum StateID;

const HitData Deadly{.dame = 100000};

class BattleFlow : public BattleFixture {
protected:
    // Measures in game time. If the fight does not open, the wait ends after 15 s and the result
    // misses the expected value. The test of the revival calls it merely to wait.
    static double SecondsToTheFight() {
        const double start = Time::Now();
        RunUntil([] { return Battle().isFighting; }, 15);
        return Time::Now() - start;
    }

    static ResultPopup* OpenPopup() { return World::FindFirst<ResultPopup>(); }

    // Needs the offer to be open. The popup is put away first, then the hero is revived.
    static void AcceptRevive() {
        OpenPopup()->SetActive(false);
        Battle().Reborn();
    }
};

TEST_F(BattleFlow, TheStartTakesLongerForEachRankAndFeedsOnlyTheOpponent) {
    Load();
    EXPECT_EQ(LastEvent(), "Play_Level_0");
    EXPECT_NEAR(SecondsToTheFight(), 4.5, 0.07);
    EXPECT_EQ(Hero().KI(), Hero().MaxKI() / 2);
    EXPECT_GT(Foe().KI(), 0);
    EXPECT_LT(Battle().fightTime, 0.02);

    // Two ranks lengthen the start from 4.5 s to about 6.7 s, so each adds 1.1 s.
    PlayerControl::Hero().OnUpRank();
    PlayerControl::Hero().OnUpRank();
    Load();
    EXPECT_NEAR(SecondsToTheFight(), 6.7, 0.12);
}

TEST_F(BattleFlow, BoostersLastOneFightAndDoubleTheCarriedHP) {
    Match().BoostHp = Match().BoostKi = true;
    // Stored before the fight, so that loading them again later shows whether they were really
    // spent.
    Match().StoreBoosters();
    Match().gameMode = GameMode::SURVIVAL;
    Match().currentHP = 250;
    Load();
    const int plain = Tuning(Hero()).maxHP;
    // With a plain maximum of 400 this would be 600. The 250 HP carried over are doubled to 500,
    // whatever the maximum is.
    EXPECT_EQ(Hero().MaxHP(), plain * 3 / 2);
    EXPECT_EQ(Hero().HP(), 500);
    EXPECT_EQ(Hero().KI(), Hero().MaxKI());
    // Spent, and so gone from the store too.
    Match().LoadBoosters();
    EXPECT_FALSE(Match().BoostHp || Match().BoostKi);

    // The second fight has no boosters left, and in this mode the carried HP do not count: the
    // hero starts at the plain maximum.
    Match().gameMode = GameMode::TOURNAMENT;
    Load();
    EXPECT_EQ(Hero().HP(), plain);
    EXPECT_EQ(Hero().KI(), Hero().MaxKI() / 2);
    EXPECT_EQ(Foe().MaxHP(), plain * 3 / 4);
}

TEST_F(BattleFlow, InTheStoryOnlyBossesUseTheirUltra) {
    struct {
        GameMode mode;
        int level;
        bool may;
    } cases[] = {{GameMode::VERSUS, 3, false}, {GameMode::VERSUS, 4, true}, {GameMode::TOURNAMENT, 3, true}};
    for (const auto [mode, level, may] : cases) {
        Match().gameMode = mode;
        CampaignSelection::LevelSelected = level;
        Load();
        // Full KI, so that the cost cannot be what refuses the ultra.
        Foe().SetKI(Foe().MaxKI());
        EXPECT_EQ(Foe().ultraMoveState->CanEnterState(), may) << level;
    }
}

TEST_F(BattleFlow, EveryFighterAndEveryMapLoadsAndEachFighterHasEverySound) {
    const auto expectEverySound = [](const BaseCharacter& fighter) {
        const std::vector<SoundData>& bank = fighter.currentPowerData().soundData;
        for (int cue = static_cast<int>(SoundIndex::TELEPORT); cue <= static_cast<int>(SoundIndex::GROUND_SMASH); ++cue)
            EXPECT_TRUE(std::ranges::any_of(bank,
                                            [&](const SoundData& sound) {
                                                return sound.soundIndex == static_cast<SoundIndex>(cue) &&
                                                       !sound.clip.empty();
                                            }))
                << fighter.node->name << " lacks sound " << cue;
    };
    for (int npc = 0; npc < ConfigDataManager::configFighterNPC->Count(); ++npc) {
        Match().npc = npc;
        // The remainder runs through the heroes again and again while the opponents go by.
        Match().SetPlayer(npc % ConfigDataManager::HeroCount());
        Load();
        EXPECT_EQ(Tuning(Hero()).ID, Match().player());
        expectEverySound(Hero());
        expectEverySound(Foe());
        // Each power level brings its own sound bank, so the check is repeated after every step
        // up.
        while (!Foe().isMaxPowerLevel()) {
            Foe().PowerUpLevel();
            expectEverySound(Foe());
        }
    }
    for (const ConfigBattleMapRecord& map : ConfigDataManager::configBattleMap->records)
        EXPECT_TRUE(Template::Find("Map/" + map.prefab).Instantiate<MapInfo>()) << map.prefab;
    // Compared with an empty list, so that a failure prints the messages themselves.
    EXPECT_EQ(Log::Errors(), std::vector<std::string>{});
}

// The pause holds the charge's hum, which would drone on over the pause screen, and every other sound of the fighter.
TEST_F(BattleFlow, APauseHoldsTheFightersSounds) {
    Begin();
    // Counts the sources that are playing now on nodes named as fighters' sounds, either those
    // that loop or those that play once.
    const auto playing = [](bool loops) {
        int count = 0;
        for (const AudioSource* source : World::Root().AllInChildren<AudioSource>())
            count +=
                source->node->name.find("_sound_") != std::string::npos && source->loop == loops && source->IsPlaying();
        return count;
    };
    for (BaseCharacter* fighter : {static_cast<BaseCharacter*>(&Hero()), static_cast<BaseCharacter*>(&Foe())}) {
        fighter->PlaySound(SoundIndex::KI_CHARGE_LOOP);
        fighter->PlaySound(SoundIndex::HIT_1);
    }
    ASSERT_EQ(playing(true), 2);
    const int blows = playing(false);
    // At least two, because the fight may have started other sounds by itself. The number found is
    // the one that has to return after the pause.
    ASSERT_GE(blows, 2);
    Battle().OnPause();
    EXPECT_EQ(playing(true), 0);
    EXPECT_EQ(playing(false), 0);
    Battle().OnResume();
    EXPECT_EQ(playing(true), 2);
    EXPECT_EQ(playing(false), blows);
}

TEST_F(BattleFlow, FurtherHitsNeitherEndTheFightNorThawItUnderTheReviveOffer) {
    Begin();
    Press("ZOBRI");
    for (int i = 0; i < 3; ++i) Hero().OnGetHit(Deadly, {0, 0});
    Foe().OnGetHit(Deadly, {0, 0});
    Run(1);
    EXPECT_TRUE(OpenPopup());
    EXPECT_EQ(Time::Scale(), 0);
    // HP may fall below zero, so this shows that exactly one of the three hits counted; all three
    // would have taken off 300000.
    EXPECT_EQ(Hero().HP(), Hero().MaxHP() - Deadly.dame);
    EXPECT_EQ(Foe().HP(), Foe().MaxHP());
    EXPECT_NE(Foe().currentState, Foe().winState.get());
}

TEST_F(BattleFlow, ARevivedHeroIsSafeUntilTheFightGoesOnAndIsNotRevivedAgain) {
    Begin();
    Hero().OnGetHit(Deadly, {0, 0});
    AcceptRevive();
    // Falls between the revival and the reopening of the fight, and must leave the half HP
    // untouched.
    Hero().OnGetHit(Deadly, {0, 0});
    SecondsToTheFight();
    EXPECT_EQ(Hero().HP(), Hero().MaxHP() / 2);
    // At the same places on every map, not at the map's spawn points.
    EXPECT_EQ(Hero().Position(), Vec2(-60, 50));
    EXPECT_EQ(Foe().Position(), Vec2(60, 50));

    // With the fight open again the same hit is fatal, and the opponent wins without a second
    // offer.
    Hero().OnGetHit(Deadly, {0, 0});
    EXPECT_FALSE(OpenPopup());
    EXPECT_EQ(Foe().currentState, Foe().winState.get());
}

// The button pressed in the frame of the knock-out must not fire a move while the revived hero charges up.
TEST_F(BattleFlow, APressFromBeforeTheReviveStartsNothingAfterIt) {
    for (const char* button : {"ATK", "ZOBRI", "BLOCK"}) {
        Begin();
        // Full KI, so that a leftover press could pay for its move and would show up.
        Hero().SetKI(Hero().MaxKI());
        Press(button);
        Hero().OnGetHit(Deadly, {0, 0});
        RunFrames(2);
        AcceptRevive();
        std::set<StateID> seen;
        // Notes the hero's state at each check until the fight reopens. The exact comparison below
        // fails on any move's state among them.
        RunUntil([&] {
            seen.insert(Hero().stateID());
            return Battle().isFighting;
        });
        EXPECT_EQ(seen, (std::set<StateID>{NullStateID, IdleStateID, ChargeEnergyStateID})) << button;
    }
}

TEST_F(BattleFlow, TheOpponentsKnockOutWaitsForTheGreatMoveAndCannotBeTurned) {
    Begin(150);
    Press("ZOBRI");
    Foe().OnGetHit(Deadly, {0, 0});
    // The great move is still running, so the deadly hit has not yet counted as a knock-out.
    Run(0.5);
    EXPECT_FALSE(Foe().isDead());
    // Comes while the opponent's defeat is pending. It must neither turn the result nor cost HP:
    // the full amount is carried on.
    Hero().OnGetHit(Deadly, {0, 0});
    RunFrames(2);
    EXPECT_TRUE(Foe().isDead());
    EXPECT_TRUE(Match().isWin);
    EXPECT_EQ(Match().currentHP, Hero().MaxHP());
}

TEST_F(BattleFlow, ASurvivalChainBringsInTheNextOpponent) {
    Match().gameMode = GameMode::SURVIVAL;
    Begin();
    // A Ref to the first opponent, since Foe() will name the next one. It turns false once the
    // first is destroyed, which the end of the test relies on.
    const Ref<NpcControl> first = &Foe();
    first->OnGetHit(Deadly, {0, 0});
    ASSERT_TRUE(RunUntil([&] { return first != &Foe(); }));
    EXPECT_EQ(Foe().Position(), first->Position() + Vec2(0, 30));
    // The newcomer can be hurt as soon as it has taken over.
    Foe().OnGetHit(HitOf(Hero(), HitDataIndexName::ATK_COMBO_1), {0, 0});
    EXPECT_LT(Foe().HP(), Foe().MaxHP());
    Run(6.2);
    EXPECT_FALSE(first);
    EXPECT_EQ(Foe().stateID(), IdleStateID);
    EXPECT_TRUE(Battle().isFighting);
}

}  // namespace
}  // namespace gm

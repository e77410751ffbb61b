/*
 * Runs a battle scene from loading to its end. Started builds the map, the hero and the opponent,
 * links the fighters to each other, and starts the routine that plays the music, shows rank-ups
 * and counts in the fight. Reborn replays that routine with the same fighters, while
 * CreateNewNpcEnemy swaps in the next opponent beside the beaten one. The routines spread their
 * steps over time, so the fighters are held in charge or null states until StartFight releases
 * them.
 */
#include "battle/fighters/InGameManager.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/FighterAnimator.h"
#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/MapInfo.h"
#include "battle/screens/FxSkill.h"
#include "battle/screens/Hub.h"
#include "battle/screens/InGameGUI.h"
#include "battle/skills/CameraFxHandle.h"
#include "battle/skills/FighterEffectSpam.h"
#include "battle/skills/FxHero.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/heroes/CharacterInfo.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawScene.h"
#include "engine/render/Picture.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "shell/GameManager.h"
#include "shell/SceneIndex.h"
#include "shell/audio/AudioManager.h"
#include "shell/curtains/Curtains.h"
#include "shell/screens/ViewManager.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

// Before a revived fight and the tutorial's real one, the fighters glide to these places, whatever the map.
constexpr Vec2 PlayerCorner{-60, 50}, OpponentCorner{60, 50};
constexpr float GlideSeconds = 1;
// The next opponent of a chain appears this far above the last.
constexpr Vec2 EntranceOffset{0, 30};

}  // namespace

void InGameManager::Describe(Fields& f) { f("fxSkill", fxSkill); }

void InGameManager::Created() {
    ViewManager::I().OnResetPopup();
    // Made before Setup and under this name, by which ReadyWhatShowsLater looks the pool up.
    Node::Create(std::string(EffectPoolName)).Add<Pool>();
    OnHightLightSkill(true, false);
}

void InGameManager::Started() {
    AdsManager::I().RequestInterstitial();
    Setup();
    ReadyWhatShowsLater();
    Start(StartFight());
    // The level comes from the campaign's selection, so a tournament fight logs no such event.
    if (GameManager::I().gameMode == GameMode::TOURNAMENT) return;
    const int level = GameManager::GetLevelCurrent(CampaignSelection::LevelSelected, CampaignSelection::MapSelected);
    AnalyticsManager::I().LogEvent("Play_Level_" + std::to_string(level));
}

// The sparks of the first blow, the revive popup and the cut-in would each stop the frame that first shows them
// while their pictures load.
void InGameManager::ReadyWhatShowsLater() {
    if (const Pool* effects = Pool::Named(EffectPoolName)) ReadAhead(*effects->node);
    ViewManager::I().PrepareRevive();
    fxSkill->Prepare();
}

void InGameManager::Update() {
    // Counts only the fighting itself: the count-in and pauses add nothing.
    if (isFighting && !pause) fightTime += Time::Delta();
}

// Nothing that slowed the fight may outlast it.
void InGameManager::Disabled() {
    // The audio manager may already be gone when the scene is torn down.
    if (AudioManager* audio = AudioManager::Existing()) audio->StopMusic();
    Time::SetScale(1);
}

// The hero comes first: a tournament opponent's HP is measured against it.
void InGameManager::Setup() {
    CreateMap();
    CreatePlayer();
    CreateNpc();
    LinkFighters();
    CameraFxHandle::I().SetP(*playerP1->node, *npcP2->node);
}

void InGameManager::CreateMap() {
    const auto& maps = ConfigDataManager::configBattleMap.value().records;
    const int drawn = Random::Range(0, static_cast<int>(maps.size()));
    // The first campaign map and the tutorial use the first map record, whatever was drawn.
    const bool isOpening = CampaignSelection::MapSelected == 0 || TutorialState::isTutorial;
    currentMap = Template::Find("Map/" + maps.at(isOpening ? 0 : drawn).prefab).Instantiate<MapInfo>();
}

void InGameManager::CreatePlayer() {
    const HeroDataRecord& hero = PlayerControl::Hero();
    playerP1 = Template::Find("Characters/PLAYER").Instantiate<PlayerControl>();
    playerP1->fxHero->OnShow(static_cast<int>(hero.getRank()));
    CharacterInfo data = CharacterInfo::LoadHero(hero.getLevelData()).value();
    data.kiColor = PlayerControl::RankColor();
    InGameGUI::I().p1Hub->SetAvatar(GameManager::player(), true);
    // The hero gets one record, so it is at its highest power level from the start, while an
    // opponent gets one for each name in its level data.
    playerP1->InitFighter({std::move(data)});
    playerP1->node->position = currentMap->p1SpawmPoint->WorldPosition();
}

void InGameManager::CreateNpc() {
    const GameManager& match = GameManager::I();
    const ConfigFighterRecord& row = ConfigDataManager::Fighter(match.npc);
    npcP2 = Template::Find("Characters/AI").Instantiate<NpcControl>();
    npcP2->fxHero->OnShow(static_cast<int>(row.rank));
    std::vector<CharacterInfo> powerLevels;
    for (const std::string& name : row.GetLevelData()) powerLevels.push_back(CharacterInfo::LoadOpponent(name).value());
    InGameGUI::I().p2Hub->SetAvatar(match.npc, false);
    npcP2->InitFighter(std::move(powerLevels));
    // Only versus fights outside boss levels lock the opponent's ultra.
    npcP2->LockUltraSkill = match.gameMode == GameMode::VERSUS && !match.isLevelBoss(CampaignSelection::LevelSelected);
    npcP2->node->position = currentMap->p2SpawmPoint->WorldPosition();
}

// From here on the two can hurt each other, and the pictures of whatever came before them can go.
void InGameManager::LinkFighters() {
    playerP1->_oppenent = npcP2;
    npcP2->_oppenent = playerP1;
    // Needs both the link and the final positions, so the fighters must be placed before
    // LinkFighters is called.
    npcP2->UpdateFacingEnemy();
    isKnockOutPending_ = false;
    Pictures::UnloadUnused();
}

Routine InGameManager::StartFight() {
    co_await Seconds{0.5f};
    AudioManager::I().PlayMusic(MusicIndex::BATTLE);
    GlobalGUI::I().loadBattle->HideLoadBattle();
    hideLoading = true;
    Routine rankUps = ShowRankUps();
    co_await rankUps;
    Routine start = IEStartGame();
    // With no rank-ups and no tutorial, the fighters are released about 4.5 seconds after this
    // routine starts: 0.5 here, then 2 and 2 in IEStartGame.
    co_await start;
}

// The hero enters in its first look, and transforms once for each rank that it has gained.
Routine InGameManager::ShowRankUps() {
    const HeroDataRecord& hero = PlayerControl::Hero();
    const int rankUps = hero.getRank_Upped();
    if (rankUps == 0) co_return;
    // The list holds the first look and then one for each step, so two rank-ups need at least
    // three skins; at() throws if one is lacking.
    playerP1->ChangeAnimationController(hero.skin_name.front());
    npcP2->PlayAnimation(AnimationIndex::IDLE);
    for (int step = 1; step <= rankUps; ++step) {
        // PlayAny restarts the clip even if it is still the current one from the step before,
        // where Play would skip it.
        playerP1->animator->PlayAny(AnimationIndex::TRANSFORM);
        AudioManager::I().PlaySound(MenuSoundIndex::HIT_FINAL);
        co_await Seconds{0.8f};
        playerP1->effectSpam->ActiveTransformAuraFx();
        co_await Seconds{0.3f};
        playerP1->ChangeAnimationController(hero.skin_name.at(step));
    }
}

Routine InGameManager::IEStartGame() {
    isFighting = false;
    if (TutorialState::isTutorial) {
        GlideToCorners();
        // GlideToCorners returns at once, so the wait here matches the length of its tweens.
        co_await Seconds{GlideSeconds};
        playerP1->PlayAnimation(AnimationIndex::IDLE);
        npcP2->PlayAnimation(AnimationIndex::IDLE);
    }
    npcP2->ChangeState(*npcP2->chargeEnergyState);
    playerP1->ChangeState(*playerP1->chargeEnergyState);
    co_await Seconds{2};
    InGameGUI& hud = InGameGUI::I();
    hud.Start(hud.ReadyFX());
    co_await Seconds{2};
    hud.menuBtn->SetActive(true);
    playerP1->StartFight();
    npcP2->StartFight();
    isFighting = true;
    // OnGetDame refuses damage while a knock-out is pending, so clearing this lets blows count
    // once the fight begins.
    isKnockOutPending_ = isFightingOver_ = false;
}

void InGameManager::GlideToCorners() {
    // Standing by puts both into the null state, so their previous states do not run on during the
    // glide.
    npcP2->StandBy();
    playerP1->StandBy();
    Tween::Move(this, npcP2->node, OpponentCorner, GlideSeconds);
    // The facing depends on where both stand, so it is worked out once the glide has ended.
    Tween::Move(this, playerP1->node, PlayerCorner, GlideSeconds).Then([this] {
        playerP1->UpdateFacingEnemy();
        npcP2->UpdateFacingEnemy();
    });
}

void InGameManager::Reborn() {
    ++RebornCounter;
    // Must come before the glide: StandBy changes state, and ChangeState ignores a fighter still
    // marked dead.
    playerP1->Reborn();
    GlideToCorners();
    CameraFxHandle::I().ResetShow();
    isFighting = false;
    Start(StartFight());
}

void InGameManager::CreateNewNpcEnemy() {
    // Goes first because CreateNpc reads the match's current opponent.
    GameManager::I().NextEnemy();
    Start(BringInNextOpponent());
}

Routine InGameManager::BringInNextOpponent() {
    co_await NextFrame{};
    // CreateNpc overwrites npcP2, so this keeps hold of the old fighter until it is destroyed.
    const Ref<NpcControl> beaten = npcP2;
    // Blows aimed at the newcomer must not find the body.
    beaten->bodyTrans->Get<Collider>()->SetEnabled(false);
    CreateNpc();
    // Replaces the spawn point set by CreateNpc: a body at (20, 5) puts the newcomer at (20, 35).
    npcP2->node->position = beaten->Position() + EntranceOffset;
    LinkFighters();
    co_await NextFrame{};
    npcP2->PlaySound(SoundIndex::TELEPORT);
    npcP2->PlayAnimation(AnimationIndex::INTRO);
    co_await Seconds{3};
    npcP2->StartFight();
    // The camera is given the newcomer before the beaten fighter's node is destroyed below.
    CameraFxHandle::I().SetP(*playerP1->node, *npcP2->node);
    co_await Seconds{3};
    beaten->node->DestroyNow();
}

void InGameManager::BattleEnd(bool isWin) {
    InGameGUI& hud = InGameGUI::I();
    hud.Start(isWin ? hud.WinFX() : hud.LoseFX());
}

void InGameManager::ChangeScene() { GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene); }

void InGameManager::OnPause() {
    pause = true;
    playerP1->OnPause();
    npcP2->OnPause();
}

void InGameManager::OnResume() {
    pause = false;
    playerP1->OnResume();
    npcP2->OnResume();
}

// The side matters only for showing; hiding ignores it.
void InGameManager::OnHightLightSkill(bool isPlayer, bool isShow) {
    isShow ? fxSkill->OnShow(isPlayer) : fxSkill->SetActive(false);
}

// Covers both ways to stop the fight: the pause flag and a time scale of 0.
bool InGameManager::IsFrozen() const { return pause || Time::Scale() == 0; }

void InGameManager::SetFightSpeed(float scale) {
    // A scale of 0 is a freeze, which a change of speed must not lift: asking for 0.5 then has no
    // effect and is not remembered.
    if (Time::Scale() != 0) Time::SetScale(scale);
}

GM_COMPONENT(InGameManager);

}  // namespace gm

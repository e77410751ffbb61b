/*
 * Carries a fighter's shared life cycle: building it from its data, switching and running its
 * states, and keeping HP, KI and facing in step with the hub and the body. MakeFighter finds the
 * parts and installs a null state, after which the real states must exist before LoadPowerLevel
 * gives them their data. ChangeState is the gate between states, and it closes once the fighter is
 * dead. HP changes go through SetHP, which starts the knock-out when nothing is left.
 */
#include "battle/fighters/BaseCharacter.h"

#include "battle/fighters/AnimationIndex.h"
#include "battle/fighters/FighterAnimator.h"
#include "battle/fighters/FighterMoveController2D.h"
#include "battle/fighters/InGameManager.h"
#include "battle/fighters/states/HitStates.h"
#include "battle/screens/Hub.h"
#include "battle/skills/FighterEffectSpam.h"
#include "battle/skills/FxHero.h"
#include "battle/skills/GhostEffect.h"
#include "core/heroes/CharacterInfo.h"
#include "core/match/MatchState.h"
#include "engine/data/Fields.h"
#include "shell/audio/AudioHandle.h"

namespace gm {
namespace {

constexpr float KiPerLandedBlow = 5;
// The hits of a beam follow each other faster than their sparks fade.
constexpr int PreloadedSparks = 4;
constexpr Vec2 SpriteScale{15, 15};

}  // namespace

BaseCharacter::BaseCharacter() = default;
BaseCharacter::~BaseCharacter() = default;

void BaseCharacter::Describe(Fields& f) {
    f("opMask", opMask);
    f("fxHero", fxHero);
}

void BaseCharacter::MakeFighter(std::vector<CharacterInfo> lvPowerInfo, std::string_view namePrefix, Hub& bar) {
    levelPowerInfo = std::move(lvPowerInfo);
    hub = &bar;
    trainingMode = MatchState::Current().gameMode == GameMode::TRANING;
    node->name = std::string(namePrefix) + currentPowerData().fighterName;

    bodyTrans = node->Find("BODY");
    // Keeps the direction the template faces but drops its size: a scale of -0.5 becomes -1.
    bodyTrans->scale = glm::sign(bodyTrans->scale);
    bodyTrans->Find("SPRITE")->scale = SpriteScale;
    animator = node->Get<FighterAnimator>();
    moveHandler = node->Get<FighterMoveController2D>();
    ghostEffect = node->GetInChildren<GhostEffect>();
    effectSpam = node->Get<FighterEffectSpam>();
    effectSpam->Init();
    audioHandle = node->Get<AudioHandle>();
    audioHandle->InitAudio(currentPowerData().soundData);

    nullState = std::make_unique<NullState>(*this);
    // ChangeState calls ExitState on the current state, so there must be one before the first real
    // change.
    currentState = nullState.get();
}

// The maxima come first, then the states and the sparks of this level's hits.
void BaseCharacter::LoadPowerLevel() {
    maxKI = MaxKIAt(currentPowerData());
    maxHP = MaxHPAt(currentPowerData());
    LoadStateData();
}

void BaseCharacter::LoadStateData() {
    moveState->LoadData();
    for (const auto& step : atkComboState) step->LoadData();
    for (auto* state :
         {&dashState, &superMoveState, &counterState, &normalMoveState, &ultimateMoveState, &ultraMoveState})
        (*state)->LoadData();
    for (const HitData& hit : currentPowerData().hitDataList) effectSpam->AddNewPrefab(hit.hitFx, PreloadedSparks);
}

const CharacterInfo& BaseCharacter::currentPowerData() const { return levelPowerInfo[currentPowerLevel]; }

// With a single record, level 0 is already the last, and PowerUpLevel does nothing.
bool BaseCharacter::isMaxPowerLevel() const { return currentPowerLevel + 1 == std::ssize(levelPowerInfo); }

void BaseCharacter::PowerUpLevel() {
    if (isMaxPowerLevel()) return;
    const CharacterInfo& previous = currentPowerData();
    ++currentPowerLevel;
    const CharacterInfo& next = currentPowerData();
    if (next.animatorController != previous.animatorController) ChangeAnimationController(next.animatorController);
    LoadPowerLevel();
    // The KI itself is unchanged; this redraws the bar against the new maximum.
    SetKI(_ki);
    // Keeps the damage already taken: 300 of 1000 HP becomes 800 when the next maximum is 1500. A
    // fighter whose knock-out has begun is left out, as the gain could lift it above 0 again.
    if (!isIEDead) SetHP(_hp + maxHP - MaxHPAt(previous));
    audioHandle->LoadAudio(next.soundData);
}

void BaseCharacter::StartFight() { ChangeState(*idleState); }

void BaseCharacter::Reborn() {
    SetHP(maxHP / 2);
    _isDead = isStrongSkill = isIEDead = false;
}

void BaseCharacter::StandBy() {
    ChangeState(*nullState);
    StopGhost();
    StopFacingEnemy();
    PlayAnimation(AnimationIndex::IDLE);
}

void BaseCharacter::OnWin() { ChangeState(*winState); }

// Named for the charge's hum, which would drone on over the pause screen; the bank holds all its sounds.
void BaseCharacter::OnPause() { audioHandle->PauseSound(SoundIndex::KI_CHARGE_LOOP); }

void BaseCharacter::OnResume() { audioHandle->ResumeSound(SoundIndex::KI_CHARGE_LOOP); }

void BaseCharacter::OnDead() {
    // Must precede setting _isDead, after which ChangeState refuses to enter any state.
    ChangeState(*deadState);
    _isDead = true;
    hub->SetHp(0);
}

void BaseCharacter::ChangeState(BasicState& nextState) {
    if (_isDead) return;
    currentState->ExitState();
    // Set before EnterState, so a state that moves on while entering is the one that gets the next
    // ExitState.
    currentState = &nextState;
    nextState.EnterState();
}

void BaseCharacter::RunCurrentState() {
    currentState->ExcuseState();
    // Reads currentState again: if the call above changed state, the new state is the one asked.
    currentState->CheckNextState();
}

void BaseCharacter::SetHP(int value) {
    _hp = value;
    hub->SetMaxHp(maxHP);
    if (_hp > 0) return hub->SetHp(static_cast<float>(_hp) / maxHP);
    if (isIEDead) return;
    // Set before OnDead, so a further SetHP at 0 or below cannot start a second knock-out.
    isIEDead = true;
    InGameManager::I().OnKnockOut();
    OnDead();
}

void BaseCharacter::SetKI(float value) {
    _ki = value;
    hub->SetKi(_ki, maxKI);
}

void BaseCharacter::RecoveryKI() { SetKI(_ki + KiPerLandedBlow); }

// The ground case uses the side stored by the last UpdateFacingEnemy; ForceFacingEnemy alone does
// not refresh it.
Vec2 BaseCharacter::GetAtkDirection() const {
    return moveHandler->isGrounded() ? Vec2(isFacingRight ? 1 : -1, 0) : GetOpDirection();
}

void BaseCharacter::UpdateFacingEnemy() {
    ForceFacingEnemy();
    isFacingRight = !Flip();
    // On the ground only the tilt is undone; the mirroring stays.
    if (moveHandler->isGrounded()) StopFacingEnemy();
}

// A mirrored body looks along its negative x axis.
void BaseCharacter::ForceFacingEnemy() {
    const Vec2 toOpponent = _oppenent->Position() - Position();
    const float side = toOpponent.x > 0 ? 1 : -1;
    bodyTrans->scale = {side, 1};
    // Multiplying by the side allows for the mirroring. An opponent at (-30, 30) gives side -1 and
    // the vector (30, -30), so the mirrored body turns by -45 degrees and looks up and to the
    // left. Coinciding positions have no angle and get 0.
    bodyTrans->rotation = toOpponent == Vec2(0) ? 0 : AngleOf(toOpponent * side);
}

void BaseCharacter::PlayAnimation(std::string_view name) { animator->Play(name); }

void BaseCharacter::PlaySound(SoundIndex sound) { audioHandle->PlaySound(sound); }

void BaseCharacter::ChangeAnimationController(std::string_view skin) { animator->ChangeSkin(skin); }

void BaseCharacter::RunGhost() { ghostEffect->RunGhostFx(GhostColor()); }

Color BaseCharacter::GhostColor() const { return currentPowerData().ghostColor; }

void BaseCharacter::StopGhost() { ghostEffect->StopGhostFx(); }

void BaseCharacter::SmashIntoGround() {
    PlayAnimation(AnimationIndex::FALL);
    effectSpam->SpawnGroundSmashFX();
    UpdateFacingEnemy();
    PlaySound(SoundIndex::GROUND_SMASH);
}

}  // namespace gm

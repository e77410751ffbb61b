#pragma once

#include <array>
#include <optional>

#include "battle/fighters/states/BasicState.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace gm {

class AudioHandle;
class FighterAnimator;
class FighterEffectSpam;
class FighterMoveController2D;
class FxHero;
class GhostEffect;
class HitState;
class Hub;
struct CharacterInfo;
struct HitData;
enum class HitDataIndexName;
enum class SoundIndex;

// A fighter: its HP and KI, its states, and how it deals and takes hits. The player's and the opponent's
// differ in who decides, and in the formulas behind their numbers.
class BaseCharacter : public Component {
public:
    static constexpr int ComboSteps = 4;

    // The hero's level, from 0; the opponent has none.
    int Level = 0;
    Ref<BaseCharacter> _oppenent;
    LayerMask opMask;

    Ref<FxHero> fxHero;
    Ref<FighterAnimator> animator;
    Ref<FighterEffectSpam> effectSpam;
    Ref<GhostEffect> ghostEffect;
    Ref<AudioHandle> audioHandle;
    Ref<FighterMoveController2D> moveHandler;
    // Mirrored to face left, and tilted towards the opponent.
    Ref<Node> bodyTrans;

    BasicState* currentState = nullptr;
    std::unique_ptr<BasicState> nullState, idleState, moveState, dashState, blockState, counterState;
    std::unique_ptr<BasicState> chargeEnergyState, normalMoveState, ultimateMoveState, ultraMoveState, superMoveState;
    std::array<std::unique_ptr<BasicState>, ComboSteps> atkComboState;
    std::unique_ptr<HitState> hitNormalState, hitHardState;
    std::unique_ptr<BasicState> deadState, winState;

    bool isFacingRight = false;
    // The player's ultimate or ultra is running, and the opponent's knock-out waits for it.
    bool isStrongSkill = false;
    // Open to the opponent's teleport attack.
    bool canBeDashAtk = false;
    bool canCounterAtk = false;
    bool LockUltraSkill = false;

    BaseCharacter();
    ~BaseCharacter() override;
    void Describe(Fields& f) override;

    // Builds the fighter from its data, one entry for each power level.
    virtual void InitFighter(std::vector<CharacterInfo> lvPowerInfo) = 0;
    void StartFight();
    // Back on its feet with half its HP.
    void Reborn();
    // Drops whatever the fighter is doing, until the battle starts it again.
    virtual void StandBy();
    void OnWin();
    void OnPause();
    void OnResume();
    // A fighter in training takes no damage, and its AI stays idle.
    void SetTraining(bool isTraining) { trainingMode = isTraining; }
    bool isTraining() const { return trainingMode; }
    virtual bool IsPlayer() const { return false; }

    // Does nothing once the fighter is dead.
    virtual void ChangeState(BasicState& nextState);
    StateID stateID() const { return currentState->ID(); }
    // What the other fighter has just begun.
    virtual void AlertAI(StateID) {}
    virtual void AlertUltimateMove() {}
    // A hit reaction has begun, or is over.
    virtual void OnStunned() {}
    virtual void OnRecovered() { ChangeState(*idleState); }

    int HP() const { return _hp; }
    int MaxHP() const { return maxHP; }
    // At 0 or below the fighter is knocked out.
    void SetHP(int value);
    bool isDead() const { return _isDead; }
    float KI() const { return _ki; }
    float MaxKI() const { return maxKI; }
    void SetKI(float value);
    // The reward for a landed blow.
    void RecoveryKI();

    const CharacterInfo& currentPowerData() const;
    bool isMaxPowerLevel() const;
    bool showPowerAura() const { return currentPowerLevel > 0; }
    // Rises to the next power level, if there is one.
    void PowerUpLevel();
    virtual Vec2 MoveSpeed() const = 0;

    // The current power level's record, or null.
    const HitData* GetHitData(HitDataIndexName index) const;
    // The same, and a missing record is logged as an error.
    const HitData* RequireHitData(HitDataIndexName index) const;
    // Chooses the record of the next blow that lands.
    void SetHitDataIndex(HitDataIndexName index) { currentHitDataIndex = index; }
    // The fighter's blow has reached the opponent there.
    void hitOpponent(Vec2 position);
    // The record must outlive the reaction to it, as those of the fighters' data do.
    virtual void OnGetHit(const HitData& hit, Vec2 position);

    Vec2 Position() const { return node->position; }
    bool Flip() const { return bodyTrans && bodyTrans->scale.x < 0; }
    Vec2 Up() const { return Direction(bodyTrans->rotation + 90); }
    // The world position of a point that is mirrored and tilted with the body.
    Vec2 CalculatorSpawnPos(Vec2 offset) const { return bodyTrans->LocalToWorld() * offset; }
    Vec2 GetOpDirection() const { return Normalized(_oppenent->Position() - Position()); }
    // The aim of a lunge: level on the ground, straight at the opponent in the air.
    Vec2 GetAtkDirection() const;
    // Turns to the opponent, tilting only in the air.
    void UpdateFacingEnemy();
    // Turns and tilts to the opponent, also on the ground.
    void ForceFacingEnemy();
    void StopFacingEnemy() { bodyTrans->rotation = 0; }

    // Plays the animation unless it is playing already.
    void PlayAnimation(std::string_view name);
    void PlaySound(SoundIndex sound);
    void ChangeAnimationController(std::string_view skin);
    void RunGhost();
    void StopGhost();
    // What the states hand the afterimage: the hero's rank colour, or the opponent's power level's own.
    virtual Color GhostColor() const;
    // Shows the fighter hitting the ground and lying there.
    void SmashIntoGround();

protected:
    // Finds the fighter's parts and takes its data. The states must be made next.
    void MakeFighter(std::vector<CharacterInfo> lvPowerInfo, std::string_view namePrefix, Hub& bar);
    // Takes the current power level's maxima and tuning.
    void LoadPowerLevel();
    void RunCurrentState();
    virtual int MaxHPAt(const CharacterInfo& level) const = 0;
    virtual float MaxKIAt(const CharacterInfo& level) const = 0;
    // The HP that a hit would cost, before the minimum of one; none if it cannot hurt this fighter.
    virtual std::optional<float> DamageOf(const HitData& hit, float share) const = 0;
    // HP has run out; once for each knock-out. An override ends, sooner or later, with this one.
    virtual void OnDead();

    int maxHP = 0;
    // The knock-out has begun.
    bool isIEDead = false;

private:
    void LoadStateData();
    void OnBlowGuarded();
    void OnBlowLanded(const HitData& hit, Vec2 position);
    void OnGetDame(const HitData& hit, bool isHitBlock);
    bool Counters(const HitData& hit) const;
    void Counter(const HitData& hit, Vec2 position);
    void Suffer(const HitData& hit, HitState& reaction);
    void SpawnHitEffect(const HitData& hit, Vec2 position);

    std::vector<CharacterInfo> levelPowerInfo;
    int currentPowerLevel = 0;
    Ref<Hub> hub;
    int _hp = 0;
    float maxKI = 0, _ki = 0;
    HitDataIndexName currentHitDataIndex{};
    bool _isDead = false, trainingMode = false;
};

}  // namespace gm

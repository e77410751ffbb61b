#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gm {

class BaseCharacter;
struct HitData;
enum class HitDataIndexName;

// A ranged attack. A fighter's state takes it from the effect pool, places it, aims it and starts it; from then on it
// moves and hits by itself, and reports the outcome to whatever state its owner is in.
class BaseSkill : public Component {
public:
    Ref<BaseCharacter> owner;

    virtual void StartSkill(BaseCharacter& launcher);
    // In a clash: a push by the owner, which lasts, and the opposing skill's speed, which counts for one move.
    virtual void OwnerPushSpeed(float /*speed*/) {}
    virtual void OppenentPushSpeed(float /*speed*/) {}
    // Whether a fighter is within its reach.
    virtual bool CanHitOppenent() const { return false; }
    // Another skill has swept it away.
    virtual void GetDestroy() {}
    // Where it presses against an opposing skill.
    virtual Vec2 Head() const { return node->position; }

protected:
    // Makes what the skill will spawn ahead of the fight, as the skill itself was.
    static void Preload(const Template& prefab, int count = 1);

    // The owner's record. A missing one is logged, and its hits are then skipped.
    const HitData* OwnerHit(HitDataIndexName index) const;
    // False once the owner or its opponent has left the battle.
    bool HasFighters() const;

    void ReportEnd() const;
    void ReportClash() const;
    void ReportLoss() const;

    // The player's skills open with a close-up of their owner, and some with slow motion as well.
    void BeginCloseUp() const;
    void BeginSlowMotion() const;
    static void ResetView();

    // Other skills, and the opponent.
    LayerMask targetMask;
};

}  // namespace gm

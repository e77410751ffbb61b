#pragma once

#include "battle/skills/BaseSkill.h"

namespace gm {

// An ultra that winds up, then moves until it meets a fighter and hits it once. If it first meets an opposing beam
// while both can reach a fighter, the two clash: it hands its speed to that beam, and hits nothing behind it.
class ClashingUltra : public BaseSkill {
public:
    void Describe(Fields& f) override;

    void StartSkill(BaseCharacter& launcher) override;
    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
    bool CanHitOppenent() const override;

protected:
    void Created() override;

    // How far it reaches.
    float height = 0;
    float moveSpeed = 1;
    // Seconds of winding up.
    float delay = 0;
    float currentSpeed = 0, oppSpeed = 0;
    Job growth;

private:
    // The looks of a running clash: its own beam, and the two halves of the burst where the skills meet.
    struct ClashLook {
        Ref<Node> beam, ownHalf, rivalHalf;
    };

    virtual void Move() = 0;
    virtual CastHits Cast() const = 0;

    void Update() override;
    void Disabled() override;

    void TestContact();
    bool Clashes(BaseSkill& rival);
    void Hit(BaseCharacter& target, Vec2 point);
    void ShowClash(const BaseSkill& rival);
    void HideClash();

    // The part of its look that gives way to the clash's beam.
    Ref<Node> look;
    // Traces from where it was launched: to the clash, and to the fighter that it hits.
    Template beamFx, strikeFx;
    Template clashFx;

    const HitData* hitData = nullptr;
    // Only the first opposing beam is judged; canHitOp holds the verdict.
    bool isCheckHitKiBeam = false, canHitOp = false;
    bool isEndSkill = false;
    float _coolDown = 0;
    Vec2 origin_{0, 0};
    ClashLook clash_;
};

}  // namespace gm

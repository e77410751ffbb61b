/*
 * Puts the owner next to the opponent, waits out a delay, and then strikes whoever is within a
 * circle around the owner. StartSkill splits the record's damage into equal blows and a remainder,
 * and TimedHits sets their pace. Update casts the circle once the delay is over, and Touch lands
 * what is due until the final hit ends the skill.
 */
#include "battle/fighters/InGameManager.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/CameraFxHandle.h"
#include "battle/skills/Contacts.h"
#include "battle/skills/TimedHits.h"
#include "core/heroes/HitData.h"
#include "core/match/MatchState.h"
#include "engine/data/Fields.h"
#include "engine/scene/Time.h"

namespace gm {

// A flurry: the owner appears beside the opponent and deals one hit record out in small blows to whoever is near.
class UltraSlenk : public BaseSkill {
public:
    void Describe(Fields& f) override {
        hits.Describe(f);
        f("height", height);
        f("hitName", hitName);
        f("delay", delay);
    }

    void StartSkill(BaseCharacter& launcher) override {
        BaseSkill::StartSkill(launcher);
        node->position = launcher.node->position = launcher._oppenent->Position() - launcher.GetOpDirection();
        BeginCloseUp();
        hitData = OwnerHit(hitName);
        if (hitData) SplitHit();
        hits.Restart();
        isEndSkill = false;
        _coolDown = delay;
    }

    bool CanHitOppenent() const override { return ReachesFighter(Cast()); }

private:
    static constexpr int Shares = 5;
    static constexpr float BlowPushDivisor = 100;

    void SplitHit() {
        const int damage = hitData->getDamage(InGameManager::I().Player()->Level, MatchState::player());
        hitEnd = *hitData;
        // The effect is cleared before hitNormal is copied from hitEnd, so neither share carries
        // one. Touch passes the whole record to Strike for that.
        hitEnd.hitFx = {};
        hitNormal = hitEnd;
        hitNormal.pushForce /= BlowPushDivisor;
        hitNormal.dame = damage / Shares;
        // A damage of 103 gives blows of 20 and a final hit of 3. Five timed hits and the final
        // one add up to the whole, so the total depends on hitCount being equal to Shares.
        hitEnd.dame = damage % Shares;
    }

    void Update() override {
        if (isEndSkill || !HasFighters()) return;
        if (_coolDown > 0) {
            _coolDown -= Time::Delta();
            if (_coolDown <= 0 && owner->IsPlayer()) CameraFxHandle::I().ResetShow();
            // The frame that ends the delay also returns here, so the first cast comes a frame
            // later.
            return;
        }
        Sweep(Cast(), [this](BaseCharacter& target, Vec2 point) { Touch(target, point); });
    }

    CastHits Cast() const { return Physics::CastCircle(owner->Position(), height, targetMask); }

    void Touch(BaseCharacter& target, Vec2 point) {
        const TimedHits::Due due = hits.Next();
        if (due == TimedHits::Due::Nothing) return;
        isEndSkill = due == TimedHits::Due::Final;
        // Without a record no blow lands, but the count still runs on and the end is reported.
        if (hitData) {
            owner->PlaySound(hitData->hitSound);
            Strike(*owner, target, isEndSkill ? &hitEnd : &hitNormal, point, hitData);
        }
        if (isEndSkill) ReportEnd();
    }

    TimedHits hits;
    // The radius of its reach around the owner.
    float height = 0;
    HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
    float delay = 0;

    const HitData* hitData = nullptr;
    HitData hitNormal, hitEnd;
    bool isEndSkill = false;
    float _coolDown = 0;
};

GM_COMPONENT(UltraSlenk);

}  // namespace gm

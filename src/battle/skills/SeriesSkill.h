#pragma once

#include "battle/skills/BaseSkill.h"
#include "battle/skills/TimedHits.h"
#include "core/heroes/HitData.h"

namespace gm {

// A skill that lands timed hits from one of its owner's records, and ends with a final hit from another.
class SeriesSkill : public BaseSkill {
public:
    void Describe(Fields& f) override;
    void StartSkill(BaseCharacter& launcher) override;

protected:
    bool IsRunning() const { return !isEndSkill && HasFighters(); }
    // Lands whichever hit is due.
    void Touch(BaseCharacter& target, Vec2 point);

    TimedHits hits;
    // The record whose effect the timed hits show.
    const HitData* fxHit = nullptr;

private:
    HitDataIndexName hitdataIndexName = HitDataIndexName::ULTIMATE_MOVE_0;
    HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_1;
    const HitData *hitData = nullptr, *hitNormal = nullptr;
    bool isEndSkill = false;
};

// Such a skill that lies between two of its children, and touches whatever is in the box between them.
class SpanningSkill : public SeriesSkill {
public:
    void Describe(Fields& f) override;
    bool CanHitOppenent() const override;
    Vec2 Head() const override { return endPoint->WorldPosition(); }

protected:
    // The direction of the start point's x axis, which a mirrored skill reverses.
    Vec2 Aim() const { return Normalized(startPoint->LocalToWorld().x); }
    float Length() const { return glm::distance(startPoint->WorldPosition(), Head()); }
    void TestContact();

    Ref<Node> startPoint, endPoint;

private:
    CastHits Cast(float length) const;

    // The box's thickness.
    float height = 0;
};

}  // namespace gm

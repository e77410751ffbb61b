/*
 * Runs skills that land a string of timed hits and then one final hit. StartSkill looks up both
 * records and restarts the count; after that, contacts go through Touch, which asks TimedHits what
 * is due, strikes, and reports the end after the final hit. The spanning kind finds its contacts
 * with a box cast from its start point.
 */
#include "battle/skills/SeriesSkill.h"

#include "battle/skills/Contacts.h"
#include "engine/data/Fields.h"

namespace gm {
namespace {

// A beam is judged able to hit whatever stands this far along its aim.
constexpr float FullReach = 2000;

}  // namespace

void SeriesSkill::Describe(Fields& f) {
    hits.Describe(f);
    f("hitdataIndexName", hitdataIndexName);
    f("hitDataIndexNameNormal", hitDataIndexNameNormal);
}

void SeriesSkill::StartSkill(BaseCharacter& launcher) {
    BaseSkill::StartSkill(launcher);
    hitData = OwnerHit(hitdataIndexName);
    // A subclass may replace fxHit after this call: hitNormal still gives the blow, and fxHit only
    // its effect.
    fxHit = hitNormal = OwnerHit(hitDataIndexNameNormal);
    hits.Restart();
    isEndSkill = false;
}

void SeriesSkill::Touch(BaseCharacter& target, Vec2 point) {
    const TimedHits::Due due = hits.Next();
    if (due == TimedHits::Due::Timed) Strike(*owner, target, hitNormal, point, fxHit);
    if (due != TimedHits::Due::Final) return;
    isEndSkill = true;
    Strike(*owner, target, hitData, point);
    ReportEnd();
}

void SpanningSkill::Describe(Fields& f) {
    SeriesSkill::Describe(f);
    f("height", height);
    f("startPoint", startPoint);
    f("endPoint", endPoint);
}

bool SpanningSkill::CanHitOppenent() const { return ReachesFighter(Cast(FullReach)); }

void SpanningSkill::TestContact() {
    Sweep(Cast(Length()), [this](BaseCharacter& target, Vec2 point) { Touch(target, point); });
}

CastHits SpanningSkill::Cast(float length) const {
    const Vec2 aim = Aim();
    // The box is placed by its centre, so a length of 200 is centred 100 along the aim and covers
    // 0 to 200.
    return Physics::CastBox(startPoint->WorldPosition() + aim * (length / 2), {length, height}, AngleOf(aim),
                            targetMask);
}

}  // namespace gm

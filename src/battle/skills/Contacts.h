#pragma once

#include "engine/physics/Physics.h"

// The rules by which every skill treats what its casts meet.
namespace gm {

class BaseCharacter;
class BaseSkill;
struct HitData;

// The fighter whose hurt-box this is, or null.
BaseCharacter* FighterOf(const CastHit& contact);
// The beam or ball that this collider lets clash, or null.
BaseSkill* RivalOf(const CastHit& contact);
// Destroys the ki blast that this collider belongs to, if it is one.
bool SweepAwayBlast(const CastHit& contact);
bool ReachesFighter(const CastHits& contacts);

// Destroys the ki blasts among the contacts, and calls back with each fighter and the point where it was met.
template <class OnFighter>
void Sweep(const CastHits& contacts, OnFighter onFighter) {
    for (const CastHit& contact : contacts) {
        if (SweepAwayBlast(contact)) continue;
        if (BaseCharacter* fighter = FighterOf(contact)) onFighter(*fighter, contact.point);
    }
}

// Lands the hit on the target, and shows the effect of the record `look`. Without a record there is no hit.
void Strike(BaseCharacter& attacker, BaseCharacter& target, const HitData* hit, Vec2 point, const HitData* look);

inline void Strike(BaseCharacter& attacker, BaseCharacter& target, const HitData* hit, Vec2 point) {
    Strike(attacker, target, hit, point, hit);
}

}  // namespace gm

/*
 * Sorts what a cast has met by hurt-box and by tag, and delivers the hit.
 */
#include "battle/skills/Contacts.h"

#include <algorithm>

#include "battle/fighters/BaseCharacter.h"
#include "battle/fighters/BattleTags.h"
#include "battle/fighters/HitboxArea.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/FighterEffectSpam.h"
#include "core/heroes/HitData.h"

namespace gm {

BaseCharacter* FighterOf(const CastHit& contact) {
    const auto* hurtBox = contact.collider->node->Get<HitboxArea>();
    return hurtBox ? hurtBox->parent.Get() : nullptr;
}

BaseSkill* RivalOf(const CastHit& contact) {
    const Node& met = *contact.collider->node;
    return met.tag == BattleTag::KiBeam ? met.Get<BaseSkill>() : nullptr;
}

bool SweepAwayBlast(const CastHit& contact) {
    const Node& met = *contact.collider->node;
    if (met.tag != BattleTag::KiBlast) return false;
    // A collider tagged as a blast counts as swept even without a skill on its node, so callers
    // test it no further.
    if (auto* blast = met.Get<BaseSkill>()) blast->GetDestroy();
    return true;
}

// False for a cast that met nothing.
bool ReachesFighter(const CastHits& contacts) { return std::ranges::any_of(contacts, FighterOf); }

void Strike(BaseCharacter& attacker, BaseCharacter& target, const HitData* hit, Vec2 point, const HitData* look) {
    if (!hit) return;
    target.OnGetHit(*hit, point);
    // Spawned through the attacker, so a tinted effect takes the colour of the attacker's element.
    if (look) attacker.effectSpam->SpawnPrefab(look->hitFx, point);
}

}  // namespace gm

/*
 * Spawns a beam's look through the fighter's effect spawner and stretches it between two points.
 */
#include "battle/skills/Trace.h"

#include "battle/fighters/BaseCharacter.h"
#include "battle/skills/FighterEffectSpam.h"

namespace gm {

Node* SpawnTrace(BaseCharacter& fighter, const Template& trace, Vec2 from, Vec2 to) {
    Node* instance = fighter.effectSpam->SpawnPrefab(trace, from);
    if (instance) AimTrace(*instance, to);
    return instance;
}

void AimTrace(Node& trace, Vec2 to) {
    // The turn comes first, because it would swing the child end away from a point already set.
    trace.rotation = AngleOf(to - trace.position);
    if (Node* end = trace.Find("endPoint")) end->SetWorldPosition(to);
}

}  // namespace gm

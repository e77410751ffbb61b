/*
 * Looks up the node tree at creation for the owning fighter.
 */
#include "battle/fighters/HitboxArea.h"

#include "battle/fighters/BaseCharacter.h"

namespace gm {

void HitboxArea::Created() { parent = node->GetInParent<BaseCharacter>(); }

GM_COMPONENT(HitboxArea);

}  // namespace gm

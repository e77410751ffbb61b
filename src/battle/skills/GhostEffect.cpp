#include "battle/skills/GhostEffect.h"

#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"

namespace gm {

void GhostEffect::Describe(Fields& f) { f("skeletonGhost", skeletonGhost); }

void GhostEffect::RunGhostFx(Color color) {
    skeletonGhost->afterimageColor = color;
    skeletonGhost->SetAfterimages(true);
}

void GhostEffect::StopGhostFx() { skeletonGhost->SetAfterimages(false); }

GM_COMPONENT(GhostEffect);

}  // namespace gm

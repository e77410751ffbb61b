#include "battle/skills/GhostEffect.h"

#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"

namespace gm {

void GhostEffect::Describe(Fields& f) { f("skeletonGhost", skeletonGhost); }

// The trail keeps the colour that the figure's data gives it, whatever the caller passes.
void GhostEffect::RunGhostFx(Color) { skeletonGhost->SetAfterimages(true); }

void GhostEffect::StopGhostFx() { skeletonGhost->SetAfterimages(false); }

GM_COMPONENT(GhostEffect);

}  // namespace gm

#pragma once

#include "engine/scene/Component.h"

namespace gm {

class Skeleton;

// Switches the afterimages of a fighter's figure on and off.
class GhostEffect : public Component {
public:
    void Describe(Fields& f) override;

    void RunGhostFx(Color color);
    void StopGhostFx();

private:
    Ref<Skeleton> skeletonGhost;
};

}  // namespace gm

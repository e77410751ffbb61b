#pragma once

#include "engine/scene/Component.h"

namespace gm {

class HighLightSkill;

// The cut-in of a great move: it dims the stage behind the fighters for as long as its node is active.
class FxSkill : public Component {
public:
    void Describe(Fields& f) override;
    void OnShow(bool isPlayer);
    // While it is hidden: dressed for the hero's side, so that its pictures are loaded before the first great move.
    void Prepare();

private:
    Ref<HighLightSkill> hlSkill;
};

}  // namespace gm

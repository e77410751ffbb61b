#pragma once

#include "engine/scene/Component.h"

namespace gm {

class HighLightSkill;

// The cut-in of a great move: it dims the stage behind the fighters for as long as its node is active.
class FxSkill : public Component {
public:
    void Describe(Fields& f) override;
    void OnShow(bool isPlayer);

private:
    Ref<HighLightSkill> hlSkill;
};

}  // namespace gm

#pragma once

#include "engine/scene/Component.h"

namespace gm {

// The aura of a fighter's rank, in the battle and in the menus. Its template is effects/RankAura.
class FxHero : public Component {
public:
    void Describe(Fields& f) override;

    // Ranks run from 0 for D to 8 for Z; any other shows no aura.
    void OnShow(int rank);

private:
    std::vector<Ref<Node>> anim_rank;
};

}  // namespace gm

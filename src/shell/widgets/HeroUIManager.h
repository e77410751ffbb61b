#pragma once

#include "core/tables/GameEnums.h"
#include "engine/scene/Component.h"

namespace gm {

class Skeleton;

// A hero's live figure, in the skin, the pose and the aura of a rank.
class HeroUIManager : public Component {
public:
    Ref<Skeleton> skeleton;

    void Describe(Fields& f) override;

    void OnShow(int hero);
    // The skin goes by the number of rank-ups done.
    void OnShowRank(int hero, ERank rank, int rankUps);
    // At the highest rank, that same look.
    void OnShowNextRank(int hero);

private:
    // Both by rank grade. Without auras the figure stands alone.
    std::vector<std::string> anim;
    std::vector<Ref<Node>> auras;
};

}  // namespace gm

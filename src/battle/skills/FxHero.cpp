/*
 * Shows the one aura whose place in the list equals the rank, and hides the others.
 */
#include "battle/skills/FxHero.h"

#include "engine/data/Fields.h"

namespace gm {

void FxHero::Describe(Fields& f) { f("anim_rank", anim_rank); }

void FxHero::OnShow(int rank) {
    for (int i = 0; i < std::ssize(anim_rank); ++i) anim_rank[i]->SetActive(i == rank);
}

GM_COMPONENT(FxHero);

}  // namespace gm

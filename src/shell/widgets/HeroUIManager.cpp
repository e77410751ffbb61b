/*
 * Dresses a hero's skeleton for a rank. OnShow and OnShowNextRank work out the rank and the number
 * of rank-ups, and OnShowRank applies them.
 */
#include "shell/widgets/HeroUIManager.h"

#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"

namespace gm {

void HeroUIManager::Describe(Fields& f) {
    f("skeleton", skeleton);
    f("anim", anim);
    f.Optional("auras", auras);
}

void HeroUIManager::OnShow(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    OnShowRank(hero, record.getRank(), record.getRank_Upped());
}

void HeroUIManager::OnShowRank(int hero, ERank rank, int rankUps) {
    skeleton->Play(anim.at(static_cast<int>(rank)), true);
    skeleton->SetSkin(ConfigDataManager::Hero(hero).skin_name.at(rankUps));
    // Goes through every aura so that the one from an earlier call is switched off.
    for (int grade = 0; grade < std::ssize(auras); ++grade) auras[grade]->SetActive(grade == static_cast<int>(rank));
}

void HeroUIManager::OnShowNextRank(int hero) {
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    // The cap keeps the skin index from passing the last rank-up: with a maximum of 3, 2 becomes 3
    // and 3 stays 3.
    OnShowRank(hero, record.getRankNext(), std::min(record.getRank_Upped() + 1, record.getMaxRank_Upped()));
}

GM_COMPONENT(HeroUIManager);

}  // namespace gm

/*
 * Fills one roster card from the hero's record, the price tables and the player's fragments, and
 * plays its grow and shrink clips. OnShow redraws the whole card and can be called again at any
 * time, while the selected state is kept apart from it and changes only through ShowSelected.
 */
#include "campaign/heroes/ShopItem.h"

#include "core/match/MatchState.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace gm {

void ShopItem::Describe(Fields& f) {
    f("img_fighter", img_fighter);
    f("imgBackground", imgBackground);
    f("imgRank", imgRank);
    f("txtHeroName", txtHeroName);
    f("objLock", objLock);
    f("obj_progress", obj_progress);
    f("objArrowUpgrade", objArrowUpgrade);
    f("anim", anim);
    f("lockedTint", lockedTint);
    fragments_.Describe(f);
    f.Handler("Jump", this, &ShopItem::Jump);
}

void ShopItem::OnShow(int hero) {
    fighterIndex = hero;
    const HeroDataRecord& record = ConfigDataManager::Hero(hero);
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::Prices();
    const bool unlocked = record.getUnlocked();
    const int have = DataManager::GetFragment(hero);
    // The bar has one target at a time: a locked hero counts towards its unlock, an unlocked one
    // towards its next level. With 30 fragments against a need of 40, the arrow below stays
    // hidden.
    const int need = (unlocked ? prices.GetCostUpgrade(hero).GetFragment() : prices.GetFragmentUnlock(hero)).value;
    fragments_.Show(have, need);
    // With a maximum of 10 for the current rank, the progress shows at level 8 (9 < 10) and is
    // hidden at level 9.
    obj_progress->SetActive(record.getLevel() + 1 < record.getMaxLevel_RankCurrent());
    objArrowUpgrade->SetActive(have >= need);
    objLock->SetActive(!unlocked);

    const MatchState& match = MatchState::Current();
    const int grade = static_cast<int>(record.getRank());
    imgBackground->SetPicture((unlocked ? match.spritesBG1 : match.spritesBG1_Locked).at(grade));
    imgRank->SetPicture(match.spriteRanks.at(grade));
    img_fighter->SetPicture(record.getSprite());
    img_fighter->SetColor(unlocked ? Color{} : lockedTint);
    txtHeroName->SetText(record.name);
}

void ShopItem::Jump(int hero) { node->GetInParent<SnapList>()->ScrollTo(hero); }

// The screen may have left while the card was still growing or shrinking.
void ShopItem::Enabled() { anim->SkipTo(selected_ ? "Selected" : "Unselected"); }

void ShopItem::ShowSelected(bool selected) {
    // The exchange stores the new state and yields the old one, so a clip starts only on a real
    // change. The roster calls this for every card on each refresh, which would otherwise restart
    // the clips.
    if (selected != std::exchange(selected_, selected)) anim->Play(selected ? "Selected" : "Unselected");
}

GM_COMPONENT(ShopItem);

}  // namespace gm

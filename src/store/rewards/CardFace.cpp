/*
 * Draws a reward card from its data: the kind and rank pick the colour and the clip, and the front
 * shows either a hero with fragment progress or another item's icon. Deal starts the turn without
 * filling the front, so its caller has to call ShowContent when the card turns; Present does both
 * at once.
 */
#include "store/rewards/CardFace.h"

#include "core/match/Selection.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/rewards/Cards.h"

namespace gm {
namespace {

using enum CardData::ItemType;

constexpr int TutorialGrade = static_cast<int>(ERank::C), FirstRareGrade = static_cast<int>(ERank::S);

// For the hero's next level, or to unlock it.
int FragmentsNeeded(int hero) {
    // A locked hero is measured against the unlock price, an unlocked one against the next
    // upgrade, which counts as 1 in the tutorial.
    const ConfigUpgradeHeroRecord& prices = ConfigDataManager::Prices();
    if (!ConfigDataManager::Hero(hero).getUnlocked()) return prices.GetFragmentUnlock(hero).value;
    return TutorialState::isTutorial ? 1 : prices.GetCostUpgrade(hero).GetFragment().value;
}

}  // namespace

void CardFace::Describe(Fields& f) {
    f("skinsRank", skinsRank);
    f("tinted", tinted);
    f("txtName", txtName);
    f("imgIcon", imgIcon);
    f("imgCoin", imgCoin);
    f("objHero", objHero);
    f("objCoin", objCoin);
    f("objProgress", objProgress);
    f("objArrow", objArrow);
    // The bar is a plain member and not a component, so its two widgets are bound here.
    f("imgProgress", progress_.img_progressFragment);
    f("txtPogress", progress_.txt_progress);
    anim = node->Get<Animator>();
}

void CardFace::Deal(const CardData& card) {
    if (card.itemType != HERO) return Play(AnimationName::OPEN_COIN, card);
    // Heroes of grade S and above get the longer clip. In the tutorial SkinOf reports grade C for
    // all heroes.
    Play(SkinOf(card) < FirstRareGrade ? AnimationName::OPEN : AnimationName::OPEN_SL, card);
}

void CardFace::Present(const CardData& card) {
    const bool graded = card.itemType == HERO || card.itemType == STONE;
    Play(graded ? AnimationName::OPEN_SHOW : AnimationName::OPEN_SHOW_COIN, card);
    ShowContent(card);
}

void CardFace::ShowContent(const CardData& card) {
    // Other kinds pass 0, which is never displayed because progress is drawn for heroes alone.
    ShowContent(card, card.itemType == HERO ? DataManager::GetFragment(card.ID) : 0);
}

void CardFace::ShowContent(const CardData& card, int fragments) {
    const bool hero = card.itemType == HERO;
    objHero->SetActive(hero);
    objProgress->SetActive(hero);
    objCoin->SetActive(!hero);
    (hero ? imgIcon : imgCoin)->SetPicture(CardIcon(card));
    txtName->SetText(CardName(card));
    if (hero) ShowProgress(card.ID, fragments);
}

// The item icon's place, whichever kind is shown; the claim dialog uses it as the start for flying
// coins and gems.
Vec2 CardFace::IconPosition() const { return imgCoin->node->WorldPosition(); }

int CardFace::SkinOf(const CardData& card) const {
    if (card.itemType == HERO) return TutorialState::isTutorial ? TutorialGrade : RankGradeOf(card.ID);
    // Stones are shifted by one, so stone 0 takes colour 1. Other kinds take the last colour but
    // one: index 7 of nine.
    return card.itemType == STONE ? card.ID + 1 : static_cast<int>(skinsRank.size()) - 2;
}

void CardFace::Play(AnimationName clip, const CardData& card) {
    SetActive(true);
    // at() throws if the scene data has too few colours for the card.
    for (const Ref<Image> image : tinted) image->SetColor(skinsRank.at(SkinOf(card)));
    anim->Play(NameOf(clip));
}

void CardFace::ShowProgress(int hero, int have) {
    const int needed = FragmentsNeeded(hero);
    progress_.Show(have, needed);
    // Reaching the price exactly is enough: 10 of 10 shows the arrow.
    objArrow->SetActive(have >= needed);
}

GM_COMPONENT(CardFace);

}  // namespace gm

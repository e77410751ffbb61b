/*
 * Deals a card face down and holds its reward until the animation event turns it. The reward is
 * paid at that event, on hiding, or when another card is dealt, whichever comes first.
 */
#include "store/rewards/CardItem.h"

#include "core/player/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "store/rewards/CardFace.h"

namespace gm {

void CardItem::Describe(Fields& f) {
    f("txtAddValue", txtAddValue);
    f("open_card", open_card);
    f.Handler("OnRareCard", this, &CardItem::OnRareCard);
    face_ = node->Get<CardFace>();
}

void CardItem::Created() { face_->anim->OnEvent.Add(this, &CardItem::HandleEvent); }

void CardItem::Disabled() {
    isShow = false;
    reward_.Pay();
}

void CardItem::OnShow(ItemType itemType, int idHero, int addValue) {
    const CardData card(idHero, addValue, itemType);
    OnShow(card, OweCard(card), itemType == ItemType::HERO ? DataManager::GetFragment(idHero) : 0);
}

void CardItem::OnShow(const CardData& card, OwedReward reward, int fragmentsBefore) {
    // The new reward is in place before the old one is paid, so dealing over an unturned card
    // loses nothing.
    std::exchange(reward_, std::move(reward)).Pay();
    card_ = card;
    oldValue = fragmentsBefore;
    isShow = true;
    // Callers must therefore set their action after OnShow, not before.
    OnShowComplete = {};
    face_->Deal(card);
}

void CardItem::HandleEvent(std::string_view name) {
    if (name != open_card) return;
    reward_.Pay();
    // Adds up instead of reading the record: 12 before and 5 on the card show 17.
    face_->ShowContent(card_, oldValue + card_.value);
    txtAddValue->SetText(AmountLabel(card_.value));
    // Cleared before the callback, which may deal the next card.
    isShow = false;
    if (OnShowComplete) OnShowComplete();
}

void CardItem::OnRareCard() { AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK); }

void CardItem::OnShowHeroProfile2() {
    // Granted before Present, which reads the player's current fragments.
    OweCard(card_).Pay();
    // Fragments are not saved by their grant.
    DataManager::I().SaveGameData();
    face_->Present(card_);
    txtAddValue->SetText(AmountLabel(2 * card_.value));
}

GM_COMPONENT(CardItem);

}  // namespace gm

/*
 * Fills a small reward card from either an item type or a currency, turning both into a CardData
 * that picks the picture and the background. Both entry points activate the card first and share
 * ShowPictures, but only the item-type path writes a name. A currency without a matching item type
 * leaves the pictures as they were.
 */
#include "store/rewards/CardItem2.h"

#include <optional>

#include "core/match/MatchState.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/rewards/Cards.h"

namespace gm {
namespace {

using enum CardData::ItemType;

std::optional<CardData::ItemType> KindOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::KRELLE: return COIN;
        case CurrencyType::GEM: return GEM;
        case CurrencyType::FRAGMENT: return HERO;
        case CurrencyType::KEY_EPIC: return EPIC_KEY;
        case CurrencyType::KEY_COMMON: return COMMON_KEY;
        case CurrencyType::STONE: return STONE;
        default: return {};
    }
}

// Backgrounds go by position: heroes by rank grade, stones from entry 2 on, the rest from the end
// of the list. With seven entries, gems and epic keys take entry 6, coins and common keys entry 5.
// An index outside the list throws.
const std::string& BackgroundOf(const CardData& card) {
    const std::vector<std::string>& backgrounds = MatchState::Current().spriteBluprintCardBg;
    if (card.itemType == HERO) return backgrounds.at(RankGradeOf(card.ID));
    if (card.itemType == STONE) return backgrounds.at(card.ID + 2);
    const bool precious = card.itemType == GEM || card.itemType == EPIC_KEY;
    return backgrounds.at(backgrounds.size() - (precious ? 1 : 2));
}

}  // namespace

void CardItem2::Describe(Fields& f) {
    f.Optional("txtName", txtName);
    f("txtValue", txtValue);
    f("imgIcon", imgIcon);
    f("imgIconFrag", imgIconFrag);
    f("imgMoney", imgMoney);
    f("imgBackground", imgBackground);
}

void CardItem2::OnShow(CardData::ItemType itemType, int id, int value) {
    const CardData card(id, value, itemType);
    SetActive(true);
    ShowPictures(card);
    if (txtName) txtName->SetText(CardName(card));
    txtValue->SetText(AmountLabel(value));
}

void CardItem2::OnShowItem(CurrencyType currency, int id, int value) {
    SetActive(true);
    if (const auto kind = KindOf(currency)) ShowPictures({id, value, *kind});
    txtValue->SetText(AmountLabel(value));
}

// Sets all three switches on every call, so a card reused for another kind keeps nothing of the
// last one.
void CardItem2::ShowPictures(const CardData& card) {
    const bool hero = card.itemType == HERO;
    imgIcon->SetEnabled(hero);
    imgIconFrag->SetEnabled(hero);
    imgMoney->SetEnabled(!hero);
    (hero ? imgIcon : imgMoney)->SetPicture(CardIcon(card));
    imgBackground->SetPicture(BackgroundOf(card));
}

GM_COMPONENT(CardItem2);

}  // namespace gm

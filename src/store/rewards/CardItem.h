#pragma once

#include "engine/scene/Component.h"
#include "store/rewards/Cards.h"

namespace gm {

class CardFace;
class Text;

// A card that is dealt face down and grants its reward as it turns, or as it is hidden before that.
class CardItem : public Component {
public:
    using ItemType = CardData::ItemType;

    // Runs once the front shows. Dealing clears it.
    Callback OnShowComplete;
    // Dealt, and not yet turned.
    bool isShow = false;

    void Describe(Fields& f) override;

    void OnShow(ItemType itemType, int idHero, int addValue);
    // For a card whose reward is owed already, and a hero's fragments before the card's own.
    void OnShow(const CardData& card, OwedReward reward, int oldValue);
    // Grants the turned card once more, and shows the doubled amount.
    void OnShowHeroProfile2();

private:
    void Created() override;
    void Disabled() override;
    void HandleEvent(std::string_view name);
    void OnRareCard();

    Ref<CardFace> face_;
    Ref<Text> txtAddValue;
    // The animation event that turns the card.
    std::string open_card = "footstep";
    CardData card_{0, 0};
    // The hero's fragments before this card: its front counts them with the card's.
    int oldValue = 0;
    OwedReward reward_;
};

}  // namespace gm

#pragma once

#include "core/tables/GameEnums.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "shell/screens/Panel.h"

namespace gm {

class Animator;
class Image;
class Text;
class PopupLuckyCard;

// The three face-down cards that a first clear of a boss level deals.
namespace LuckyCard {

// The label of a card's prize: soft currency and gems show their icon, fragments the hero.
class CardItemCurrency : public Component {
public:
    void Describe(Fields& f) override;
    void OnShow(int value, CurrencyType currency, int idHero);

private:
    Ref<Text> txtValue;
    Ref<Image> imgIcon;
};

// One card. The first one opened is free; the others then cost a video each.
class CardItem : public Component {
public:
    enum class STATE { FREE, LOCKED_VIDEO, UNLOCKED };

    Ref<PopupLuckyCard> popupParent;
    int ID = 0;
    STATE state = STATE::FREE;
    int value = 0;
    int IDHero = -1;
    CurrencyType currency = CurrencyType::KRELLE;

    void Describe(Fields& f) override;

    // Either button.
    void OnOpenCard();
    void OpenCard();
    void OnRefreshUI(int newValue, CurrencyType newCurrency, int idHero);
    void OnRefreshUI();
    // Turns it face up: with the redraw at the middle of the turn, when there is a turn to play.
    void TurnUp();

private:
    void Unlock();

    Ref<Image> imgBackground, imgIconCoin;
    std::vector<Picture> spriteBG;
    Picture spriteCoin, spriteGem;
    Ref<Node> btnVideoAds, btnFree, objLock;
    std::vector<Ref<CardItemCurrency>> typeReward;
    Ref<Animator> anim;
};

}  // namespace LuckyCard

// The panel of three cards, shown before the win popup, which waits for this node to go inactive.
class PopupLuckyCard : public Panel {
public:
    // Raised by a card each time it has been opened.
    Notice<> OnOpenCard;

    void Describe(Fields& f) override;

    void OnShow();
    void OnOpenCardEvent();
    void OpenChest();
    void OnClose();

private:
    void Enabled() override;
    void Disabled() override;
    Routine Close();

    std::vector<Ref<LuckyCard::CardItem>> cardItems;
    Ref<Text> txtNote;
    Ref<Node> btnClose;
    Ref<Animator> skeletonGraphic;
    std::string animStart, animOpen, animEnd;
    bool closing_ = false;
};

}  // namespace gm

/*
 * Runs a popup of face-down cards that hide gems, coins and hero fragments in random order. The
 * first card is free: opening it raises the popup's OnOpenCard event, and OnOpenCardEvent turns
 * the cards still FREE into LOCKED_VIDEO ones. A card's state decides its buttons and face in
 * OnRefreshUI, and UNLOCKED is where it ends until the popup deals again. Closing turns up the
 * remaining cards, waits a moment and hides the popup.
 */
#include "store/cards/LuckyCard.h"

#include "core/match/MatchState.h"
#include "core/match/Selection.h"
#include "core/player/PaidAction.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/services/AdsManager.h"
#include "store/rewards/BookedPrize.h"
#include "store/rewards/Cards.h"
#include "store/wheels/Claim.h"

namespace gm {
namespace LuckyCard {
namespace {

constexpr std::string_view Location = "LuckyCard";

// Positions in typeReward and spriteBG, so both lists must keep this order.
enum Label { MoneyLabel, HeroLabel };
enum Face { FaceDown, FaceUp };

}  // namespace

void CardItemCurrency::Describe(Fields& f) {
    f("txtValue", txtValue);
    f.Optional("imgIcon", imgIcon);
}

void CardItemCurrency::OnShow(int value, CurrencyType currency, int idHero) {
    node->SetActive(true);
    txtValue->SetText(AmountLabel(value));
    // Only fragments need a picture here, that of their hero; CardItem sets the coin or gem icon
    // itself.
    if (currency == CurrencyType::FRAGMENT && imgIcon)
        imgIcon->SetPicture(ConfigDataManager::Hero(idHero).getSprite2(true));
}

void CardItem::Describe(Fields& f) {
    f("imgBackground", imgBackground);
    f("spriteBG", spriteBG);
    f("btnVideoAds", btnVideoAds);
    f("btnFree", btnFree);
    f("typeReward", typeReward);
    f("objLock", objLock);
    f("imgIconCoin", imgIconCoin);
    f("spriteCoin", spriteCoin);
    f("spriteGem", spriteGem);
    f.Optional("anim", anim);
    f.Handler("OnOpenCard", this, &CardItem::OnOpenCard);
    // OnRefreshUI is overloaded, and the cast picks the form without arguments.
    f.Handler("OnRefreshUI", this, static_cast<void (CardItem::*)()>(&CardItem::OnRefreshUI));
}

void CardItem::OnOpenCard() {
    if (state == STATE::FREE) return OpenCard();
    if (state != STATE::LOCKED_VIDEO) return;
    AdsManager::I().ShowRewardBasedVideo("Lucky_Card", WhileAlive(this, [this](bool watched) {
                                             // The state is tested again because it can change
                                             // during the video: Close marks the card UNLOCKED to
                                             // reveal it, and a revealed card must not pay out.
                                             if (watched && state == STATE::LOCKED_VIDEO) OpenCard();
                                         }));
}

// The prize is booked as the card is opened, perhaps for a video, and its dialog only shows it.
void CardItem::OpenCard() {
    const PaidAction paid;
    if (currency == CurrencyType::FRAGMENT) {
        BookedPrize prize({IDHero, value}, CardsLocation);
        PopupShowCardHeroParams params(IDHero, value);
        params.booked = true;
        BaseDialog* dialog = nullptr;
        // Present learns only whether a dialog came up, while the pointer is kept for the onClose
        // hook below. If none came up, nothing would ever close, so the card unlocks at once.
        prize.Present(
            [&] { return (dialog = DialogManager::Show(DialogIndex::PopupShowCardHero, params)) != nullptr; });
        // It counts as opened only once its hero card has been seen.
        if (!dialog) return Unlock();
        dialog->onClose.AddOnce(this, [this] { Unlock(); });
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD_FREE);
    // Fragments have returned above, so whatever is not GEM is paid as coins.
    const CardData::ItemType kind = currency == CurrencyType::GEM ? CardData::ItemType::GEM : CardData::ItemType::COIN;
    BookedPrize prize({0, value, kind}, Location);
    prize.Present([&] { return ShowClaim(prize.Card(), std::string(Location), false, true); });
    Unlock();
}

void CardItem::Unlock() {
    // The hero dialog may close after PopupLuckyCard::Close has already turned the card up; the
    // event must not be raised for it again.
    if (state == STATE::UNLOCKED) return;
    // Set before the event is raised, because OnOpenCardEvent would take a card still marked FREE
    // and lock it behind a video.
    state = STATE::UNLOCKED;
    TurnUp();
    if (popupParent) popupParent->OnOpenCard();
}

void CardItem::TurnUp() {
    btnFree->SetActive(false);
    btnVideoAds->SetActive(false);
    // A live animator gets the turn, and this returns without redrawing the face; OnRefreshUI can
    // be reached by name as a handler. Without one the card is redrawn at once.
    if (anim && IsLive()) return anim->Play("Turn");
    OnRefreshUI();
}

void CardItem::OnRefreshUI(int newValue, CurrencyType newCurrency, int idHero) {
    value = newValue;
    currency = newCurrency;
    IDHero = idHero;
    OnRefreshUI();
}

void CardItem::OnRefreshUI() {
    btnFree->SetActive(state == STATE::FREE);
    btnVideoAds->SetActive(state == STATE::LOCKED_VIDEO);
    objLock->SetActive(state == STATE::UNLOCKED);
    imgBackground->SetPicture(spriteBG.at(state == STATE::UNLOCKED ? FaceUp : FaceDown));
    imgIconCoin->SetPicture(currency == CurrencyType::GEM ? spriteGem : spriteCoin);
    const bool money = currency == CurrencyType::GEM || currency == CurrencyType::KRELLE;
    const Label shown = money ? MoneyLabel : HeroLabel;
    // The other label is hidden here, as OnShow switches on only its own; a card dealt gems after
    // fragments would otherwise show both.
    typeReward.at(money ? HeroLabel : MoneyLabel)->node->SetActive(false);
    typeReward.at(shown)->OnShow(value, currency, IDHero);
}

}  // namespace LuckyCard

namespace {

using LuckyCard::CardItem;

constexpr float RevealSeconds = 1.5f, DoneSeconds = 0.1f;

struct Prizes {
    int krell, gems, fragments;
};

// The chapter's last boss pays more than the fifth and tenth.
Prizes PrizesFor(bool finalBoss) { return finalBoss ? Prizes{2000, 50, 10} : Prizes{1000, 30, 5}; }

}  // namespace

void PopupLuckyCard::Describe(Fields& f) {
    f("cardItems", cardItems);
    f("txtNote", txtNote);
    f("btnClose", btnClose);
    f("skeletonGraphic", skeletonGraphic);
    f("animStart", animStart);
    f("animOpen", animOpen);
    f("animEnd", animEnd);
    f.Handler("OnClose", this, &PopupLuckyCard::OnClose);
    f.Handler("OpenChest", this, &PopupLuckyCard::OpenChest);
}

void PopupLuckyCard::Enabled() {
    // Closing only deactivates the popup, so it can be enabled again and must start with this
    // cleared.
    closing_ = false;
    btnClose->SetActive(true);
    OnShow();
    OnOpenCard.Add(this, &PopupLuckyCard::OnOpenCardEvent);
}

void PopupLuckyCard::Disabled() { OnOpenCard.Remove(this); }

void PopupLuckyCard::OnShow() {
    const Prizes prizes = PrizesFor(MatchState::Current().isFinalBoss(CampaignSelection::LevelSelected));
    const int hero = MatchState::RandomHero();
    std::vector<CurrencyType> kinds{CurrencyType::GEM, CurrencyType::KRELLE, CurrencyType::FRAGMENT};
    for (int index = 0; index < std::ssize(cardItems); ++index) {
        CardItem& card = *cardItems[index];
        card.ID = index;
        card.popupParent = this;
        card.state = CardItem::STATE::FREE;
        if (kinds.empty()) continue;
        // Each kind drawn leaves the list, so no two cards share one: the first card picks from
        // three, the second from two, the third takes the last. Range has to exclude its upper
        // bound, or drawn could be the end of the list.
        const auto drawn = kinds.begin() + Random::Range(0, std::ssize(kinds));
        const CurrencyType kind = *drawn;
        kinds.erase(drawn);
        if (kind == CurrencyType::FRAGMENT) {
            card.OnRefreshUI(prizes.fragments, kind, hero);
        } else {
            // No hero belongs to a money card, and its label never looks at the -1.
            card.OnRefreshUI(kind == CurrencyType::GEM ? prizes.gems : prizes.krell, kind, -1);
        }
    }
}

void PopupLuckyCard::OnOpenCardEvent() {
    bool allOpen = true;
    for (const Ref<CardItem> card : cardItems) {
        if (card->state == CardItem::STATE::FREE) {
            card->state = CardItem::STATE::LOCKED_VIDEO;
            card->OnRefreshUI();
        }
        // With three cards and one opened, the other two have just been locked and this turns
        // false. It stays true only once the last card is open.
        allOpen = allOpen && card->state == CardItem::STATE::UNLOCKED;
    }
    if (allOpen) txtNote->SetText("I'm Done");
}

void PopupLuckyCard::OnClose() {
    // A second call during the wait in Close would otherwise start the routine twice.
    if (closing_) return;
    closing_ = true;
    Start(Close());
}

// The cards not taken turn up to show what they held, and grant nothing.
Routine PopupLuckyCard::Close() {
    bool revealed = false;
    for (const Ref<CardItem> card : cardItems) {
        if (card->state == CardItem::STATE::UNLOCKED) continue;
        // Set directly and not through Unlock, so no OnOpenCard event is raised and no prize is
        // booked.
        card->state = CardItem::STATE::UNLOCKED;
        card->TurnUp();
        revealed = true;
    }
    btnClose->SetActive(false);
    // Revealed cards stay in view for 1.5 seconds; if all were open already, 0.1 is enough.
    co_await Seconds{revealed ? RevealSeconds : DoneSeconds};
    node->SetActive(false);
}

void PopupLuckyCard::OpenChest() {
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CHEST);
    skeletonGraphic->Play(animOpen);
}

GM_COMPONENT(PopupLuckyCard);

namespace {
// Registered by hand, since the two card types go by names that differ from their class names.
[[maybe_unused]] const bool registeredCardItem =
    RegisterComponentType("LuckyCardItem", [] { return std::unique_ptr<Component>(new CardItem); });
[[maybe_unused]] const bool registeredCardItemCurrency =
    RegisterComponentType("LuckyCardLabel", [] { return std::unique_ptr<Component>(new LuckyCard::CardItemCurrency); });
}  // namespace

}  // namespace gm

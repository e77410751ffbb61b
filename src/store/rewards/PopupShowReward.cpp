/*
 * Deals a list of cards one at a time through a single large card, then lays them out together as
 * small ones. Setup books and lists the cards, WalkIn shows the first, and OnNextCard advances
 * until the list runs out, where a video may add one more. The list and the current index carry
 * the state between these steps. PayAll empties the list on WalkOut or at the next Setup.
 */
#include <map>
#include <ranges>

#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/services/AdsManager.h"
#include "store/rewards/BookedPrize.h"
#include "store/rewards/CardItem.h"
#include "store/rewards/CardItem2.h"

namespace gm {
namespace {

constexpr float TapHintSeconds = 5, DeclineSeconds = 2;
constexpr std::string_view Location = CardsLocation;

// Shows a chest card by card, offers one more for a video, and then shows them all. The cards are stored as it
// opens, in the same breath as whatever paid for them, unless their payer booked them already; the top bar counts
// their coins and gems as they turn, or when it closes.
class PopupShowReward : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("cardItem", cardItem);
        f("cardsItem2", cardsItem2);
        f("btnNextCard", btnNextCard);
        f("btnVideoAds", btnVideoAds);
        f("btnNoThanks", btnNoThanks);
        f("objAllReward", objAllReward);
        f("objItemsRemaining", objItemsRemaining);
        f("txtItemsRemaining", txtItemsRemaining);
        f("txtTapTap", txtTapTap);
        f("imgButtonVideo", imgButtonVideo);
        f("sprite_NotVideo", sprite_NotVideo);
        f("sprite_HasVideo", sprite_HasVideo);
        f.Handler("OnNextCard", this, &PopupShowReward::OnNextCard);
        f.Handler("OnVideo", this, &PopupShowReward::OnVideo);
        f.Handler("OnNoThanks", this, &PopupShowReward::OnNoThanks);
        f.Handler("OnClose", this, &PopupShowReward::OnClose);
    }

    void Setup(const DialogParams* dialogParams) override {
        // Settles whatever an earlier opening left in the list before new cards join it, even if
        // the params are then refused.
        PayAll();
        const auto* params = dynamic_cast<const RewardParams*>(dialogParams);
        if (!params || params->listData.empty()) return SetActive(false);
        BaseDialog::Setup(dialogParams);
        for (const CardData& card : params->listData) Append(card, params->booked);
        // Has to follow the whole loop, because it works back from the totals that include every
        // card.
        CountFragmentsBefore();
        DataManager::I().SaveGameData();
        isShowVideoAds = false;
        objAllReward->SetActive(false);
        objItemsRemaining->SetActive(true);
        WithdrawOffer();
    }

    void WalkIn() override {
        if (!IsFirstWalkIn()) return;
        // Stops what an earlier opening may have left running, such as a tap hint or the wait for
        // a video.
        StopAllRoutines();
        OnShowCard(0);
        Start(ShowWhenVideoIsReady());
    }

    void WalkOut() override { PayAll(); }

    void OnNextCard() {
        if (cardItem->isShow) return;
        // With three cards, a tap on index 2 finds 3 >= 3 and opens the summary.
        if (numberCardCurrent + 1 >= listCardData.size()) return OpenAllReward();
        AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
        OnShowCard(numberCardCurrent + 1);
        // Goes on only when the last card has just been dealt and the offer is unanswered. The
        // next button then gives way to the offer, which starts once the card has turned. A chest
        // of one card never gets here, as WalkIn deals that card itself and the next tap opens the
        // summary.
        if (numberCardCurrent + 1 < listCardData.size() || isShowVideoAds) return;
        btnNextCard->SetActive(false);
        cardItem->OnShowComplete = [this] { offer_ = Start(OfferExtraCard()); };
    }

    void OnVideo() {
        AdsManager::I().ShowRewardBasedVideo("PopupShowReward",
                                             WhileAlive(this, [this](bool watched) { OnVideoEnded(watched); }));
    }

    void OnNoThanks() {
        // Marks the offer as answered and clears it away before moving on. The last card is
        // already showing, so OnNextCard then goes to the summary.
        isShowVideoAds = true;
        WithdrawOffer();
        OnNextCard();
    }

    void OnClose() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        Close();
    }

private:
    // One entry of the deal: what to show, what is still to be paid when it turns, and the count
    // to start from.
    struct Card {
        CardData data;
        OwedReward reward;
        // The hero's fragments before this card, had the cards been handed over one by one.
        int oldValue = 0;
    };

    void Append(const CardData& card, bool booked = false) {
        if (!booked) BookCard(card, Location);
        listCardData.push_back({card, ShowBookedCard(card)});
    }

    // Every card is stored already, so each hero card's count leaves out its own and those after it.
    void CountFragmentsBefore() {
        std::map<int, int> held;
        for (Card& card : listCardData | std::views::reverse) {
            if (card.data.itemType != CardData::ItemType::HERO) continue;
            // The first card found for a hero takes the stored total, and later ones carry on from
            // the running count, since try_emplace keeps an existing entry. With 50 stored and
            // cards of 10 and then 20, the second card gets 30 and the first 20.
            int& fragments = held.try_emplace(card.data.ID, DataManager::GetFragment(card.data.ID)).first->second;
            card.oldValue = fragments -= card.data.value;
        }
    }

    void PayAll() {
        // The list is emptied before anything is paid, so a second call, even one made during a
        // payment, finds no cards.
        for (const Card& card : std::exchange(listCardData, {})) card.reward.Pay();
    }

    void OnShowCard(size_t number) {
        numberCardCurrent = number;
        cardItem->OnShow(listCardData[number].data, listCardData[number].reward, listCardData[number].oldValue);
        // Counts the cards still to come, without the one being shown: the first of five shows 4.
        txtItemsRemaining->SetNumber(static_cast<int>(listCardData.size() - number - 1));
        Start(ShowTapHint());
    }

    // Every deal starts its own and leaves the earlier ones running, so a hint may come back sooner after a quick tap.
    Routine ShowTapHint() {
        txtTapTap->SetActive(false);
        co_await Seconds{TapHintSeconds};
        txtTapTap->SetActive(true);
    }

    Routine ShowWhenVideoIsReady() {
        // Keeps the plain picture until a video is ready, asking once per frame. The routine then
        // ends, so the picture does not change back.
        imgButtonVideo->SetPicture(sprite_NotVideo);
        while (!AdsManager::I().IsVideoReady()) co_await NextFrame{};
        imgButtonVideo->SetPicture(sprite_HasVideo);
    }

    // The video button comes up alone, and the button to decline follows after DeclineSeconds.
    Routine OfferExtraCard() {
        btnVideoAds->SetActive(true);
        co_await Seconds{DeclineSeconds};
        btnNoThanks->SetActive(true);
    }

    void WithdrawOffer() {
        // Without this, a routine still waiting would bring up the decline button after the offer
        // is gone.
        offer_.Stop();
        btnVideoAds->SetActive(false);
        btnNoThanks->SetActive(false);
        btnNextCard->SetActive(true);
    }

    void OnVideoEnded(bool watched) {
        // Shows the decline button at once, without the rest of the wait, but only while the offer
        // itself is still up.
        if (!watched) return btnNoThanks->SetActive(btnVideoAds->IsActive());
        // Once the dialog is no longer shown there is no deal to join, so the prize is released
        // directly instead of being listed.
        if (!isShow) return BookedPrize(CardData(), Location).Release();
        Append(CardData());
        // The earlier counts were taken before the extra card was stored, so they are worked out
        // again from the new totals.
        CountFragmentsBefore();
        DataManager::I().SaveGameData();
        // Set before OnNextCard, which would otherwise follow the extra card with another offer.
        isShowVideoAds = true;
        WithdrawOffer();
        OnNextCard();
    }

    void OpenAllReward() {
        // A tap hint still waiting would otherwise light up again over the summary.
        StopAllRoutines();
        for (const Ref<Node> part : {objItemsRemaining, btnNextCard}) part->SetActive(false);
        txtTapTap->SetActive(false);
        cardItem->SetActive(false);
        for (size_t i = 0; i < cardsItem2.size(); ++i) {
            // Each slot is hidden first, and OnShow brings back those that have a card: three
            // cards leave the fourth slot and later ones hidden.
            cardsItem2[i]->SetActive(false);
            if (i >= listCardData.size()) continue;
            const CardData& card = listCardData[i].data;
            cardsItem2[i]->OnShow(card.itemType, card.ID, card.value);
        }
        objAllReward->SetActive(true);
    }

    Ref<CardItem> cardItem;
    std::vector<Ref<CardItem2>> cardsItem2;
    Ref<Node> btnNextCard, btnVideoAds, btnNoThanks, objAllReward, objItemsRemaining;
    Ref<Text> txtItemsRemaining, txtTapTap;
    Ref<Image> imgButtonVideo;
    Picture sprite_NotVideo, sprite_HasVideo;
    std::vector<Card> listCardData;
    size_t numberCardCurrent = 0;
    // The offer of an extra card has been answered.
    bool isShowVideoAds = false;
    // Kept apart so that WithdrawOffer can stop the offer alone, leaving the tap hint and the wait
    // for a video running.
    Job offer_;
};

GM_COMPONENT(PopupShowReward);

}  // namespace
}  // namespace gm

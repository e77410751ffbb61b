/*
 * Shows one claimed reward and can multiply it for a watched video. Setup turns the claim
 * parameters into a card and decides on the offer, the first walk-in grants the basic amount, and
 * a finished video grants the difference up to the multiplied total. Both grants go through Grant,
 * which separates rewards already booked from those still to be stored.
 */
#include <fmt/core.h>

#include <optional>

#include "core/player/DataManager.h"
#include "core/player/StoredInt.h"
#include "engine/base/EnumNames.h"
#include "engine/base/PerRun.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/ClaimParams.h"
#include "shell/services/AdsManager.h"
#include "store/rewards/CardFace.h"
#include "store/rewards/Cards.h"

namespace gm {
namespace {

using enum CardData::ItemType;

constexpr int VideosPerDay = 7, OffersBeforeTriple = 5;
constexpr float ExitSeconds = 2;
// Counts upwards: it holds the videos watched, and the offer ends when it reaches VideosPerDay.
const StoredInt VideosToday{"remaining.x2"};

// Maps the type of the claim to a card. A null claim fails each cast and falls through to the
// empty result, as does a type not listed here. Coins, gems and keys have no id of their own and
// use 0.
std::optional<CardData> CardOf(const ClaimParams* claim) {
    if (const auto* coins = dynamic_cast<const BuyKrellDialogParams*>(claim)) return CardData(0, coins->krell, COIN);
    if (const auto* gems = dynamic_cast<const GemDialogParams*>(claim)) return CardData(0, gems->value, GEM);
    if (const auto* keys = dynamic_cast<const EpicKeyDialogParams*>(claim)) return CardData(0, keys->value, EPIC_KEY);
    if (const auto* keys = dynamic_cast<const CommonKeyDialogParams*>(claim))
        return CardData(0, keys->value, COMMON_KEY);
    if (const auto* stones = dynamic_cast<const StoneDialogParams*>(claim))
        return CardData(stones->id, stones->value, STONE);
    if (const auto* hero = dynamic_cast<const HeroFragmentDialogParams*>(claim)) return CardData(hero->id, hero->value);
    return {};
}

// Hands over a single reward as it opens, and may offer a video that multiplies it.
class BuyKrellDialog : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("card", card);
        f("txtValue", txtValue);
        f("txtX2", txtX2);
        f("txtRemaining", txtRemaining);
        f("objRemaining", objRemaining);
        f("btnExit", btnExit);
        f("btnVideo", btnVideo);
        f("btnClaim", btnClaim);
        f.Handler("OnOK", this, &BuyKrellDialog::OnOK);
        f.Handler("OnClaim", this, &BuyKrellDialog::OnOK);
        f.Handler("OnX2Rward", this, &BuyKrellDialog::OnX2Rward);
    }

    void Setup(const DialogParams* dialogParams) override {
        BaseDialog::Setup(dialogParams);
        // Stops a wait left from an earlier setup, which would otherwise bring the exit button in
        // too soon.
        StopAllRoutines();
        Start(IEStart());
        const auto* claim = dynamic_cast<const ClaimParams*>(dialogParams);
        reward_ = CardOf(claim);
        // A card can only come from a non-null claim, so testing reward_ also guards the reads of
        // claim here and below.
        if (reward_) location = claim->location;
        booked_ = reward_ && claim->booked;
        const bool offered = reward_ && claim->isX2 && VideosToday.Get() < VideosPerDay;
        // Counted before WalkIn writes the multiplier, so the present opening is included in it.
        if (offered) ++*BuyKrellDialogCounter;
        objRemaining->SetActive(offered);
        ShowOffer(offered);
        card->SetActive(reward_.has_value());
    }

    void WalkIn() override {
        // Walking in again, say after another dialog has covered this one, must not grant the
        // reward a second time.
        if (!IsFirstWalkIn() || !reward_) return;
        txtX2->SetText(fmt::format("X{}", Multiplier()));
        Grant(reward_->value, reward_->value, booked_);
    }

    void OnOK() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        Close();
    }

    void OnX2Rward() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // reward_ is read unchecked: the video button is shown only with an offer, and an offer
        // needs a reward.
        AdsManager::I().ShowRewardBasedVideo(fmt::format("X2_{}", NameOf(reward_->itemType)),
                                             WhileAlive(this, [this](bool watched) { OnVideoEnded(watched); }));
    }

private:
    // Openings that have offered the video since the last one was watched.
    static inline PerRun<int> BuyKrellDialogCounter{0};

    // The first five offers since the last watched video give 2; from the sixth on, as 6 > 5, it
    // is 3.
    static int Multiplier() { return *BuyKrellDialogCounter > OffersBeforeTriple ? 3 : 2; }

    Routine IEStart() {
        // Hidden for two seconds. With no video on offer, the claim button closes the dialog in
        // the meantime.
        btnExit->SetActive(false);
        co_await Seconds{ExitSeconds};
        btnExit->SetActive(true);
    }

    void ShowOffer(bool offered) {
        // The two buttons exclude each other, so a watched video swaps its button for the claim
        // button and cannot be used twice.
        btnVideo->SetActive(offered);
        btnClaim->SetActive(!offered);
        txtRemaining->SetText(fmt::format("{}/{}", VideosToday.Get(), VideosPerDay));
    }

    void OnVideoEnded(bool watched) {
        // An unfinished video leaves the offer open and makes sure that the player can leave.
        if (!watched) return btnExit->SetActive(true);
        // Added before ShowOffer, so that the label counts this video: 2/7 becomes 3/7.
        VideosToday.Add(1);
        ShowOffer(false);
        // The basic amount was granted at walk-in, so only the rest is added: for 50 at 3 times,
        // 100 is granted and 150 shown. It was never booked, hence false. The counter is reset
        // last because Multiplier reads it.
        Grant((Multiplier() - 1) * reward_->value, Multiplier() * reward_->value, false);
        *BuyKrellDialogCounter = 0;
    }

    // Coins and gems are stored at once and counted by the top bar as their icons reach it; the rest is stored at once.
    // The card then shows the total.
    void Grant(int amount, int total, bool booked) {
        // amount is what this call hands over, total what the card shows; they differ after a
        // video. For a booked reward, coins and gems take the display-only calls, and other kinds
        // skip the grant altogether.
        DialogManager& dialogs = DialogManager::I();
        if (reward_->itemType == COIN) {
            if (booked) {
                dialogs.ShowBookedCoin(amount, card->IconPosition(), dialogs.vtTargetCoin);
            } else {
                dialogs.OnClaimCoin(amount, location, card->IconPosition(), dialogs.vtTargetCoin);
            }
        } else if (reward_->itemType == GEM) {
            if (booked) {
                dialogs.ShowBookedDiamond(amount, card->IconPosition(), dialogs.vtTargetDiamond);
            } else {
                dialogs.OnClaimDiamond(amount, location, card->IconPosition(), dialogs.vtTargetDiamond);
            }
        } else if (!booked) {
            // Built from the id and kind of the reward with this call's amount, since reward_
            // itself keeps the basic amount for the multiplication.
            GrantCard({reward_->ID, amount, reward_->itemType}, location);
            // Fragments are not saved by their grant.
            DataManager::I().SaveGameData();
        }
        card->Present(*reward_);
        txtValue->SetText(AmountLabel(total));
    }

    Ref<CardFace> card;
    Ref<Text> txtValue, txtX2, txtRemaining;
    Ref<Node> objRemaining, btnExit, btnVideo, btnClaim;
    std::optional<CardData> reward_;
    std::string location;
    bool booked_ = false;
};

GM_COMPONENT(BuyKrellDialog);

}  // namespace
}  // namespace gm

/*
 * Takes one hero card from storing its fragments to closing the dialog. Setup keeps a copy of the
 * params, the first WalkIn stores and shows the card, and the card's completion callback starts
 * ItemComplete, which allows closing and may offer the video. These steps share isReadyClose,
 * which OnBack obeys.
 */
#include <optional>

#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/services/AdsManager.h"
#include "store/rewards/BookedPrize.h"
#include "store/rewards/CardItem.h"

namespace gm {
namespace {

constexpr float TapHintSeconds = 1;

// Turns one card of hero fragments, and may offer a video that doubles it.
class PopupShowCardHero : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("cardItem", cardItem);
        f("btnVideoX2", btnVideoX2);
        f("objTaptap", objTaptap);
        f.Handler("OnX2", this, &PopupShowCardHero::OnX2);
        f.Handler("OnBack", this, &PopupShowCardHero::OnBack);
    }

    // Without a card there would be nothing to turn, and so no way out.
    void Setup(const DialogParams* dialogParams) override {
        const auto* params = dynamic_cast<const PopupShowCardHeroParams*>(dialogParams);
        if (!params) return Close();
        BaseDialog::Setup(dialogParams);
        _params = *params;
    }

    void WalkIn() override {
        // A repeated walk-in must not run OnShowCard again, since that would release another prize
        // for a card not booked beforehand.
        if (!IsFirstWalkIn()) return;
        isReadyClose = false;
        isSkipDevice = true;
        objTaptap->SetActive(false);
        btnVideoX2->SetActive(false);
        OnShowCard();
    }

    void OnX2() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        btnVideoX2->SetInteractable(false);
        // Closing stays blocked until OnVideoEnded, and the disabled button keeps a second tap
        // from asking for another video.
        isReadyClose = false;
        objTaptap->SetActive(false);
        AdsManager::I().ShowRewardBasedVideo("PopupShowCardHero",
                                             WhileAlive(this, [this](bool watched) { OnVideoEnded(watched); }));
    }

    void OnBack() {
        if (!isReadyClose) return;
        Close();
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    }

private:
    void OnShowCard() {
        AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
        // What was paid for is stored before the card turns.
        const CardData card(_params->ID, _params->value);
        if (!_params->booked) BookedPrize(card, CardsLocation).Release();
        // The fragments are stored by now, so the card's own are taken off to get the count before
        // it: 30 stored and a card of 10 give 20. For the same reason the reward passed along is
        // an empty one.
        cardItem->OnShow(card, OwedReward(), DataManager::GetFragment(card.ID) - card.value);
        cardItem->OnShowComplete = [this] { Start(ItemComplete()); };
    }

    Routine ItemComplete() {
        isReadyClose = true;
        isSkipDevice = false;
        btnVideoX2->SetActive(_params->isX2);
        btnVideoX2->SetInteractable(true);
        co_await Seconds{TapHintSeconds};
        // Reads the flag after the wait instead of assuming true: a video started within that
        // second has cleared it, and the hint must stay hidden.
        objTaptap->SetActive(isReadyClose);
    }

    void OnVideoEnded(bool watched) {
        if (watched) cardItem->OnShowHeroProfile2();
        // A watched video leaves the button disabled, so the card doubles once at most; an
        // abandoned one may be tried again.
        btnVideoX2->SetInteractable(!watched);
        isReadyClose = true;
        objTaptap->SetActive(true);
    }

    Ref<CardItem> cardItem;
    Ref<Button> btnVideoX2;
    Ref<Node> objTaptap;
    std::optional<PopupShowCardHeroParams> _params;
    bool isReadyClose = false;
};

GM_COMPONENT(PopupShowCardHero);

}  // namespace
}  // namespace gm

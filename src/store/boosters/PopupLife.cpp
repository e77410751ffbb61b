/*
 * Both offers of this popup end in Refill, which adds the configured number of lives to the user's
 * life system and closes the popup. Price and number come in through Describe, and WalkIn writes
 * them out once, while Update keeps the countdown text current.
 */
#include "core/player/CurrentUser.h"
#include "core/player/PaidAction.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/dialogs/Shortfall.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

// Sells a refill of energy for gems or a video, and counts down to the next free life.
class PopupLife : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("price", price);
        f("lives", lives);
        f("txtDesc", txtDesc);
        f("txtPrice", txtPrice);
        f("txtLives", txtLives);
        f.Handler("OnGem", this, &PopupLife::OnGem);
        f.Handler("OnFree", this, &PopupLife::OnFree);
        f.Handler("OnBack", this, &PopupLife::OnBack);
    }

    void WalkIn() override {
        txtPrice->SetNumber(price);
        txtLives->SetText(fmt::format("+{}", lives));
        // Called at once, so the popup doesn't open with the text of its last showing.
        Update();
    }

    void OnGem() {
        // Spans the payment and the refill, as it lives to the end of the method.
        const PaidAction paid;
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        if (TrySpendGems(price, "PopupLife")) Refill();
    }

    void OnFree() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // The popup can be gone before the video ends; WhileAlive then keeps the callback from
        // touching it.
        AdsManager::I().ShowRewardBasedVideo("", WhileAlive(this, [this](bool watched) {
                                                 if (watched) Refill();
                                             }));
    }

    void OnBack() {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        Close();
    }

private:
    void Update() override {
        // Asked afresh on each update, since energy can fill up while the popup is open and the
        // text must then change from countdown to full.
        const LifeSystemTask& energy = CurrentUser::main()->lifeSystem;
        txtDesc->SetText(energy.IsFull() ? Localization::Get("Other.DogtagFull")
                                         : Localization::Format("Other.DogtagDesc", energy.GetTimer()));
    }

    void Refill() {
        CurrentUser::main()->lifeSystem.AddLife(lives);
        // The lives are added even if the popup was closed during the video; only the closing is
        // skipped.
        if (isShow) Close();
    }

    int price = 0, lives = 0;
    Ref<Text> txtDesc, txtPrice, txtLives;
};

GM_COMPONENT(PopupLife);

}  // namespace
}  // namespace gm

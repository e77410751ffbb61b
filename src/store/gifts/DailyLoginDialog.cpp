/*
 * Pays reward_daily coins as soon as the dialog is set up, then offers a video that pays the same
 * amount once more. The video button is also the record that the second payment is still open:
 * Setup shows it, and the payment hides it. Leaving without a video gives up only the doubling.
 */
#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/BaseDialog.h"
#include "shell/services/AdsManager.h"

namespace gm {
namespace {

constexpr std::string_view Location = "DailyLoginDialog";

// A welcome-back purse of coins, which a video doubles. Nothing in play opens it.
class DailyLoginDialog : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("reward_daily", reward_daily);
        f("txtValue", txtValue);
        f("btnVideo", btnVideo);
        f.Handler("OnVideo", this, &DailyLoginDialog::OnVideo);
        f.Handler("OnExit", this, &DailyLoginDialog::OnExit);
    }

    void Setup(const DialogParams* dialogParams) override {
        BaseDialog::Setup(dialogParams);
        DataManager::I().AddKrell(reward_daily, Location);
        txtValue->SetNumber(reward_daily);
        btnVideo->SetActive(true);
    }

    void OnVideo() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        AdsManager::I().ShowRewardBasedVideo("DailyGift", WhileAlive(this, [this](bool watched) {
                                                 // The button is tested when the video ends, not at
                                                 // the tap, so two answers for a purse of 100 add 100
                                                 // once, not 200.
                                                 if (!watched || !btnVideo->IsActive()) return;
                                                 DataManager::I().AddKrell(reward_daily, Location);
                                                 btnVideo->SetActive(false);
                                                 // Shows the sum of both payments; 2LL makes the
                                                 // product 64 bits wide, so doubling a large purse
                                                 // does not overflow an int.
                                                 txtValue->SetNumber(2LL * reward_daily);
                                             }));
    }

    void OnExit() {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        Close();
    }

private:
    int reward_daily = 0;
    Ref<Text> txtValue;
    Ref<Node> btnVideo;
};

GM_COMPONENT(DailyLoginDialog);

}  // namespace
}  // namespace gm

/*
 * Shows a warning with the player's fragment count against the target, and closes itself before
 * opening either the chest shop or the conversion dialog. Everything it displays comes from its
 * parameters, apart from the chest note, which depends on the player's chest timers and keys at
 * the time of Setup.
 */
#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/HeroParams.h"
#include "shell/dialogs/params/StoreParams.h"
#include "shell/widgets/FragmentBar.h"

namespace gm {
namespace {

// One reason is enough: either chest no longer counting down, or a key of either kind in hand.
// With both timers running and no keys the answer is false.
bool CanOpenAChest() {
    CurrentUser& user = *CurrentUser::main();
    return !user._CommonChestSchedule.IsCounDown() || !user._EpicChestSchedule.IsCounDown() ||
           DataManager::I().commonkey() > 0 || DataManager::I().epickey() > 0;
}

}  // namespace

// Says that fragments are short, and leads to the two places that give more: the chests and the conversion.
class MessageShopViewDialog : public BaseDialog {
public:
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("msg", msg);
        f("objChestNote", objChestNote);
        fragments_.Describe(f);
        f.Handler("OnOpenChest", this, &MessageShopViewDialog::OnOpenChest);
        f.Handler("OnOpenConvert", this, &MessageShopViewDialog::OnOpenConvert);
        f.Handler("OnBack", this, &MessageShopViewDialog::OnBack);
    }

    void Setup(const DialogParams* dialogParams) override {
        const auto* params = dynamic_cast<const MessageShopViewDialogParams*>(dialogParams);
        // Without its own kind of parameters there is nothing to show, so the dialog closes before
        // the base setup runs.
        if (!params) return Close();
        BaseDialog::Setup(dialogParams);
        msg->SetText(params->desc_warning);
        fragments_.Show(params->value_fragment_current, params->value_fragment_target);
        objChestNote->SetActive(CanOpenAChest());
    }

private:
    void OnOpenChest() {
        CloseWith(MenuSoundIndex::CLICK);
        DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams(PopupIapParams::TypePopup::CHEST));
    }

    void OnOpenConvert() {
        CloseWith(MenuSoundIndex::CLICK);
        DialogManager::Show(DialogIndex::PopupConvert);
    }

    void OnBack() { CloseWith(MenuSoundIndex::BACK); }

    // The shared way out: each button differs only in its sound and in what it opens afterwards.
    void CloseWith(MenuSoundIndex sound) {
        AudioManager::I().PlaySound(sound);
        Close();
    }

    Ref<Text> msg;
    Ref<Node> objChestNote;
    FragmentBar fragments_;
};

GM_COMPONENT(MessageShopViewDialog);

}  // namespace gm

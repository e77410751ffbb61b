#include "shell/dialogs/DialogManager.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawScene.h"
#include "engine/render/Picture.h"
#include "engine/ui/UIPooling.h"

namespace gm {

void DialogManager::Describe(Fields& f) {
    f("dialog_Pool", dialog_Pool);
    f("tfLoadingIAP", tfLoadingIAP);
    f("fxClaimCoin", fxClaimCoin);
    f("fxClaimDiamond", fxClaimDiamond);
    f("vtTargetCoin", vtTargetCoin);
    f("vtTargetDiamond", vtTargetDiamond);
}

BaseDialog* DialogManager::_Show(DialogIndex dialogID, const DialogParams* params) {
    return Open(TemplateNameOf(dialogID), dialogID, params);
}

BaseDialog* DialogManager::Open(std::string_view templateName, DialogIndex dialogID, const DialogParams* params) {
    Node* spawned = dialog_Pool->Spawn(templateName);
    BaseDialog* dialog = spawned ? spawned->Get<BaseDialog>() : nullptr;
    if (!dialog) {
        // By its index where it has one, so that a dialog of another name, or a number that is no index, shows as such.
        Log::Error("View prefab not found {}", dialogID == DialogIndex::None ? templateName : NameOf(dialogID));
        return nullptr;
    }
    dialog->dialogID = dialogID;
    dialog->isShow = dialog->opening_ = true;
    // It is on top during Setup already, so that a dialog which closes there closes itself and not the one beneath.
    Raise(*dialog);
    dialog->Setup(params);
    if (dialog->isShow) {
        Raise(*dialog);
        Foresee(*dialog->node);
        dialog->WalkIn();
    }
    dialog->opening_ = false;
    return dialog->isShow ? dialog : nullptr;
}

void DialogManager::Raise(BaseDialog& dialog) {
    std::erase(dialogStack, &dialog);
    dialogStack.emplace_back(&dialog);
    currentDialog = &dialog;
    dialog.node->SetAsLastSibling();
}

void DialogManager::HideAndRun(BaseDialog* dialog, const Callback& callback) {
    if (isShowLoadingIAP || !dialog) return;
    if (const BaseDialog* current = CurrentDialog(); dialog != current) {
        Log::Error("[DialogManager] Hide wrong dialog!!!");
        Log::Error("Current dialog: {}", NameOf(current ? current->dialogID : DialogIndex::None));
        Log::Error("Hide dialog: {}", NameOf(dialog->dialogID));
        return;
    }
    if (dialog->isShow) I().Dismiss(*dialog);
    if (callback) callback();
}

void DialogManager::Dismiss(BaseDialog& dialog) {
    const bool coveredAnother = currentDialog == &dialog && !dialog.opening_;
    dialog.isShow = false;
    std::erase(dialogStack, &dialog);
    const Ref<BaseDialog> beneath = dialogStack.empty() ? nullptr : dialogStack.back();
    if (beneath) currentDialog = beneath;
    dialog.WalkOut();
    UIPooling::Despawn(*dialog.node);
    Pictures::UnloadUnused();
    dialog.onClose();
    // A handler may have opened another dialog meanwhile, or closed this one too.
    const bool uncovered = coveredAnother && beneath && beneath == currentDialog && beneath->isShow;
    if (uncovered && !beneath->opening_ && !World::IsQuitting()) beneath->WalkIn();
}

void DialogManager::OnShowLoadingIAP() {
    isShowLoadingIAP = true;
    tfLoadingIAP->SetActive(true);
    tfLoadingIAP->SetAsLastSibling();
}

void DialogManager::OnHideLoadingIAP() {
    isShowLoadingIAP = false;
    tfLoadingIAP->SetActive(false);
}

GM_COMPONENT(DialogManager);

}  // namespace gm

/*
 * Small dialogs that show a message or a question and run the opener's answer. Setup copies the
 * texts and callbacks out of the parameters, which are gone by the time a button is pressed. The
 * button handlers then go through CloseWith, except for the one that quits the game.
 */
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/params/MessageParams.h"

namespace gm {
namespace {

// The answer is a copy, because closing may show the same dialog again with other callbacks.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CloseWith(BaseDialog* dialog, Callback answer = {}) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // The answer runs after the dialog has been dismissed, so it can open another one on a clear
    // stack top. While a purchase is waiting, or when this dialog is not the top one, nothing is
    // hidden and the answer does not run.
    DialogManager::HideAndRun(dialog, answer);
}

class MessageDialog : public BaseDialog {
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("msg", msg);
        f.Handler("OnBack", this, &MessageDialog::OnBack);
    }

    void Setup(const DialogParams* dialogParams) override {
        // Null or a record of another type leaves the text as it is, and the dialog still opens.
        if (const auto* params = dynamic_cast<const MessageDialogParams*>(dialogParams)) msg->SetText(params->msg);
    }

    void OnBack() { CloseWith(this); }

    Ref<Text> msg;
};

class MessageWithOptionDialog : public BaseDialog {
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("msg", msg);
        f("optionText", optionText);
        f("okText", okText);
        f.Handler("OnOption", this, &MessageWithOptionDialog::OnOption);
        f.Handler("OnBack", this, &MessageWithOptionDialog::OnBack);
    }

    void Setup(const DialogParams* dialogParams) override {
        const auto* params = dynamic_cast<const MessageWithOptionDialogParams*>(dialogParams);
        // The cast gives null both for missing parameters and for a record of another type. The
        // dialog is already on top during Setup, so it can close itself here, and Show then
        // returns null unless a waiting purchase blocks the closing.
        if (!params) return Close();
        msg->SetText(params->msg);
        OnOptionButton = params->OnOptionButton;
        OnBackButton = params->OnBackButton;
        optionText->SetText(params->option);
        if (!params->defaultOption.empty()) okText->SetText(params->defaultOption);
    }

    void OnOption() { CloseWith(this, OnOptionButton); }
    void OnBack() { CloseWith(this, OnBackButton); }

    Ref<Text> msg, optionText, okText;
    Callback OnOptionButton, OnBackButton;
};

class YesNoDialog : public BaseDialog {
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f("msg", msg);
        f.Handler("OnYes", this, &YesNoDialog::OnYes);
        f.Handler("OnNo", this, &YesNoDialog::OnNo);
    }

    void Setup(const DialogParams* dialogParams) override {
        const auto* params = dynamic_cast<const YesNoDialogParams*>(dialogParams);
        if (!params) return Close();
        msg->SetText(params->msg);
        // Both callbacks are replaced at each opening, even by empty ones, so an answer from an
        // earlier opening cannot run. An empty one just closes the dialog.
        OnYesButton = params->OnYesOption;
        OnNoButton = params->OnNoOption;
    }

    void OnYes() { CloseWith(this, OnYesButton); }
    void OnNo() { CloseWith(this, OnNoButton); }

    Ref<Text> msg;
    Callback OnYesButton, OnNoButton;
};

class ExitGameDialog : public BaseDialog {
    void Describe(Fields& f) override {
        BaseDialog::Describe(f);
        f.Handler("OnOK", this, &ExitGameDialog::OnOK);
        f.Handler("OnCancel", this, &ExitGameDialog::OnCancel);
    }

    // Does not hide the dialog, since an orderly quit closes it.
    void OnOK() { World::RequestQuit(); }
    void OnCancel() { CloseWith(this); }
};

GM_COMPONENT(MessageDialog);
GM_COMPONENT(MessageWithOptionDialog);
GM_COMPONENT(YesNoDialog);
GM_COMPONENT(ExitGameDialog);

}  // namespace
}  // namespace gm

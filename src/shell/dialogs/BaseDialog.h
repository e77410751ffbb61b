#pragma once

#include "engine/scene/Component.h"
#include "shell/dialogs/DialogIndex.h"
#include "shell/dialogs/DialogParams.h"

namespace gm {

// Base of every modal dialog. A dialog is made once and hidden when it closes, so it keeps its fields between openings.
// Its texts follow the language by themselves.
class BaseDialog : public Component {
public:
    // Runs when the dialog has closed. A caller attaches an action for this opening only with AddOnce.
    Notice<> onClose;
    DialogIndex dialogID = DialogIndex::None;
    bool isShow = false;
    // The back key does not close it.
    bool isSkipDevice = false;

    void Describe(Fields& f) override;

    // Once per opening. The parameters may be null, and last only for this call. The base plays the clip "Open".
    virtual void Setup(const DialogParams* dialogParams);
    // After Setup, and again whenever a dialog above this one closes.
    virtual void WalkIn() {}
    // As the dialog closes, however that comes about; an orderly quit closes it too.
    virtual void WalkOut() {}

protected:
    // True during the first WalkIn of an opening: whatever grants or deals asks this.
    bool IsFirstWalkIn() const { return opening_; }
    // Hides this dialog through the manager.
    void Close();
    // An override calls this last: a dialog whose node is deactivated leaves the stack.
    void Disabled() override;

    Ref<Node> contentRect;

private:
    friend class DialogManager;

    bool opening_ = false;
};

}  // namespace gm
